// The core, controls and medium objects an effect receives, against a stand-in player.

#include "platform/player/FrameWindow.h"
#include "platform/player/PlayerCore.h"
#include "platform/player/PlayerMedia.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class FakeCommands final : public wmp::CoreCommands {
public:
    void Play() override { calls += "play;"; }
    void Pause() override { calls += "pause;"; }
    void Stop() override { calls += "stop;"; }
    void Seek(double seconds) override { position = seconds; }
    bool Next() override { return false; }
    bool Previous() override { return false; }
    bool OpenPath(const std::string& path) override { calls += "open " + path + ";"; return true; }
    void Close() override { calls += "close;"; }
    double Position() const override { return position; }
    LONG PlayState() const override { return wmppsPlaying; }
    LONG OpenState() const override { return wmposMediaOpen; }

    std::string calls;
    double position = 12.5;
};

// Event sink that lives on the stack: Release never deletes, and refs shows how many references
// the core still holds.
class StateSink final : public wmp::IgnoredEvents {
public:
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        *object = (riid == IID_IUnknown || riid == IID_IWMPEvents) ? static_cast<IWMPEvents*>(this) : nullptr;
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; }
    void PlayStateChange(LONG state) override { states.push_back(state); }

    ULONG refs = 0;
    std::vector<LONG> states;
};

com::ComPtr<wmp::PlayerCore> MakeCore(FakeCommands& commands)
{
    return com::ComPtr<wmp::PlayerCore>(new wmp::PlayerCore(commands));
}

TEST(PlayerCore, OffersControlsAndPassesThemOn)
{
    FakeCommands commands;
    auto core = MakeCore(commands);
    // The same object, seen through its IWMPCore face as an effect sees it.
    com::ComPtr<IWMPCore> asCore(static_cast<IWMPCore*>(core.Get()));
    com::ComPtr<IWMPControls> controls;
    ASSERT_EQ(S_OK, asCore->get_controls(controls.Out()));
    double seconds = 0;
    ASSERT_EQ(S_OK, controls->get_currentPosition(&seconds));
    EXPECT_DOUBLE_EQ(12.5, seconds);
    EXPECT_EQ(S_OK, controls->put_currentPosition(3.0));
    EXPECT_DOUBLE_EQ(3.0, commands.position);
    // Negative and NaN positions are refused without reaching Seek, so commands.position stays
    // 3.0.
    EXPECT_EQ(E_INVALIDARG, controls->put_currentPosition(-1.0));
    EXPECT_EQ(E_INVALIDARG, controls->put_currentPosition(std::nan("")));
    controls->play();
    controls->pause();
    controls->stop();
    EXPECT_EQ("play;pause;stop;", commands.calls);

    EXPECT_TRUE(asCore.As<IConnectionPointContainer>());
    EXPECT_TRUE(asCore.As<IDispatch>());
    // The core is not itself a medium. With nothing open, get_currentMedia gives S_FALSE and a
    // null pointer.
    EXPECT_FALSE(asCore.As<IWMPMedia>());
    com::ComPtr<IWMPMedia> none;
    EXPECT_EQ(S_FALSE, asCore->get_currentMedia(none.Out()));
    EXPECT_FALSE(none);
}

TEST(PlayerCore, FiresEventsToAdvisedSinksAndCutsOffWhenDetached)
{
    FakeCommands commands;
    auto core = MakeCore(commands);
    StateSink sink;
    com::ComPtr<IConnectionPoint> point;
    ASSERT_EQ(S_OK, core->FindConnectionPoint(IID_IWMPEvents, point.Out()));
    DWORD cookie = 0;
    ASSERT_EQ(S_OK, point->Advise(&sink, &cookie));
    // A fired event reaches the advised sink, which records exactly one state.
    core->Events().Fire([](IWMPEvents* events) { events->PlayStateChange(wmppsPlaying); });
    EXPECT_EQ(std::vector<LONG>{wmppsPlaying}, sink.states);
    // The test's own reference to the point is dropped, so after Detach the sink's count shows
    // only what the core still holds.
    point.Reset();

    // After Detach every sink reference must be released. Controls obtained afterwards answer
    // E_UNEXPECTED and report a position of 0, and nothing reaches FakeCommands.
    core->Detach();
    EXPECT_EQ(0u, sink.refs) << "detaching drops the sinks";
    com::ComPtr<IWMPControls> controls;
    static_cast<IWMPCore*>(core.Get())->get_controls(controls.Out());
    EXPECT_EQ(E_UNEXPECTED, controls->play());
    double seconds = 1;
    controls->get_currentPosition(&seconds);
    EXPECT_EQ(0.0, seconds);
    EXPECT_EQ("", commands.calls);
}

