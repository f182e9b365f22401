#pragma once
// The player's side of the boundary: the core an effect receives in SetCore, its transport
// controls and the current medium. Each is a dual interface (IDispatch; this player offers
// no late binding, so the IDispatch members give E_NOTIMPL).
//
// Ownership: every interface returned through an out-parameter carries a reference for the
// caller to Release; every BSTR returned is the caller's to SysFreeString; [in] arguments are
// borrowed. The core also offers IConnectionPointContainer (through QueryInterface) with one
// point, for IWMPEvents.
//
// Source URLs of local files are plain absolute paths ("/home/ana/song.mp3"), never file://
// URLs; audio CD tracks would be "wmpcd://..." (this player plays no CDs).

#include "platform/com/Bstr.h"
#include "platform/com/Dispatch.h"
#include "platform/player/Events.h"

class IWMPMedia : public IDispatch {
public:
    // {94D55E95-3FAC-11D3-B155-00C04F79FAA6}
    static constexpr IID iid = {0x94D55E95, 0x3FAC, 0x11D3, {0xB1, 0x55, 0x00, 0xC0, 0x4F, 0x79, 0xFA, 0xA6}};

    virtual HRESULT get_isIdentical(IWMPMedia* other, VARIANT_BOOL* identical) = 0;
    // The medium's address: a plain local path for files.
    virtual HRESULT get_sourceURL(BSTR* url) = 0;
    virtual HRESULT get_name(BSTR* name) = 0;       // the file name without folder and extension
    virtual HRESULT put_name(BSTR name) = 0;
    virtual HRESULT get_duration(double* seconds) = 0;
    virtual HRESULT get_durationString(BSTR* text) = 0;  // "MM:SS"
    virtual HRESULT get_attributeCount(LONG* count) = 0;
    virtual HRESULT getAttributeName(LONG index, BSTR* name) = 0;
    // Attributes: "MediaType" ("audio" for every song this player plays), "SourceURL",
    // "Title", "Duration" (seconds as text), "FileType" (the extension, lower case). Unknown
    // names give an empty string and S_OK.
    virtual HRESULT getItemInfo(BSTR name, BSTR* value) = 0;
    virtual HRESULT setItemInfo(BSTR name, BSTR value) = 0;  // E_NOTIMPL: attributes are read-only here
    virtual HRESULT isReadOnlyItem(BSTR name, VARIANT_BOOL* readOnly) = 0;
};

class IWMPControls : public IDispatch {
public:
    // {74C09E02-F828-11D2-A74B-00A0C905F36E}
    static constexpr IID iid = {0x74C09E02, 0xF828, 0x11D2, {0xA7, 0x4B, 0x00, 0xA0, 0xC9, 0x05, 0xF3, 0x6E}};

    // Names: "play", "pause", "stop", "currentPosition", "next", "previous".
    virtual HRESULT get_isAvailable(BSTR name, VARIANT_BOOL* available) = 0;
    virtual HRESULT play() = 0;
    virtual HRESULT stop() = 0;
    virtual HRESULT pause() = 0;
    virtual HRESULT fastForward() = 0;  // E_NOTIMPL
    virtual HRESULT fastReverse() = 0;  // E_NOTIMPL
    // The play position in seconds (0 when stopped).
    virtual HRESULT get_currentPosition(double* seconds) = 0;
    virtual HRESULT put_currentPosition(double seconds) = 0;
    virtual HRESULT get_currentPositionString(BSTR* text) = 0;  // "MM:SS"
    virtual HRESULT next() = 0;
    virtual HRESULT previous() = 0;
    virtual HRESULT get_currentItem(IWMPMedia** media) = 0;  // null (S_FALSE) without a song
    virtual HRESULT put_currentItem(IWMPMedia* media) = 0;
    virtual HRESULT playItem(IWMPMedia* media) = 0;
};

class IWMPCore : public IDispatch {
public:
    // {D84CCA99-CCE2-11D2-9ECC-0000F8085981}
    static constexpr IID iid = {0xD84CCA99, 0xCCE2, 0x11D2, {0x9E, 0xCC, 0x00, 0x00, 0xF8, 0x08, 0x59, 0x81}};

    virtual HRESULT close() = 0;
    virtual HRESULT get_URL(BSTR* url) = 0;   // the current medium's source URL
    virtual HRESULT put_URL(BSTR url) = 0;    // opens and plays a local file
    virtual HRESULT get_openState(LONG* state) = 0;  // a WMPOpenState
    virtual HRESULT get_playState(LONG* state) = 0;  // a WMPPlayState
    virtual HRESULT get_controls(IWMPControls** controls) = 0;
    virtual HRESULT get_currentMedia(IWMPMedia** media) = 0;  // null (S_FALSE) without a song
    virtual HRESULT put_currentMedia(IWMPMedia* media) = 0;
    virtual HRESULT get_versionInfo(BSTR* version) = 0;
    virtual HRESULT get_status(BSTR* status) = 0;
};

constexpr IID IID_IWMPMedia = IWMPMedia::iid;
constexpr IID IID_IWMPControls = IWMPControls::iid;
constexpr IID IID_IWMPCore = IWMPCore::iid;
