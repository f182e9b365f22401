/*
 * Implements the object the player talks to: IUnknown, an IDispatch with one colour property, the
 * visualisation callbacks, and the link to the player's core and its event connection point.
 * SetCore holds the core, prepares the shared controller and subscribes this object to IWMPEvents.
 * NotifyNewMedia then passes local audio to the controller, but only once the controller is ready.
 * Create records the window that RenderWindowed draws into, and every frame goes through Render,
 * which drives the shared view from the play position and reports chord changes. Disconnect undoes
 * SetCore; it runs at the start of each SetCore and again on destruction.
 */
#include "plugin/Velorin2.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "language/Lexicant.h"
#include "platform/player/ChordReport.h"
#include "platform/util/Util.h"
#include "platform/win/MessageBox.h"
#include "plugin/ChordEvent.h"
#include "plugin/PluginController.h"
#include "plugin/PluginSettings.h"
#include "plugin/VisualizationView.h"
#include "plugin/Velorin2Module.h"

namespace {

// The only name IDispatch resolves; GetIDsOfNames passes this table's length of 1.
const com::DispatchName kDispatchNames[] = {{"foregroundColor", DISPID_FOREGROUNDCOLOR}};

bool IsHexDigit(OLECHAR c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// Callers check IsHexDigit first. Anything that is not a digit or an upper-case letter is read as
// lower case, so 'f' gives 15 and 'B' gives 11.
int HexValue(OLECHAR c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return c - u'a' + 10;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// A language text as a new BSTR for the player: E_FAIL when the text is empty.
HRESULT TextAsBstr(const std::string& text, BSTR* out)
{
    *out = nullptr;
    if (text.empty())
        return E_FAIL;
    *out = com::BstrFromUtf8(text);
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

CVelorin2::CVelorin2()
    : controller_(PluginController::Instance()), view_(VisualizationView::Instance())
{
    // Keeps the module loaded while this object lives; the destructor unlocks it.
    Velorin2ModuleLock().Lock();
    // The text table is shared, so only the first object loads it; later objects skip the load
    // once WasLoaded is true.
    Lexicant* texts = Lexicant::GetInstance();
    if (!texts->WasLoaded() &&
        !texts->LoadLanguageFile(Util::GetModulePath("Velorin2.dll") + "Language.idm")) {
        // Without its texts the plug-in cannot say anything to the user; it was always a
        // broken installation, and the host ends with it.
        win::ShowMessageBox("Language file could not be loaded. Please reinstall the Velorin plugin!",
                            "Velorin", win::MB_OK);
        std::exit(1);
    }
}

CVelorin2::~CVelorin2()
{
    // Drops the event subscription and the core reference before the module lock is released.
    Disconnect();
    Velorin2ModuleLock().Unlock();
}

HRESULT CVelorin2::QueryInterface(REFIID riid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    // IUnknown and IDispatch both return the IVelorin2 base, so every request for IUnknown yields
    // the same pointer, as COM identity requires.
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IVelorin2)
        *object = static_cast<IVelorin2*>(this);
    else if (riid == IID_IWMPEvents)
        *object = static_cast<IWMPEvents*>(this);
    else if (riid == IID_IWMPEffects || riid == IID_IWMPEffects2)
        *object = static_cast<IWMPEffects2*>(this);
    else
        return E_NOINTERFACE;
    // A reference is taken only on success, and the caller must release it.
    AddRef();
    return S_OK;
}

ULONG CVelorin2::AddRef()
{
    return refs_.Increment();
}

ULONG CVelorin2::Release()
{
    // The count is held in a local, so returning it after delete this reads no member.
    const ULONG count = refs_.Decrement();
    if (count == 0)
        delete this;
    return count;
}

HRESULT CVelorin2::GetTypeInfoCount(UINT* count)
{
    if (count == nullptr)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT CVelorin2::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info != nullptr)
        *info = nullptr;
    // Matches GetTypeInfoCount's 0: no type information is offered, so callers resolve the
    // property through GetIDsOfNames.
    return E_NOTIMPL;
}

HRESULT CVelorin2::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    return com::LookUpDispatchNames(kDispatchNames, 1, names, count, ids);
}

HRESULT CVelorin2::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                          EXCEPINFO*, UINT* argumentError)
{
    if (member != DISPID_FOREGROUNDCOLOR)
        return DISP_E_MEMBERNOTFOUND;
    // A put is tested before a get, so a call that carries both flags is treated as a put.
    if (flags & DISPATCH_PROPERTYPUT) {
        if (params == nullptr || params->cArgs != 1)
            return DISP_E_BADPARAMCOUNT;
        // No coercion is attempted: only a BSTR is accepted, and argument 0 is reported as the bad
        // one.
        if (params->rgvarg[0].vt != VT_BSTR) {
            if (argumentError != nullptr)
                *argumentError = 0;
            return DISP_E_TYPEMISMATCH;
        }
        return put_foregroundColor(params->rgvarg[0].bstrVal);
    }
    // Reading the property and calling it as a method both return the colour.
    if (flags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD)) {
        if (params != nullptr && params->cArgs != 0)
            return DISP_E_BADPARAMCOUNT;
        if (result == nullptr)
            return E_POINTER;
        BSTR color = nullptr;
        const HRESULT hr = get_foregroundColor(&color);
        if (FAILED(hr))
            return hr;
        // Any earlier contents of result are overwritten without being freed. The new BSTR passes
        // to the caller through the VARIANT.
        VariantInit(result);
        result->vt = VT_BSTR;
        result->bstrVal = color;
        return S_OK;
    }
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT CVelorin2::get_foregroundColor(BSTR* color)
{
    if (color == nullptr)
        return E_POINTER;
    // "#RRGGBB" is 7 characters plus the terminating null, exactly 8.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", gdi::RedOf(foregroundColor_),
                  gdi::GreenOf(foregroundColor_), gdi::BlueOf(foregroundColor_));
    *color = com::BstrFromUtf8(text);
    return *color != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT CVelorin2::put_foregroundColor(BSTR color)
{
    if (color == nullptr)
        return E_POINTER;
    // SysStringLen counts characters, so the string must be one leading character and six hex
    // digits, as in "#1A2B3C".
    if (SysStringLen(color) != 7)
        return E_INVALIDARG;
    for (int i = 1; i < 7; ++i) {
        if (!IsHexDigit(color[i]))
            return E_INVALIDARG;
    }
    // Each pair is the high digit times 16 plus the low digit, so "#1A2B3C" gives red 26, green 43
    // and blue 60.
    const int red = HexValue(color[1]) * 16 + HexValue(color[2]);
    const int green = HexValue(color[3]) * 16 + HexValue(color[4]);
    const int blue = HexValue(color[5]) * 16 + HexValue(color[6]);
    foregroundColor_ = gdi::Rgb(red, green, blue);
    return S_OK;
}

