/*
 * Answers an effect's transport and state requests by forwarding them to the attached
 * CoreCommands, and keeps the current medium and the IWMPEvents connection point the player fires
 * through. IWMPCore and IWMPControls are one object, so QueryInterface and get_controls hand out
 * the same object under either type with one shared reference count. Detach clears the commands
 * pointer, which the forwarding methods check first: afterwards commands give E_UNEXPECTED and
 * queries report undefined states, zero position or an empty URL.
 */
#include "platform/player/PlayerCore.h"

#include "platform/player/PlayerMedia.h"

namespace wmp {

namespace {

// The caller gets its own reference; a null medium gives S_FALSE with *out set to null, so "no
// song" is not an error.
HRESULT ReturnMedia(IWMPMedia* media, IWMPMedia** out)
{
    if (!out) return E_POINTER;
    *out = media;
    if (!media) return S_FALSE;
    media->AddRef();
    return S_OK;
}

} // namespace

PlayerCore::PlayerCore(CoreCommands& commands) : m_commands(&commands) {}

PlayerCore::~PlayerCore() = default;

HRESULT PlayerCore::QueryInterface(REFIID riid, void** object)
{
    if (!object) return E_POINTER;
    // IUnknown and IDispatch resolve through IWMPCore, so the same pointer comes back for them
    // whichever interface the caller asked through.
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IWMPCore)
        *object = static_cast<IWMPCore*>(this);
    else if (riid == IID_IWMPControls)
        *object = static_cast<IWMPControls*>(this);
    else if (riid == IID_IConnectionPointContainer)
        *object = static_cast<IConnectionPointContainer*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG PlayerCore::AddRef() { return m_refs.Increment(); }

ULONG PlayerCore::Release()
{
    const ULONG left = m_refs.Decrement();
    // The count left is kept before delete, so nothing touches the object after it is gone.
    if (left == 0) delete this;
    return left;
}

void PlayerCore::SetCurrentMedia(IWMPMedia* media) { m_media = com::ComPtr<IWMPMedia>(media); }

void PlayerCore::Detach()
{
    m_commands = nullptr;
    m_media.Reset();
    m_events.UnadviseAll();
}

HRESULT PlayerCore::close()
{
    if (!m_commands) return E_UNEXPECTED;
    m_commands->Close();
    return S_OK;
}

HRESULT PlayerCore::get_URL(BSTR* url)
{
    if (!url) return E_POINTER;
    // With no song the URL is an empty string rather than an error.
    if (!m_media) return com::ReturnBstr("", url);
    return m_media->get_sourceURL(url);
}

HRESULT PlayerCore::put_URL(BSTR url)
{
    if (!m_commands) return E_UNEXPECTED;
    const std::string path = com::Utf8FromBstr(url);
    // A URL that converts to an empty path is refused before the player is asked.
    if (path.empty()) return E_INVALIDARG;
    return m_commands->OpenPath(path) ? S_OK : E_FAIL;
}

HRESULT PlayerCore::get_openState(LONG* state)
{
    if (!state) return E_POINTER;
    *state = m_commands ? m_commands->OpenState() : wmposUndefined;
    return S_OK;
}

HRESULT PlayerCore::get_playState(LONG* state)
{
    if (!state) return E_POINTER;
    *state = m_commands ? m_commands->PlayState() : wmppsUndefined;
    return S_OK;
}

HRESULT PlayerCore::get_controls(IWMPControls** controls)
{
    if (!controls) return E_POINTER;
    *controls = static_cast<IWMPControls*>(this);
    AddRef();
    return S_OK;
}

HRESULT PlayerCore::get_currentMedia(IWMPMedia** media) { return ReturnMedia(m_media.Get(), media); }

HRESULT PlayerCore::put_currentMedia(IWMPMedia* media) { return PlayMediaByUrl(media); }

HRESULT PlayerCore::get_versionInfo(BSTR* version) { return com::ReturnBstr("12.0.0.0", version); }

HRESULT PlayerCore::get_status(BSTR* status)
{
    if (!status) return E_POINTER;
    const LONG state = m_commands ? m_commands->PlayState() : wmppsUndefined;
    // Only playing and paused get their own word; every other state, including undefined after
    // Detach, reads as "Stopped".
    const char* text = state == wmppsPlaying ? "Playing" : state == wmppsPaused ? "Paused" : "Stopped";
    return com::ReturnBstr(text, status);
}

HRESULT PlayerCore::get_isAvailable(BSTR name, VARIANT_BOOL* available)
{
    if (!available) return E_POINTER;
    const std::string what = com::Utf8FromBstr(name);
    // Only these six names can ever be available, and only while attached with a song loaded; any
    // other name gives VARIANT_FALSE with S_OK.
    const bool known = what == "play" || what == "pause" || what == "stop" || what == "currentPosition" ||
                       what == "next" || what == "previous";
    *available = known && m_commands && m_media ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT PlayerCore::play()
{
    if (!m_commands) return E_UNEXPECTED;
    m_commands->Play();
    return S_OK;
}

HRESULT PlayerCore::stop()
{
    if (!m_commands) return E_UNEXPECTED;
    m_commands->Stop();
    return S_OK;
}

HRESULT PlayerCore::pause()
{
    if (!m_commands) return E_UNEXPECTED;
    m_commands->Pause();
    return S_OK;
}

HRESULT PlayerCore::fastForward() { return E_NOTIMPL; }
HRESULT PlayerCore::fastReverse() { return E_NOTIMPL; }

HRESULT PlayerCore::get_currentPosition(double* seconds)
{
    if (!seconds) return E_POINTER;
    *seconds = m_commands ? m_commands->Position() : 0.0;
    return S_OK;
}

HRESULT PlayerCore::put_currentPosition(double seconds)
{
    if (!m_commands) return E_UNEXPECTED;
    if (!(seconds >= 0.0)) return E_INVALIDARG;  // also refuses NaN
    // No upper bound is checked here; PlaylistPlayer::Seek clamps to the song's duration.
    m_commands->Seek(seconds);
    return S_OK;
}

HRESULT PlayerCore::get_currentPositionString(BSTR* text)
{
    return com::ReturnBstr(FormatPlayTime(m_commands ? m_commands->Position() : 0.0), text);
}

HRESULT PlayerCore::next()
{
    if (!m_commands) return E_UNEXPECTED;
    // S_FALSE when the player moved nowhere, e.g. at the playlist's end; this is not an error.
    return m_commands->Next() ? S_OK : S_FALSE;
}

HRESULT PlayerCore::previous()
{
    if (!m_commands) return E_UNEXPECTED;
    return m_commands->Previous() ? S_OK : S_FALSE;
}

HRESULT PlayerCore::get_currentItem(IWMPMedia** media) { return ReturnMedia(m_media.Get(), media); }

HRESULT PlayerCore::put_currentItem(IWMPMedia* media) { return PlayMediaByUrl(media); }

HRESULT PlayerCore::playItem(IWMPMedia* media) { return PlayMediaByUrl(media); }

HRESULT PlayerCore::PlayMediaByUrl(IWMPMedia* media)
{
    if (!m_commands) return E_UNEXPECTED;
    if (!media) return E_POINTER;
    com::Bstr url;
    // The medium is opened by its source URL, so any IWMPMedia works, not only PlayerMedia; one
    // that cannot give its URL counts as a bad argument.
    if (FAILED(media->get_sourceURL(url.Out()))) return E_INVALIDARG;
    return m_commands->OpenPath(url.Utf8()) ? S_OK : E_FAIL;
}

HRESULT PlayerCore::EnumConnectionPoints(IEnumConnectionPoints** points)
{
    // Enumeration is not offered, but the out pointer is still nulled so callers never read an old
    // value.
    if (points) *points = nullptr;
    return E_NOTIMPL;
}

HRESULT PlayerCore::FindConnectionPoint(REFIID eventInterface, IConnectionPoint** point)
{
    if (!point) return E_POINTER;
    *point = nullptr;
    if (eventInterface != IID_IWMPEvents) return CONNECT_E_NOCONNECTION;
    // The caller receives a reference on the point, taken before the pointer is handed out.
    m_events.AddRef();
    *point = &m_events;
    return S_OK;
}

} // namespace wmp
