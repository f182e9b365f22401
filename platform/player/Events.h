#pragma once
// The player's events, delivered to every IWMPEvents sink advised on the core's connection
// point (IConnectionPointContainer::FindConnectionPoint(IWMPEvents::iid)). Every method is
// a notification: it returns nothing and must not fail. Interface arguments are borrowed for
// the call. This player fires OpenStateChange, PlayStateChange, PositionChange (on seeks),
// EndOfStream, CurrentItemChange, MediaChange, Click and MouseDown; the others exist for
// completeness of the sink's shape.

#include "platform/com/Bstr.h"
#include "platform/com/Dispatch.h"

enum WMPPlayState {
    wmppsUndefined = 0,
    wmppsStopped = 1,
    wmppsPaused = 2,
    wmppsPlaying = 3,
    wmppsScanForward = 4,
    wmppsScanReverse = 5,
    wmppsBuffering = 6,
    wmppsWaiting = 7,
    wmppsMediaEnded = 8,
    wmppsTransitioning = 9,
    wmppsReady = 10,
    wmppsReconnecting = 11,
};

enum WMPOpenState {
    wmposUndefined = 0,
    wmposPlaylistChanging = 1,
    wmposPlaylistLocating = 2,
    wmposPlaylistConnecting = 3,
    wmposPlaylistLoading = 4,
    wmposPlaylistOpening = 5,
    wmposPlaylistOpenNoMedia = 6,
    wmposPlaylistChanged = 7,
    wmposMediaChanging = 8,
    wmposMediaLocating = 9,
    wmposMediaConnecting = 10,
    wmposMediaLoading = 11,
    wmposMediaOpening = 12,
    wmposMediaOpen = 13,
    wmposBeginCodecAcquisition = 14,
    wmposEndCodecAcquisition = 15,
    wmposBeginLicenseAcquisition = 16,
    wmposEndLicenseAcquisition = 17,
    wmposBeginIndividualization = 18,
    wmposEndIndividualization = 19,
    wmposMediaWaiting = 20,
    wmposOpeningUnknownURL = 21,
};

class IWMPEvents : public IUnknown {
public:
    // {19A6627B-DA9E-47C1-BB23-00B5E668236A}
    static constexpr IID iid = {0x19A6627B, 0xDA9E, 0x47C1, {0xBB, 0x23, 0x00, 0xB5, 0xE6, 0x68, 0x23, 0x6A}};

    virtual void OpenStateChange(LONG newState) = 0;        // a WMPOpenState
    virtual void PlayStateChange(LONG newState) = 0;        // a WMPPlayState
    virtual void AudioLanguageChange(LONG languageId) = 0;
    virtual void StatusChange() = 0;
    virtual void ScriptCommand(BSTR type, BSTR parameter) = 0;
    virtual void NewStream() = 0;
    virtual void Disconnect(LONG result) = 0;
    virtual void Buffering(VARIANT_BOOL start) = 0;
    virtual void Error() = 0;
    virtual void Warning(LONG warningType, LONG parameter, BSTR description) = 0;
    virtual void EndOfStream(LONG result) = 0;
    virtual void PositionChange(double oldPosition, double newPosition) = 0;  // seconds
    virtual void MarkerHit(LONG markerNumber) = 0;
    virtual void DurationUnitChange(LONG newDurationUnit) = 0;
    virtual void CdromMediaChange(LONG cdromNumber) = 0;
    virtual void PlaylistChange(IDispatch* playlist, LONG change) = 0;
    virtual void CurrentPlaylistChange(LONG change) = 0;
    virtual void CurrentPlaylistItemAvailable(BSTR itemName) = 0;
    virtual void MediaChange(IDispatch* item) = 0;           // an IWMPMedia
    virtual void CurrentMediaItemAvailable(BSTR mediaName) = 0;
    virtual void CurrentItemChange(IDispatch* media) = 0;    // an IWMPMedia
    virtual void MediaCollectionChange() = 0;
    virtual void MediaError(IDispatch* media) = 0;
    virtual void OpenPlaylistSwitch(IDispatch* item) = 0;
    virtual void ModeChange(BSTR modeName, VARIANT_BOOL newValue) = 0;
    virtual void SwitchedToPlayerApplication() = 0;
    virtual void SwitchedToControl() = 0;
    virtual void PlayerDockedStateChange() = 0;
    virtual void PlayerReconnect() = 0;
    // Mouse and keys in the player's window: button 1 left, 2 right, 4 middle; shift state
    // 1 shift, 2 control, 4 alt; x and y in window pixels.
    virtual void Click(short button, short shiftState, LONG x, LONG y) = 0;
    virtual void DoubleClick(short button, short shiftState, LONG x, LONG y) = 0;
    virtual void KeyDown(short keyCode, short shiftState) = 0;
    virtual void KeyPress(short keyAscii) = 0;
    virtual void KeyUp(short keyCode, short shiftState) = 0;
    virtual void MouseDown(short button, short shiftState, LONG x, LONG y) = 0;
    virtual void MouseMove(short button, short shiftState, LONG x, LONG y) = 0;
    virtual void MouseUp(short button, short shiftState, LONG x, LONG y) = 0;
};

constexpr IID IID_IWMPEvents = IWMPEvents::iid;

namespace wmp {

// A sink that ignores every event; derive from it and override what matters. The derived
// class still implements IUnknown.
class IgnoredEvents : public IWMPEvents {
public:
    void OpenStateChange(LONG) override {}
    void PlayStateChange(LONG) override {}
    void AudioLanguageChange(LONG) override {}
    void StatusChange() override {}
    void ScriptCommand(BSTR, BSTR) override {}
    void NewStream() override {}
    void Disconnect(LONG) override {}
    void Buffering(VARIANT_BOOL) override {}
    void Error() override {}
    void Warning(LONG, LONG, BSTR) override {}
    void EndOfStream(LONG) override {}
    void PositionChange(double, double) override {}
    void MarkerHit(LONG) override {}
    void DurationUnitChange(LONG) override {}
    void CdromMediaChange(LONG) override {}
    void PlaylistChange(IDispatch*, LONG) override {}
    void CurrentPlaylistChange(LONG) override {}
    void CurrentPlaylistItemAvailable(BSTR) override {}
    void MediaChange(IDispatch*) override {}
    void CurrentMediaItemAvailable(BSTR) override {}
    void CurrentItemChange(IDispatch*) override {}
    void MediaCollectionChange() override {}
    void MediaError(IDispatch*) override {}
    void OpenPlaylistSwitch(IDispatch*) override {}
    void ModeChange(BSTR, VARIANT_BOOL) override {}
    void SwitchedToPlayerApplication() override {}
    void SwitchedToControl() override {}
    void PlayerDockedStateChange() override {}
    void PlayerReconnect() override {}
    void Click(short, short, LONG, LONG) override {}
    void DoubleClick(short, short, LONG, LONG) override {}
    void KeyDown(short, short) override {}
    void KeyPress(short) override {}
    void KeyUp(short, short) override {}
    void MouseDown(short, short, LONG, LONG) override {}
    void MouseMove(short, short, LONG, LONG) override {}
    void MouseUp(short, short, LONG, LONG) override {}
};

} // namespace wmp
