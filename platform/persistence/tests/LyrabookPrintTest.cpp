// The print file: a plain UTF-8 chord sheet whose chord lines the chord-sheet program reads.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chordsheet/core/Utilitarios.h"
#include "document/Qv7.h"
#include "platform/persistence/ChordSheetLayout.h"
#include "platform/persistence/LyrabookExporter.h"
#include "platform/persistence/tests/PersistenceTestSupport.h"

namespace {

using namespace persistence_test;
using persistence::ChordSheetLayout;
using persistence::SheetChord;
using persistence::SheetVerse;

// Splits on line feeds; getline drops each '\n', and a final line feed adds no empty line, so
// "a\nb\n" gives {"a", "b"} and an empty text gives no lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Every line that is not one of the lyric lines must pass the chord-sheet program's own
// chord-line test.
void ExpectChordLinesPass(const std::string& sheet, const std::vector<std::string>& lyricLines)
{
    // A line is exempt only when it equals a lyric text byte for byte; any other line, empty lines
    // included, must pass isLinhaAcordes, which accepts an empty line.
    for (const std::string& line : Lines(sheet)) {
        bool lyric = false;
        for (const std::string& text : lyricLines)
            lyric = lyric || line == text;
        if (!lyric) {
            EXPECT_TRUE(lyrabook::isLinhaAcordes(line)) << "[" << line << "]";
        }
    }
}

// G at 0 comes before the first verse, so it gets a line of its own; C at 1000 opens "Hello
// darling" at column 0; Am sits halfway through the 4000 ms up to the next verse, so 13 characters
// times 0.5 gives column 6. C at 20000 is printed on a line after the last verse.
TEST(ChordSheetLayoutTest, ChordsSitAboveTheirVerseInProportionToTime)
{
    std::vector<SheetChord> chords = {{0, "G"},     {1000, "C"}, {3000, "Am"},
                                      {5000, "F"},  {7000, "G7"}, {20000, "C"}};
    std::vector<SheetVerse> verses = {{1000, "Hello darling"}, {5000, "Goodbye now"}};
    EXPECT_EQ(ChordSheetLayout::Build(chords, verses),
              "G\n"
              "C     Am\n"
              "Hello darling\n"
              "F    G7\n"
              "Goodbye now\n"
              "C\n");
}

TEST(ChordSheetLayoutTest, VerseOfSeveralLinesSharesItsTimeByLength)
{
    std::vector<SheetChord> chords = {{0, "A"}, {400, "D"}};
    // The "\r\n" counts as one line break: the verse prints as "ab" and "cdef", and D at 400 falls
    // in the second line rather than at the verse's start.
    EXPECT_EQ(ChordSheetLayout::Build(chords, {{0, "ab\r\ncdef"}}), "A\nab\n   D\ncdef\n");
}

// All three times map to column 0 or next to it; "Am" fills columns 0 and 1, so C is pushed to
// column 3 and G to column 5.
TEST(ChordSheetLayoutTest, NamesThatWouldTouchKeepOneBlankBetween)
{
    std::vector<SheetChord> chords = {{0, "Am"}, {1, "C"}, {1, "G"}};
    EXPECT_EQ(ChordSheetLayout::Build(chords, {{0, "xy"}}), "Am C G\nxy\n");
}

TEST(ChordSheetLayoutTest, VersesWithoutChordsAndEmptyVerses)
{
    // A verse without chords prints alone, an empty verse prints as an empty line and a tab prints
    // as a blank; no chords and no verses give an empty text.
    EXPECT_EQ(ChordSheetLayout::Build({}, {{0, "one"}, {10, ""}, {20, "two\tparts"}}),
              "one\n\ntwo parts\n");
    EXPECT_EQ(ChordSheetLayout::Build({}, {}), "");
}

TEST(ChordSheetLayoutTest, WithoutVersesChordLinesWrap)
{
    // Each "C#m7" with two blanks after it: ten names make 10*4 + 9*2 = 58 characters, so 25
    // chords wrap into lines of 10, 10 and 5, none wider than ChordLineWidth.
    std::vector<SheetChord> chords;
    for (int i = 0; i < 25; ++i)
        chords.push_back({i * 100, "C#m7"});
    std::vector<std::string> lines = Lines(ChordSheetLayout::Build(chords, {}));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "C#m7  C#m7  C#m7  C#m7  C#m7  C#m7  C#m7  C#m7  C#m7  C#m7");
    EXPECT_EQ(lines[2], "C#m7  C#m7  C#m7  C#m7  C#m7");
    for (const std::string& line : lines)
        EXPECT_LE(line.size(), ChordSheetLayout::ChordLineWidth);
}

