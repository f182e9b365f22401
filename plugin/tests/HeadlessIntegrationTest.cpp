// End to end without a display: the player program, started on a synthesised song (C major,
// silence, A minor) with the plug-in registered and selected as the launcher would, hosts the
// plug-in, which analyses the song, writes the chord document next to it and draws frames that
// show the right chord on the fretboard and on the keyboard, with the coming chord names; a
// second start reads the document instead of analysing again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "chords/core/ChordClass.h"
#include "chords/core/ChordExpert.h"
#include "chords/core/FretboardChordDatabase.h"
#include "drawing/Fretboard.h"
#include "drawing/Keyboard.h"
#include "platform/gdi/Gdi.h"
#include "platform/win/Registry.h"
#include "plugin/PluginSettings.h"
#include "plugin/tests/IntegrationSupport.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

const std::string kBin = VELORIN_BIN_DIR;

// The design-size window: the instrument lies at (0, 200)-(922, 367); the chord names are
// written with their bottom at y 364 + 71 = 435, the current one from x 369.
const gdi::RECT kInstrumentRect{0, 200, 922, 367};
constexpr int kNamesBottom = 435;
constexpr int kNamesLeft = 369;

struct ProgramRun
{
    int exitCode = -1;
    std::string output;
};

// Runs a command line of paths and options that the test made itself (no outside input).
ProgramRun RunCommand(const std::string& command)
{
    ProgramRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        run.output += buffer;
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

// A frame file, selected into a context for reading pixels.
class Frame
{
public:
    explicit Frame(const std::string& path)
        : dc_(gdi::CreateCompatibleDC(nullptr)), bitmap_(gdi::LoadImageFile(path, gdi::Rgb(0, 0, 0)))
    {
        if (bitmap_)
            gdi::SelectObject(dc_.get(), bitmap_.get());
    }
    bool Loaded() const { return bitmap_ != nullptr; }
    gdi::HDC Dc() const { return dc_.get(); }

private:
    gdi::UniqueDC dc_;
    gdi::UniqueBitmap bitmap_;
};

// The share of pixels of the rectangle that differ between two contexts by more than a little.
double DifferingShare(gdi::HDC a, gdi::HDC b, const gdi::RECT& rect)
{
    long differing = 0;
    long total = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            const gdi::COLORREF p = gdi::GetPixel(a, x, y);
            const gdi::COLORREF q = gdi::GetPixel(b, x, y);
            ++total;
            if (std::abs(gdi::RedOf(p) - gdi::RedOf(q)) > 8 || std::abs(gdi::GreenOf(p) - gdi::GreenOf(q)) > 8 ||
                std::abs(gdi::BlueOf(p) - gdi::BlueOf(q)) > 8)
                ++differing;
        }
    }
    return total > 0 ? static_cast<double>(differing) / total : 1.0;
}

// Pixels near a colour within a rectangle.
int CountNear(gdi::HDC dc, const gdi::RECT& rect, gdi::COLORREF colour)
{
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            const gdi::COLORREF p = gdi::GetPixel(dc, x, y);
            if (std::abs(gdi::RedOf(p) - gdi::RedOf(colour)) < 24 &&
                std::abs(gdi::GreenOf(p) - gdi::GreenOf(colour)) < 24 &&
                std::abs(gdi::BlueOf(p) - gdi::BlueOf(colour)) < 24)
                ++count;
        }
    }
    return count;
}

class HeadlessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(folder.Path().empty());
        setenv("NORVANE_REGISTRY_DIR", folder.File("registry").c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        ASSERT_TRUE(LoadBuildLanguage());
        song = folder.File("three chords.wav");
        document = folder.File("three chords.qv7");
        ASSERT_TRUE(WriteSong(song, demo::ShortTestSong()));

        const ProgramRun registration = RunCommand(Quoted(kBin + "/norvane-regsvr") + " /s " + Quoted(kBin + "/libvelorin2.so"));
        ASSERT_EQ(registration.exitCode, 0) << registration.output;
        const ProgramRun preferences = RunCommand(Quoted(kBin + "/velorin-select-plugin"));
        ASSERT_EQ(preferences.exitCode, 0) << preferences.output;
    }

    ProgramRun Play(const std::vector<std::pair<unsigned, std::string>>& frames, const std::string& answer = "yes")
    {
        std::string command = Quoted(kBin + "/wmplayer") + " --headless --answer " + answer;
        for (const auto& frame : frames)
            command += " --frame " + std::to_string(frame.first) + ":" + Quoted(frame.second);
        return RunCommand(command + " " + Quoted(song));
    }

    // What the instrument shows for the chord, drawn alone in the instrument's place.
    template <class Instrument>
    void DrawReference(Instrument& instrument, const std::string& chordName, gdi::HDC dc)
    {
        harmokit::FretboardChordDatabase* database = harmokit::ChordExpert::Instance().GetFretboardChordDatabase();
        ASSERT_NE(database, nullptr);
        harmokit::ChordClass* chord = database->GetChordByName(chordName);
        ASSERT_NE(chord, nullptr);
        instrument.SetDrawingParameters(kInstrumentRect, dc);
        instrument.ShowChord(chord);
        instrument.DrawInstrument(dc);
    }

    ScratchFolder folder;
    std::string song;
    std::string document;
};

}  // namespace

