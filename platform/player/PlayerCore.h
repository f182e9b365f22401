#pragma once
// The player's core object as its plug-ins see it: IWMPCore, IWMPControls (the same object)
// and IConnectionPointContainer with one point for IWMPEvents. It carries out nothing itself:
// transport requests go to the CoreCommands the player attached, and the player fires the
// events through Events(). After Detach (the player is going) every request gives
// E_UNEXPECTED, so an effect that still holds the core cannot reach a dead player.

#include "platform/com/ClassFactory.h"
#include "platform/com/ConnectionPoint.h"
#include "platform/player/Core.h"

namespace wmp {

// What the core asks of the player.
class CoreCommands {
public:
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void Seek(double seconds) = 0;
    virtual bool Next() = 0;
    virtual bool Previous() = 0;
    virtual bool OpenPath(const std::string& path) = 0;  // adds to the playlist and plays
    virtual void Close() = 0;                           // stops and forgets the current song
    virtual double Position() const = 0;
    virtual LONG PlayState() const = 0;  // a WMPPlayState
    virtual LONG OpenState() const = 0;  // a WMPOpenState

protected:
    ~CoreCommands() = default;
};

class PlayerCore final : public com::DispatchNotOffered<IWMPCore>,
                         public com::DispatchNotOffered<IWMPControls>,
                         public IConnectionPointContainer {
public:
    explicit PlayerCore(CoreCommands& commands);

    HRESULT QueryInterface(REFIID riid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    // IWMPCore
    HRESULT close() override;
    HRESULT get_URL(BSTR* url) override;
    HRESULT put_URL(BSTR url) override;
    HRESULT get_openState(LONG* state) override;
    HRESULT get_playState(LONG* state) override;
    HRESULT get_controls(IWMPControls** controls) override;
    HRESULT get_currentMedia(IWMPMedia** media) override;
    HRESULT put_currentMedia(IWMPMedia* media) override;
    HRESULT get_versionInfo(BSTR* version) override;
    HRESULT get_status(BSTR* status) override;

    // IWMPControls
    HRESULT get_isAvailable(BSTR name, VARIANT_BOOL* available) override;
    HRESULT play() override;
    HRESULT stop() override;
    HRESULT pause() override;
    HRESULT fastForward() override;
    HRESULT fastReverse() override;
    HRESULT get_currentPosition(double* seconds) override;
    HRESULT put_currentPosition(double seconds) override;
    HRESULT get_currentPositionString(BSTR* text) override;
    HRESULT next() override;
    HRESULT previous() override;
    HRESULT get_currentItem(IWMPMedia** media) override;
    HRESULT put_currentItem(IWMPMedia* media) override;
    HRESULT playItem(IWMPMedia* media) override;

    // IConnectionPointContainer
    HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) override;
    HRESULT FindConnectionPoint(REFIID eventInterface, IConnectionPoint** point) override;

    // The player's side.
    void SetCurrentMedia(IWMPMedia* media);  // null: no song
    IWMPMedia* CurrentMedia() const { return m_media.Get(); }
    const com::ConnectionPoint<IWMPEvents>& Events() const { return m_events; }
    std::size_t SinkCount() const { return m_events.SinkCount(); }
    // Cuts the core off from the player and drops every advised sink.
    void Detach();

private:
    ~PlayerCore() override;
    HRESULT PlayMediaByUrl(IWMPMedia* media);

    com::RefCount m_refs;
    CoreCommands* m_commands;
    com::ComPtr<IWMPMedia> m_media;
    com::ConnectionPoint<IWMPEvents> m_events{*this};
};

} // namespace wmp
