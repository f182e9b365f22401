/*
 * Implements the test visualisation as an in-process COM object. DllGetClassObject serves a
 * factory for DummyEffect, and each object holds the module lock from construction to destruction,
 * so DllCanUnloadNow can tell when none are left. The host passes its core through SetCore. The
 * effect then subscribes to the core's IWMPEvents connection point and, in Render, reads the
 * playback position through the core's controls. Every callback appends one line to the log named
 * by DUMMY_EFFECT_LOG. DllRegisterServer writes the COM registration plus the player's Effects
 * entry, and DllUnregisterServer removes both.
 */
#include "platform/player/tests/DummyEffect.h"

#include "platform/player/Player.h"
#include "platform/player/PlaylistPlayer.h"
#include "platform/win/MessageBox.h"
#include "platform/win/MessagePump.h"
#include "platform/win/Registry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Counts live objects: the constructor locks it and the private destructor unlocks it. It is
// passed to the factory helper, and DllCanUnloadNow asks it whether the module may go.
com::ModuleLock g_lock;

void Log(const std::string& line)
{
    // Logging is off when DUMMY_EFFECT_LOG is unset or empty. The file is opened in append mode
    // and closed after every line, so each line is written before the next call. If the file
    // cannot be opened, the line is dropped without error.
    const char* path = std::getenv("DUMMY_EFFECT_LOG");
    if (!path || !*path) return;
    if (FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

const char* AnswerName(int answer)
{
    // Any code other than yes, no or cancel is logged as ok.
    return answer == win::IDYES ? "yes" : answer == win::IDNO ? "no" : answer == win::IDCANCEL ? "cancel" : "ok";
}

// Answers IUnknown and both effects interfaces with its IWMPEffects2 face, and IWMPEvents with its
// event face. Both faces count on the same m_refs. The destructor is private, so only Release can
// end an object.
class DummyEffect final : public IWMPEffects2, public wmp::IgnoredEvents {
public:
    using PrimaryInterface = IWMPEffects2;

    DummyEffect() { g_lock.Lock(); }

    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        if (!object) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IWMPEffects || riid == IID_IWMPEffects2)
            *object = static_cast<IWMPEffects2*>(this);
        else if (riid == IID_IWMPEvents)
            *object = static_cast<IWMPEvents*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return m_refs.Increment(); }
    ULONG Release() override
    {
        const ULONG left = m_refs.Decrement();
        // Deleting at zero runs the private destructor, which unlocks the module. The count is
        // returned from the local because the members are gone by then.
        if (left == 0) delete this;
        return left;
    }

    HRESULT Render(TimedLevel* levels, gdi::HDC dc, gdi::RECT* rect) override
    {
        // Without a core, or when no controls come back, the position stays 0, so Render then
        // reports 0 ms.
        double seconds = 0.0;
        if (m_core) {
            com::ComPtr<IWMPControls> controls;
            m_core->get_controls(controls.Out());
            if (controls) controls->get_currentPosition(&seconds);
        }
        // Whole milliseconds, truncated: 0.52 s gives 520.
        const unsigned now = static_cast<unsigned>(seconds * 1000.0);
        Log("Render " + std::to_string(levels->state) + " " + std::to_string(now));
        // Red rises one step per 20 ms and stays at 255 from 5100 ms on: 1000 ms gives 50 and 520
        // ms gives 26.
        const int red = now / 20 > 255 ? 255 : static_cast<int>(now / 20);
        // Green: twice the loudest swing of the left channel's waveform, so tests see the sound.
        int swing = 0;
        // Waveform bytes are centred on 128, so the swing is the largest distance from silence.
        // For example, a sample of 200 gives a swing of 72 and a green of 144; a swing above 127
        // clamps green at 255.
        for (int i = 0; i < SA_BUFFER_SIZE; ++i) swing = std::max(swing, std::abs(levels->waveform[0][i] - 128));
        gdi::FillRect(dc, *rect, gdi::Rgb(red, std::min(255, 2 * swing), 128));
        static const char* const chords[] = {"C", "G", "Am", "F"};
        // The chord changes each whole second and cycles through four: 2500 ms gives index 2, Am,
        // and 4200 ms wraps to index 0, C. The stopped state gives the empty chord.
        const std::string chord = levels->state == stop_state ? "" : chords[(now / 1000) % 4];
        // Only a change is reported. All frames within one second therefore report their chord
        // once, and stopping reports the empty chord once.
        if (chord != m_chord) {
            m_chord = chord;
            wmp::ReportChordShown(chord);
        }
        return S_OK;
    }
    HRESULT MediaInfo(LONG channels, LONG rate, BSTR) override
    {
        Log("MediaInfo " + std::to_string(channels) + " " + std::to_string(rate));
        return S_OK;
    }
    HRESULT GetCapabilities(DWORD* capabilities) override
    {
        if (!capabilities) return E_POINTER;
        *capabilities = 0;
        return S_OK;
    }
    HRESULT GetTitle(BSTR* title) override
    {
        if (!title) return E_POINTER;
        *title = com::BstrFromUtf8("Dummy Effect");
        return S_OK;
    }
    // The preset, property-page and full-screen calls are all declined with E_NOTIMPL.
    HRESULT GetPresetTitle(LONG, BSTR*) override { return E_NOTIMPL; }
    HRESULT GetPresetCount(LONG*) override { return E_NOTIMPL; }
    HRESULT SetCurrentPreset(LONG) override { return E_NOTIMPL; }
    HRESULT GetCurrentPreset(LONG*) override { return E_NOTIMPL; }
    HRESULT DisplayPropertyPage(HWND) override { return E_NOTIMPL; }
    HRESULT GoFullscreen(BOOL) override { return E_NOTIMPL; }
    HRESULT RenderFullScreen(TimedLevel*) override { return E_NOTIMPL; }

    HRESULT SetCore(IWMPCore* core) override
    {
        // The earlier subscription is cancelled and the earlier core dropped before anything else.
        // A second SetCore, or SetCore(null), therefore leaves nothing advised on the old core.
        if (m_point) {
            m_point->Unadvise(m_cookie);
            m_point.Reset();
        }
        m_core.Reset();
        if (!core) {
            Log("SetCore null");
            return S_OK;
        }
        Log("SetCore");
        m_core = com::ComPtr<IWMPCore>(core);
        // A core without a container or without an IWMPEvents point still gets S_OK. The effect
        // then receives no events, and m_point stays empty for the next SetCore.
        com::ComPtr<IConnectionPointContainer> container = m_core.As<IConnectionPointContainer>();
        if (container && SUCCEEDED(container->FindConnectionPoint(IID_IWMPEvents, m_point.Out())))
            m_point->Advise(static_cast<IWMPEvents*>(this), &m_cookie);
        return S_OK;
    }
    HRESULT Create(HWND) override
    {
        Log("Create");
        return S_OK;
    }
    HRESULT Destroy() override
    {
        Log("Destroy");
        return S_OK;
    }
    HRESULT NotifyNewMedia(IWMPMedia* media) override
    {
        // Counts nested calls. The depth is read before the message is dispatched, so a call
        // entered during that dispatch would log depth=2 while this one logs 1.
        ++m_depth;
        com::Bstr url;
        com::Bstr type;
        com::Bstr name;
        media->get_sourceURL(url.Out());
        media->getItemInfo(com::Bstr(std::string("MediaType")).Get(), type.Out());
        media->get_name(name.Out());
        const char* quiet = std::getenv("DUMMY_EFFECT_QUIET");
        // When DUMMY_EFFECT_QUIET is set and non-empty, the answer is yes and no box is shown;
        // otherwise the message box's answer is used.
        const int answer = quiet && *quiet ? win::IDYES
                                           : win::ShowMessageBox("Process " + name.Utf8() + "?", "Dummy",
                                                                 win::MB_YESNO | win::MB_ICONQUESTION);
        const int depth = m_depth;
        win::DispatchOnePendingMessage();  // as a long analysis does
        Log("NotifyNewMedia " + url.Utf8() + " " + type.Utf8() + " depth=" + std::to_string(depth) +
            " answer=" + AnswerName(answer));
        --m_depth;
        return S_OK;
    }
    HRESULT OnWindowMessage(UINT message, WPARAM, LPARAM lParam, LRESULT*) override
    {
        // Only left-button presses are handled; every other message gets S_FALSE.
        if (message != WM_LBUTTONDOWN) return S_FALSE;
        // The click position is packed into lParam, with x in the low word and y in the high word.
        Log("Click " + std::to_string(LOWORD(lParam)) + " " + std::to_string(HIWORD(lParam)));
        return S_OK;
    }
    HRESULT RenderWindowed(TimedLevel*, BOOL) override { return E_NOTIMPL; }

    void PlayStateChange(LONG state) override { Log("PlayStateChange " + std::to_string(state)); }
    void PositionChange(double from, double to) override
    {
        // Positions are logged in rounded milliseconds: 1.2346 s gives 1235.
        Log("PositionChange " + std::to_string(std::lround(from * 1000)) + " " + std::to_string(std::lround(to * 1000)));
    }
    void EndOfStream(LONG) override { Log("EndOfStream"); }
    void CurrentItemChange(IDispatch* item) override
    {
        com::ComPtr<IWMPMedia> media;
        // A null item, or one that is not an IWMPMedia, logs an empty URL.
        if (item) item->QueryInterface(IID_IWMPMedia, media.OutVoid());
        com::Bstr url;
        if (media) media->get_sourceURL(url.Out());
        Log("CurrentItemChange " + url.Utf8());
    }

private:
    ~DummyEffect() override { g_lock.Unlock(); }

    com::RefCount m_refs;
    com::ComPtr<IWMPCore> m_core;
    com::ComPtr<IConnectionPoint> m_point;
    // The cookie from Advise, which the next SetCore hands to Unadvise.
    DWORD m_cookie = 0;
    // The last chord reported. It starts empty, so a stopped first frame reports nothing.
    std::string m_chord;
    int m_depth = 0;
};

