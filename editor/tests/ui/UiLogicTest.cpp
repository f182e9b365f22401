// The logic behind the editor's dialogs, without windows: pixel times, the chord and verse
// the dialogs make, the wizard's rules and the export progress counters.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "chords/core/ChordClass.h"
#include "chords/core/ChordExpert.h"
#include "document/ChordQv7Element.h"
#include "document/IdQv7Element.h"
#include "document/NameQv7Element.h"
#include "document/TimestampQv7Element.h"
#include "document/VerseQv7Element.h"
#include "editor/ui/ChordEntry.h"
#include "editor/ui/PixelTime.h"
#include "editor/ui/ProgressTracker.h"
#include "editor/ui/VerseEntry.h"
#include "editor/ui/VideoExportChoices.h"
#include "language/Lexicant.h"

namespace {

// Loads the English language file once, before any test, so texts looked up through Lexicant
// resolve to real strings.
class EnglishTexts : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(Lexicant::GetInstance()->LoadLanguageFile(VELORIN_BIN_DIR "/Language.idm"));
    }
};
// Registering at static initialisation puts the environment in place before RUN_ALL_TESTS; gtest
// takes ownership of the new object, and the pointer is only kept so the call runs.
const ::testing::Environment* const texts = ::testing::AddGlobalTestEnvironment(new EnglishTexts());

// Converts to UTF-8 so results can be compared with UTF-8 literals, including the non-ASCII ones
// below.
std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

} // namespace

// Each case divides only the low 32 bits of the pixel by the pixels-per-millisecond zoom. For
// example, 147 px at 0.147 gives 1000 ms, and 100 px at 0.3 gives 333.3, truncated to 333. With
// 2^32 + 30 only the 30 is kept, so 30 / 0.25 = 120; 100000 / (1/300000) = 3e10 does not fit an
// int and comes back as 2147483647.
TEST(PixelTime, DividesTheLow32BitsOfThePixelByTheZoomTowardZero) {
    struct Case {
        std::int64_t pixel;
        float pixelsPerMs;
        int ms;
    } const cases[] = {
        {0, 0.147f, 0},
        {147, 0.147f, 1000},
        {100, 0.3f, 333},                    // truncated, not rounded
        {-100, 0.3f, -333},                  // toward zero
        {(std::int64_t{1} << 32) + 30, 0.25f, 120}, // only the low 32 bits count
        {100000, 1.0f / 300000.0f, 2147483647},    // beyond int: held at its end
    };
    for (const Case& c : cases)
        EXPECT_EQ(MsAtPixel(c.pixel, c.pixelsPerMs), c.ms) << c.pixel << " px at " << c.pixelsPerMs;
}

TEST(VerseEntry, AnEmptyTextMakesNoVerse) {
    // An empty text is refused before any time is worked out, so the pixel and zoom here play no
    // part.
    EXPECT_EQ(VerseEntry::CreateElement(wxString(), 500, 0.147f), nullptr);
}

TEST(VerseEntry, MakesTheVerseAtThePixelsTime) {
    VerseQv7Element* verse = VerseEntry::CreateElement(wxString::FromUTF8("Ó meu amor"), 294, 0.147f);
    ASSERT_NE(verse, nullptr);
    // 294 px / 0.147 px per ms = 2000 ms, by the same conversion MsAtPixel tests.
    EXPECT_EQ(verse->GetTimestamp(), 2000);
    EXPECT_EQ(Utf8(verse->GetText()), "Ó meu amor");
    delete verse;
}