// Returns milliseconds into the song. It returns 0 when there is no core, when the controls cannot
// be read, or when the position is not positive.
unsigned CVelorin2::PlayPosition() const
{
    if (core_ == nullptr)
        return 0;
    com::ComPtr<IWMPControls> controls;
    if (FAILED(core_->get_controls(controls.Out())) || !controls)
        return 0;
    double seconds = 0.0;
    // !(seconds > 0.0) also rejects NaN, which a test of seconds <= 0.0 would let through.
    if (FAILED(controls->get_currentPosition(&seconds)) || !(seconds > 0.0))
        return 0;
    // The value is truncated: 2.5 seconds gives 2500, and 0.0004 seconds gives 0.
    return static_cast<unsigned>(static_cast<long long>(seconds * 1000.0));
}

HRESULT CVelorin2::Render(TimedLevel* levels, gdi::HDC dc, gdi::RECT* rect)
{
    // Without levels the player is taken to be playing.
    const int state = levels != nullptr ? levels->state : play_state;
    // A stop resets the view. While paused no events fire, but the picture is still drawn. Any
    // other state advances the view's events to the play position.
    if (state == stop_state)
        view_->Stop();
    else if (state != pause_state)
        view_->TriggerEvents(PlayPosition());
    // The position is read again for drawing. Without a rect, events still fire but nothing is
    // drawn.
    if (rect != nullptr) {
        view_->SetArea(rect->left, rect->top, rect->right, rect->bottom);
        view_->Draw(dc, PlayPosition());
    }
    // A stop reports an empty name, so the host sees the chord cleared.
    ReportChordShown(state == stop_state);
    return S_OK;
}

void CVelorin2::ReportChordShown(bool stopped)
{
    // Hosts without a screen print the chords as they pass: tell them each change.
    const std::string name =
        stopped ? std::string() : ChordEvent::GetSimplifiedChordName(controller_->GetCurrentChord());
    // chordReported_ lets the very first call report even an empty name; after that, only a change
    // of name is reported.
    if (chordReported_ && name == reportedChord_)
        return;
    chordReported_ = true;
    reportedChord_ = name;
    wmp::ReportChordShown(name);
}

HRESULT CVelorin2::MediaInfo(LONG, LONG, BSTR)
{
    return S_OK;
}

HRESULT CVelorin2::GetCapabilities(DWORD* capabilities)
{
    if (capabilities == nullptr)
        return E_POINTER;
    *capabilities = 0;
    return S_OK;
}

HRESULT CVelorin2::GetTitle(BSTR* title)
{
    if (title == nullptr)
        return E_POINTER;
    return TextAsBstr(Lexicant::GetInstance()->GetText("Velorin", "EffectName"), title);
}

HRESULT CVelorin2::GetPresetTitle(LONG preset, BSTR* title)
{
    if (title == nullptr)
        return E_POINTER;
    // Only preset 0 exists; its title comes from the language file.
    if (preset != 0)
        return E_INVALIDARG;
    return TextAsBstr(Lexicant::GetInstance()->GetText("Velorin", "ActivatePresetName"), title);
}

HRESULT CVelorin2::GetPresetCount(LONG* count)
{
    if (count == nullptr)
        return E_POINTER;
    *count = 1;
    return S_OK;
}

