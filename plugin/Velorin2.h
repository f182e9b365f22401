#pragma once

#include <string>

#include "platform/com/ClassFactory.h"
#include "platform/com/ConnectionPoint.h"
#include "platform/gdi/Gdi.h"
#include "platform/player/Core.h"
#include "platform/player/Effects.h"
#include "platform/player/Events.h"
#include "plugin/IVelorin2.h"

class PluginController;
class VisualizationView;

// The plug-in as the media player sees it: a visualisation (IWMPEffects2) that the player
// creates through the class factory, connects to its core and its events, gives a window and
// asks for a frame about 25 times a second. It hands new songs to the controller and frames
// and clicks to the view. All calls come on the player's thread; a long analysis inside
// NotifyNewMedia dispatches the player's messages, so Render and OnWindowMessage may run
// inside it.
//
// Reference counting as usual: the object deletes itself when its count drops to 0, and keeps
// the module locked while it lives. The player's core is held (one reference) from SetCore to
// SetCore(null) or destruction, as is its IWMPEvents connection point.
class CVelorin2 final : public IVelorin2, public wmp::IgnoredEvents, public IWMPEffects2
{
public:
    CVelorin2();

    // IUnknown
    HRESULT QueryInterface(REFIID riid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    // IDispatch: the one property by name and by dispatch id.
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params,
                   VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

    // IVelorin2
    HRESULT get_foregroundColor(BSTR* color) override;
    HRESULT put_foregroundColor(BSTR color) override;

    // IWMPEffects
    HRESULT Render(TimedLevel* levels, gdi::HDC dc, gdi::RECT* rect) override;
    HRESULT MediaInfo(LONG channelCount, LONG sampleRate, BSTR title) override;
    HRESULT GetCapabilities(DWORD* capabilities) override;
    HRESULT GetTitle(BSTR* title) override;
    HRESULT GetPresetTitle(LONG preset, BSTR* title) override;
    HRESULT GetPresetCount(LONG* count) override;
    HRESULT SetCurrentPreset(LONG preset) override;
    HRESULT GetCurrentPreset(LONG* preset) override;
    HRESULT DisplayPropertyPage(HWND owner) override;
    HRESULT GoFullscreen(BOOL fullScreen) override;
    HRESULT RenderFullScreen(TimedLevel* levels) override;

    // IWMPEffects2
    HRESULT SetCore(IWMPCore* core) override;
    HRESULT Create(HWND parent) override;
    HRESULT Destroy() override;
    HRESULT NotifyNewMedia(IWMPMedia* media) override;
    HRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    HRESULT RenderWindowed(TimedLevel* levels, BOOL required) override;

    // The colour as stored (0x00BBGGRR), for tests.
    gdi::COLORREF GetForegroundColor() const { return foregroundColor_; }

private:
    ~CVelorin2() override;

    void Disconnect();
    unsigned PlayPosition() const;
    void ReportChordShown(bool stopped);

    com::RefCount refs_;
    HWND window_ = nullptr;
    IWMPCore* core_ = nullptr;
    IConnectionPoint* connectionPoint_ = nullptr;
    DWORD cookie_ = 0;
    gdi::COLORREF foregroundColor_ = 255;
    LONG currentPreset_ = 0;
    PluginController* controller_;
    VisualizationView* view_;
    bool databaseReady_ = false;
    bool chordReported_ = false;
    std::string reportedChord_;
};