TEST(ChordEntry, StoresTheDatabaseEntryInItsSpelling) {
    struct Case {
        const char* typed;
        const char* stored; // null: refused
    } const cases[] = {
        {"Am", "Am"},
        {"C7M", "Cmaj7"}, // another spelling of the same chord reaches the entry by its id
        {"Xyz", nullptr},
        {"", nullptr},
        {"C13(#11)/F#", nullptr}, // harmokit reads it, but no entry matches
    };
    for (const Case& c : cases) {
        // FindChord is the lookup the chord dialog relies on; a null result means the typed text
        // is refused.
        const harmokit::ChordClass* found = ChordEntry::FindChord(c.typed);
        if (c.stored == nullptr) {
            EXPECT_EQ(found, nullptr) << c.typed;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.typed;
        EXPECT_EQ(Utf8(ChordEntry::StoredName(*found)), c.stored) << c.typed;
    }
    // Proves that the refusal of this name comes from the missing database entry and not from a
    // parse failure.
    EXPECT_TRUE(harmokit::ChordExpert::Instance().IsValidChordName("C13(#11)/F#"))
        << "the refused name above must be one harmokit reads";
}

TEST(ChordEntry, UpperCasesOnlyTheFirstCharacterOfTheStoredName) {
    // Only the first character changes, so the lower-case "m" of minor and the "b" of the flat
    // fifth stay as they are.
    EXPECT_EQ(Utf8(ChordEntry::StoredName(harmokit::ChordClass(std::string("am7(b5)")))), "Am7(b5)");
    EXPECT_EQ(Utf8(ChordEntry::StoredName(harmokit::ChordClass(std::string("Bbm")))), "Bbm");
}

TEST(ChordEntry, MakesAChordWithNameTimestampAndIdInThisOrder) {
    ChordQv7Element* chord = ChordEntry::CreateElement("C7M", 441, 0.147f);
    ASSERT_NE(chord, nullptr);
    ASSERT_EQ(chord->GetChildrenCount(), 3);
    auto* name = dynamic_cast<NameQv7Element*>(chord->GetChild(0));
    auto* timestamp = dynamic_cast<TimestampQv7Element*>(chord->GetChild(1));
    auto* id = dynamic_cast<IdQv7Element*>(chord->GetChild(2));
    ASSERT_TRUE(name && timestamp && id);
    // The name child holds the database spelling, not the typed "C7M".
    EXPECT_EQ(Utf8(name->GetName()), "Cmaj7");
    // 441 px / 0.147 = 3000 ms.
    EXPECT_EQ(timestamp->GetTimestamp(), 3000u);
    EXPECT_EQ(id->GetId(), static_cast<long long>(harmokit::ChordExpert::Instance().GetChordId("Cmaj7")));
    // Guards against a failed lookup, which would leave the id at zero and could still compare
    // equal to GetChordId.
    EXPECT_NE(id->GetId(), 0);
    for (int i = 0; i < chord->GetChildrenCount(); ++i) delete chord->GetChild(i); // children are not owned
    delete chord;
}

TEST(VideoExportChoices, TheKeyboardSkipsTheFretboardPageBothWays) {
    EXPECT_EQ(VideoExportChoices::NextAfterInstrument(INSTRUMENT_FRETBOARD), ExportWizardStep::Fretboard);
    EXPECT_EQ(VideoExportChoices::NextAfterInstrument(INSTRUMENT_KEYBOARD), ExportWizardStep::Labels);
    EXPECT_EQ(VideoExportChoices::PreviousOfLabels(INSTRUMENT_FRETBOARD), ExportWizardStep::Fretboard);
    EXPECT_EQ(VideoExportChoices::PreviousOfLabels(INSTRUMENT_KEYBOARD), ExportWizardStep::Instrument);
    // An instrument value that is neither fretboard nor keyboard has no page before Labels.
    EXPECT_EQ(VideoExportChoices::PreviousOfLabels(-1), ExportWizardStep::None);
}

TEST(VideoExportChoices, FretboardPositionOfTheSelectedButton) {
    struct Case {
        bool standard, standardReversed, front, frontReversed;
        int position;
    } const cases[] = {
        {false, false, false, false, 1}, // none selected: Standard
        {true, false, false, false, 1},  {false, true, false, false, 3},
        {false, false, true, false, 0},  {false, false, false, true, 2},
        {true, false, true, false, 0}, // Front is tested first
    };
    for (const Case& c : cases)
        EXPECT_EQ(VideoExportChoices::FretboardPosition(c.standard, c.standardReversed, c.front, c.frontReversed),
                  c.position);
}

TEST(VideoExportChoices, AddsTheChosenTypesExtensionWhenTheLastOneIsNotIt) {
    struct Case {
        const char* typed;
        int type;
        const char* fileName;
    } const cases[] = {
        {"/home/ana/song", VIDEO_TYPE_WMV, "/home/ana/song.wmv"},
        {"/home/ana/song.WmV", VIDEO_TYPE_WMV, "/home/ana/song.WmV"},
        {"/home/ana/song.wmv", VIDEO_TYPE_MP4, "/home/ana/song.wmv.mp4"},
        {"/home/ana/song.MP4", VIDEO_TYPE_MP4, "/home/ana/song.MP4"},
        {"/home/ana/song.mp4", VIDEO_TYPE_WMV, "/home/ana/song.mp4.wmv"},
        {"/home/ana/v1.0/canção", VIDEO_TYPE_MP4, "/home/ana/v1.0/canção.mp4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(VideoExportChoices::VideoFileName(wxString::FromUTF8(c.typed), c.type)), c.fileName);
    // The wildcard has a shown part and a filter part, separated by "|", in the form file dialogs
    // expect.
    EXPECT_EQ(VideoExportChoices::FileWildcard(VIDEO_TYPE_MP4), "(*.mp4)|*.mp4");
    EXPECT_EQ(VideoExportChoices::FileWildcard(VIDEO_TYPE_WMV), "(*.wmv)|*.wmv");
}

TEST(ProgressTracker, TakesOnlyValuesWithinAPositiveRange) {
    ProgressTracker tracker;
    // Begin clears a cancel left over from an earlier run and resets the value to 0.
    tracker.SetCancelled(true);
    tracker.Begin(65000);
    EXPECT_FALSE(tracker.IsCancelled());
    EXPECT_EQ(tracker.GetValue(), 0);
    // The range is inclusive: 0 to 65000 are accepted, and a refused value leaves the previous one
    // in place.
    EXPECT_TRUE(tracker.SetValue(65000));
    EXPECT_FALSE(tracker.SetValue(-1));
    EXPECT_FALSE(tracker.SetValue(65001));
    EXPECT_EQ(tracker.GetValue(), 65000);
    tracker.End();
    EXPECT_EQ(tracker.GetRange(), 0);
    EXPECT_EQ(tracker.GetValue(), 0);
    // After End the range is 0, so even 0 is refused.
    EXPECT_FALSE(tracker.SetValue(0)) << "no range, no value";
}

TEST(ProgressTracker, SendsANewMessageOnce) {
    ProgressTracker tracker;
    EXPECT_TRUE(tracker.TakeMessage().empty());
    tracker.SetMessage("Converting");
    // TakeMessage hands out a new message and clears it, so a poller shows each message once.
    EXPECT_EQ(tracker.TakeMessage(), "Converting");
    EXPECT_TRUE(tracker.TakeMessage().empty()) << "the shown text stays without being sent again";
}