TEST(PlayerMedia, DescribesALocalSongWithAPlainPath)
{
    com::ComPtr<wmp::PlayerMedia> media(new wmp::PlayerMedia("/music/My Song.MP3", 125.7, ""));
    com::Bstr url;
    ASSERT_EQ(S_OK, media->get_sourceURL(url.Out()));
    EXPECT_EQ("/music/My Song.MP3", url.Utf8()) << "never a file:// address";

    struct Case { const char* attribute; const char* value; };
    // Attribute names match regardless of case. The title is the file name without folder or
    // extension, the file type is the extension in lower case, the duration has three decimals,
    // and an unknown bitrate is empty.
    const Case cases[] = {
        {"MediaType", "audio"}, {"mediatype", "audio"}, {"SourceURL", "/music/My Song.MP3"},
        {"Title", "My Song"}, {"FileType", "mp3"}, {"Duration", "125.700"}, {"Bitrate", ""}};
    for (const Case& c : cases) {
        com::Bstr value;
        ASSERT_EQ(S_OK, media->getItemInfo(com::Bstr(std::string(c.attribute)).Get(), value.Out())) << c.attribute;
        EXPECT_EQ(c.value, value.Utf8()) << c.attribute;
    }
    com::Bstr text;
    EXPECT_EQ(S_OK, media->get_durationString(text.Out()));
    // 125.7 s shows as 02:05; the seconds are truncated.
    EXPECT_EQ("02:05", text.Utf8());
    EXPECT_EQ(E_INVALIDARG, media->getAttributeName(99, text.Out()));
    EXPECT_EQ(E_POINTER, media->getItemInfo(nullptr, nullptr));

    VARIANT_BOOL same = VARIANT_FALSE;
    // Media with the same path count as identical even when their length and title differ.
    com::ComPtr<wmp::PlayerMedia> twin(new wmp::PlayerMedia("/music/My Song.MP3", 1, "other"));
    media->get_isIdentical(twin.Get(), &same);
    EXPECT_EQ(VARIANT_TRUE, same);
}

TEST(PlayerMedia, FormatsPlayTimes)
{
    struct Case { double seconds; const char* text; };
    // Below an hour a time shows as mm:ss with the seconds truncated (59.99 gives 00:59); from an
    // hour on it shows as h:mm:ss. A negative time shows as 00:00.
    const Case cases[] = {{0, "00:00"}, {59.99, "00:59"}, {61, "01:01"}, {3600, "1:00:00"}, {-4, "00:00"}};
    for (const Case& c : cases) EXPECT_EQ(c.text, wmp::FormatPlayTime(c.seconds)) << c.seconds;
}

} // namespace

namespace {

TEST(FrameWindow, LendsAContextOfTheClientSizeAndPresentsWhatWasDrawn)
{
    wmp::FrameWindow window;
    window.SetClientSize(64, 48);
    gdi::COLORREF presented = gdi::CLR_INVALID;
    // The presenter receives the drawn context when it is released, and keeps the pixel at (10,10)
    // to show what was drawn.
    window.SetPresenter([&](gdi::HDC drawn) { presented = gdi::GetPixel(drawn, 10, 10); });

    // The frame window converts to an HWND, which gives the client rectangle and lends a device
    // context.
    HWND handle = &window;
    const gdi::RECT client = handle->GetClientRect();
    EXPECT_EQ(0, client.left);
    EXPECT_EQ(64, client.right);
    EXPECT_EQ(48, client.bottom);
    gdi::HDC dc = handle->GetDC();
    ASSERT_NE(nullptr, dc);
    // The lent context's bitmap has exactly the client size.
    const gdi::SIZE size = gdi::GetBitmapSize(gdi::GetCurrentBitmap(dc));
    EXPECT_EQ(64, size.cx);
    EXPECT_EQ(48, size.cy);
    gdi::FillRect(dc, client, gdi::Rgb(10, 20, 30));
    handle->ReleaseDC(dc);
    EXPECT_EQ(gdi::Rgb(10, 20, 30), presented);
    handle->ReleaseDC(nullptr);  // harmless
}

} // namespace