HRESULT CVelorin2::SetCurrentPreset(LONG preset)
{
    if (preset != 0)
        return E_INVALIDARG;
    // Only 0 is accepted, so the stored preset is always 0.
    currentPreset_ = 0;
    return S_OK;
}

HRESULT CVelorin2::GetCurrentPreset(LONG* preset)
{
    if (preset == nullptr)
        return E_POINTER;
    *preset = currentPreset_;
    return S_OK;
}

HRESULT CVelorin2::DisplayPropertyPage(HWND)
{
    return E_NOTIMPL;
}

HRESULT CVelorin2::GoFullscreen(BOOL)
{
    return E_NOTIMPL;
}

HRESULT CVelorin2::RenderFullScreen(TimedLevel*)
{
    return E_NOTIMPL;
}

void CVelorin2::Disconnect()
{
    // Unadvise needs the connection point, so it runs before the point is released. A cookie of 0
    // means no subscription was made.
    if (connectionPoint_ != nullptr) {
        if (cookie_ != 0)
            connectionPoint_->Unadvise(cookie_);
        connectionPoint_->Release();
        connectionPoint_ = nullptr;
    }
    // Cleared even when there was no connection point, so a later SetCore starts from a clean
    // state.
    cookie_ = 0;
    if (core_ != nullptr) {
        core_->Release();
        core_ = nullptr;
    }
}

HRESULT CVelorin2::SetCore(IWMPCore* core)
{
    // Any earlier core and subscription are dropped first, so this object never holds more than
    // one core. A null core only disconnects.
    Disconnect();
    if (core == nullptr)
        return S_OK;

    // databaseReady_ gates NotifyNewMedia: if the controller fails to initialise, new media are
    // ignored until a later SetCore succeeds.
    if (controller_->Init()) {
        controller_->GetSettings().SetReady(1);
        databaseReady_ = true;
    } else {
        databaseReady_ = false;
    }
    // The core stays held from here even if the connection steps below fail; Disconnect releases
    // it later.
    core_ = core;
    core_->AddRef();

    IConnectionPointContainer* container = nullptr;
    HRESULT hr = core_->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container));
    if (FAILED(hr) || container == nullptr)
        return FAILED(hr) ? hr : E_NOINTERFACE;
    hr = container->FindConnectionPoint(IID_IWMPEvents, &connectionPoint_);
    container->Release();
    if (FAILED(hr) || connectionPoint_ == nullptr) {
        // Reset so that a later Disconnect does not Release whatever the failed call left in it.
        connectionPoint_ = nullptr;
        return FAILED(hr) ? hr : E_FAIL;
    }
    hr = connectionPoint_->Advise(static_cast<IWMPEvents*>(this), &cookie_);
    // Without a cookie the subscription is abandoned and the point released, but the core stays
    // held.
    if (FAILED(hr) || cookie_ == 0) {
        connectionPoint_->Release();
        connectionPoint_ = nullptr;
        cookie_ = 0;
    }
    return hr;
}

HRESULT CVelorin2::Create(HWND parent)
{
    // The window is only borrowed. RenderWindowed returns E_UNEXPECTED before Create and after
    // Destroy.
    window_ = parent;
    return S_OK;
}

HRESULT CVelorin2::Destroy()
{
    window_ = nullptr;
    return S_OK;
}

HRESULT CVelorin2::NotifyNewMedia(IWMPMedia* media)
{
    // Before the controller is ready, or for null media, the call succeeds and does nothing.
    if (!databaseReady_ || media == nullptr)
        return S_OK;
    com::Bstr type;
    com::Bstr attribute("MediaType");
    // Only items whose MediaType reads exactly "audio" go on; every failure ends quietly with
    // S_OK.
    if (FAILED(media->getItemInfo(attribute.Get(), type.Out())) || type.Utf8() != "audio")
        return S_OK;
    com::Bstr url;
    if (FAILED(media->get_sourceURL(url.Out())))
        return S_OK;
    // Streams from the network are never offered; local files and CD tracks are.
    const std::string song = url.Utf8();
    const std::string scheme = Util::LowerCase(song);
    if (!StartsWith(scheme, "http") && !StartsWith(scheme, "ftp"))
        controller_->OpenSong(song);
    return S_OK;
}

HRESULT CVelorin2::OnWindowMessage(UINT message, WPARAM, LPARAM lParam, LRESULT*)
{
    if (message != WM_LBUTTONDOWN)
        return S_FALSE;
    // The client coordinates are in the low and high words of lParam.
    view_->OnClick(LOWORD(lParam), HIWORD(lParam));
    return S_OK;
}

HRESULT CVelorin2::RenderWindowed(TimedLevel* levels, BOOL)
{
    if (window_ == nullptr)
        return E_UNEXPECTED;
    // A DC is obtained and released around each frame. Render's result is not checked, and S_OK is
    // returned.
    gdi::HDC dc = window_->GetDC();
    if (dc == nullptr)
        return E_FAIL;
    gdi::RECT rect = window_->GetClientRect();
    Render(levels, dc, &rect);
    window_->ReleaseDC(dc);
    return S_OK;
}