// The player's Effects entry; the class id and display name go under its Properties subkey.
const char kEffectsKey[] = "SOFTWARE\\Microsoft\\MediaPlayer\\Objects\\Effects\\DummyEffect";

} // namespace

extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object)
{
    return com::ServeClassObject<DummyEffect>(clsid, CLSID_DummyEffect, g_lock, riid, object);
}

extern "C" HRESULT DllCanUnloadNow() { return g_lock.CanUnloadNow(); }

extern "C" HRESULT DllRegisterServer()
{
    // The module path is found from the address of this function, so the registration names the
    // library that contains it. The threading model is Apartment.
    const HRESULT result = com::RegisterInprocServer(
        {CLSID_DummyEffect, "Dummy Effect", com::ModuleFileName(reinterpret_cast<const void*>(&DllRegisterServer)),
         "Apartment", ""});
    // If the COM registration fails, the player's key is never written.
    if (FAILED(result)) return result;
    const bool written = win::Registry::SetString(win::RegistryRoot::LocalMachine, std::string(kEffectsKey) + "\\Properties",
                                                  "classid", com::GuidToString(CLSID_DummyEffect)) &&
                         win::Registry::SetString(win::RegistryRoot::LocalMachine, std::string(kEffectsKey) + "\\Properties",
                                                  "name", "Dummy Effect");
    // If either value cannot be written, the result is SELFREG_E_CLASS, and the COM registration
    // already written stays in place.
    return written ? S_OK : SELFREG_E_CLASS;
}

extern "C" HRESULT DllUnregisterServer()
{
    // The Effects key is removed first and its result ignored, so the return value reflects only
    // the COM unregistration.
    win::Registry::DeleteKey(win::RegistryRoot::LocalMachine, kEffectsKey);
    return com::UnregisterInprocServer(CLSID_DummyEffect);
}