TEST(ChordSheetLayoutTest, ColumnsCountCharactersNotBytes)
{
    std::vector<SheetChord> chords = {{0, "E"}, {900, "B"}};
    // Ten characters, twenty bytes: B at nine tenths of the span lands on column 9.
    EXPECT_EQ(ChordSheetLayout::Build(chords, {{0, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                                                   "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
                                               {1000, "x"}}),
              "E        B\n"
              "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\n"
              "x\n");
}

// Each test starts from the process's document emptied with version "2.0", and TearDown empties it
// again so the next test does not see these chords.
class LyrabookPrintTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDocument("2.0"); }
    void TearDown() override { ResetDocument(); }

    std::string Print()
    {
        std::string path = folder.File("~VELORIN1.TMP");
        // A failed build is recorded, but the file is still read, so the test then compares
        // whatever the file holds, or an empty text if it is missing.
        EXPECT_TRUE(LyrabookExporter().BuildPrintTempFile(wxString::FromUTF8(path)));
        return ReadFile(path);
    }

    ScratchFolder folder;
};

TEST_F(LyrabookPrintTest, DocumentWithVerses)
{
    // Chords named "None" do not print; verses are added out of order but print by time; "CMaj7",
    // which the chord-line test rejects, prints as "C7M"; G at 500 precedes the first verse and
    // gets its own line.
    AddChord(0, 0, "None");
    AddChord(11, 500, "G");
    AddVerse(5000, "Goodbye now");
    AddVerse(1000, wxString::FromUTF8("Coração partido"));
    AddChord(12, 1000, "C");
    AddChord(13, 3000, "CMaj7");
    AddChord(14, 5000, "F#m7(b5)");
    AddChord(0, 6000, "None");
    AddChord(15, 7000, "D\xC2\xBA");
    AddChord(16, 30000, "Am");

    std::string sheet = Print();
    EXPECT_EQ(sheet,
              "G\n"
              "C      C7M\n"
              "Coração partido\n"
              "F#m7(b5) D\xC2\xBA\n"
              "Goodbye now\n"
              "Am\n");
    ExpectChordLinesPass(sheet, {"Coração partido", "Goodbye now"});
}

TEST_F(LyrabookPrintTest, DocumentWithoutVerses)
{
    // Chords print in time order, not in the order they were added or by id; "None" and "Not a
    // chord" are dropped, and "CmMaj7" is rewritten as "Cm7M".
    AddChord(3, 2000, "Em");
    AddChord(1, 0, "C");
    AddChord(0, 1000, "None");
    AddChord(2, 1500, "Not a chord");
    AddChord(4, 3000, "CmMaj7");

    std::string sheet = Print();
    EXPECT_EQ(sheet, "C  Em  Cm7M\n");
    ExpectChordLinesPass(sheet, {});
    // Printing reads the document only: no lyrics block was added.
    EXPECT_EQ(DocumentQv7Element::GetInstance()->GetChildrenCount(), 5);
}

TEST_F(LyrabookPrintTest, EmptyDocumentGivesAnEmptySheet)
{
    // With no chords and no verses the file is created but holds nothing.
    EXPECT_EQ(Print(), "");
}

TEST_F(LyrabookPrintTest, UnwritablePathGivesFalse)
{
    AddChord(1, 0, "C");
    // A missing parent folder and a path that is itself a folder both make the build report false.
    EXPECT_FALSE(LyrabookExporter().BuildPrintTempFile(
        wxString::FromUTF8(folder.File("missing/~VELORIN2.TMP"))));
    EXPECT_FALSE(LyrabookExporter().BuildPrintTempFile(wxString::FromUTF8(folder.Path())));
}

}