TEST_F(HeadlessTest, AnalysesTheSongWritesItsDocumentAndShowsItsChordsOnTheFretboard)
{
    const std::string atC = folder.File("c.png");
    const std::string beforeAm = folder.File("before-am.png");
    const std::string atAm = folder.File("am.png");
    const ProgramRun run = Play({{1000, atC}, {3000, beforeAm}, {6500, atAm}});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    EXPECT_NE(run.output.find("visualisation: Velorin2"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Do you want Velorin to find the chords of this song? -> yes"), std::string::npos);
    EXPECT_NE(run.output.find("chord 0 ms: C\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(": Am\n"), std::string::npos) << run.output;
    EXPECT_LT(run.output.find(": C\n"), run.output.find(": -\n"));
    EXPECT_LT(run.output.find(": -\n"), run.output.find(": Am\n"));

    const ChordDocument written = ReadDocument(document);
    ASSERT_TRUE(written.read);
    EXPECT_EQ(written.version, "2.0");
    ASSERT_EQ(written.chords.size(), 3u);
    EXPECT_EQ(written.chords[0].name, "C");
    EXPECT_EQ(written.chords[1].name, "None");
    EXPECT_EQ(written.chords[1].id, 0);
    EXPECT_EQ(written.chords[2].name, "Am");

    // The fretboard of each frame is the fretboard drawn alone with that chord.
    gdi::UniqueDC reference(gdi::CreateCompatibleDC(nullptr));
    gdi::UniqueBitmap canvas(gdi::CreateBitmap(922, 567));
    gdi::ScopedSelect<gdi::HBITMAP> selected(reference.get(), canvas.get());
    ScreenFretboard fretboard(harmokit::ChordExpert::Instance().GetFretboardChordDatabase());
    fretboard.SetPosition(FRETBOARD_POSITION_1);
    DrawReference(fretboard, "C", reference.get());

    Frame c(atC);
    Frame am(atAm);
    ASSERT_TRUE(c.Loaded());
    ASSERT_TRUE(am.Loaded());
    EXPECT_LT(DifferingShare(c.Dc(), reference.get(), kInstrumentRect), 0.001);
    EXPECT_GT(DifferingShare(am.Dc(), reference.get(), kInstrumentRect), 0.001);
    DrawReference(fretboard, "Am", reference.get());
    EXPECT_LT(DifferingShare(am.Dc(), reference.get(), kInstrumentRect), 0.001);

    // Coming names: at 3 s the A minor to come is written in blue-grey on the lower panel
    // (about 280 pixels to the right of the current name); at 6.5 s nothing is coming.
    Frame before(beforeAm);
    ASSERT_TRUE(before.Loaded());
    const gdi::COLORREF coming = gdi::Rgb(113, 150, 185);
    const gdi::RECT comingNames{kNamesLeft + 200, kNamesBottom - 30, 900, kNamesBottom + 2};
    EXPECT_GT(CountNear(before.Dc(), comingNames, coming), 20);
    EXPECT_EQ(CountNear(am.Dc(), comingNames, coming), 0);
    const gdi::RECT currentName{kNamesLeft, kNamesBottom - 42, kNamesLeft + 60, kNamesBottom + 2};
    EXPECT_GT(CountNear(before.Dc(), currentName, gdi::Rgb(255, 255, 255)), 20);
}

TEST_F(HeadlessTest, KeyboardShowsTheChordsToo)
{
    // The settings as the panels store them, with the keyboard chosen.
    const std::pair<const char*, uint32_t> settings[] = {{"FretPos", 1},           {"FretLabelType", 0},
                                                         {"KeybLabelType", 0},     {"ChordLevel", 2},
                                                         {"SelectedInstrument", 1}, {"PluginEnabled", 1}};
    for (const auto& setting : settings)
        win::Registry::SetDword(win::RegistryRoot::CurrentUser, PluginSettings::kRegistryKey, setting.first,
                                setting.second);

    const std::string atC = folder.File("c.png");
    const std::string atAm = folder.File("am.png");
    const ProgramRun run = Play({{1000, atC}, {6500, atAm}});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(": Am\n"), std::string::npos) << run.output;

    gdi::UniqueDC reference(gdi::CreateCompatibleDC(nullptr));
    gdi::UniqueBitmap canvas(gdi::CreateBitmap(922, 567));
    gdi::ScopedSelect<gdi::HBITMAP> selected(reference.get(), canvas.get());
    ScreenKeyboard keyboard;
    Frame c(atC);
    Frame am(atAm);
    ASSERT_TRUE(c.Loaded());
    ASSERT_TRUE(am.Loaded());
    DrawReference(keyboard, "C", reference.get());
    EXPECT_LT(DifferingShare(c.Dc(), reference.get(), kInstrumentRect), 0.001);
    DrawReference(keyboard, "Am", reference.get());
    EXPECT_LT(DifferingShare(am.Dc(), reference.get(), kInstrumentRect), 0.001);
}

TEST_F(HeadlessTest, SecondStartReadsTheDocumentInsteadOfAnalysing)
{
    ASSERT_EQ(Play({}).exitCode, 0);
    ASSERT_TRUE(fs::exists(document));
    // A document that says G from the start: only a player that reads it shows a G.
    ASSERT_TRUE(WriteDocument(document, "2.0", {{0, ChordIdOf("G"), "G"}}, {{500, "hello"}}));
    const std::string before = ReadFileBytes(document);

    const ProgramRun second = Play({});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("chord 0 ms: G\n"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find(": C\n"), std::string::npos) << second.output;
    EXPECT_EQ(ReadFileBytes(document), before);
}

TEST_F(HeadlessTest, AnsweringNoAnalysesNothing)
{
    const ProgramRun run = Play({}, "no");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("-> no"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(document));
    EXPECT_EQ(win::Registry::GetDword(win::RegistryRoot::CurrentUser, PluginSettings::kRegistryKey, "PluginEnabled"), 0u);
}
