// Export followed by import gives back the same tree: every element, field and the version.

#include <climits>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "document/Qv7.h"
#include "platform/persistence/Qv7Exporter.h"
#include "platform/persistence/Qv7Importer.h"
#include "platform/persistence/tests/PersistenceTestSupport.h"

namespace {

using namespace persistence_test;

// The path is taken as UTF-8, so a scratch folder with non-ASCII bytes in its name reaches the
// exporter unchanged; the result is Export's own success flag.
bool ExportTo(const std::string& path) { return Qv7Exporter(wxString::FromUTF8(path)).Export(); }

bool ImportFrom(const std::string& path) { return Qv7Importer(wxString::FromUTF8(path)).Import(); }

class Qv7RoundTripTest : public ::testing::Test {
protected:
    // The document is reached through GetInstance, so whatever a test adds would still be there in
    // the next test unless it is reset here.
    void TearDown() override { ResetDocument(); }

    // Exports, empties the tree, imports, and expects the same description as before.
    void ExpectRoundTrip()
    {
        // Captured before export, so the comparison is against the tree as built and not as the
        // exporter saw it.
        std::string before = DescribeDocument();
        std::string path = folder.File("song.qv7");
        ASSERT_TRUE(ExportTo(path));
        // Resetting with a version none of the tests set means a matching description after import
        // can only come from the file.
        ResetDocument("0.0");
        ASSERT_TRUE(ImportFrom(path));
        EXPECT_EQ(DescribeDocument(), before);
    }

    ScratchFolder folder;
};

// Extreme values in each numeric argument, XML-special characters, non-ASCII text, CR/LF/tab line
// ends, and blank, empty and padded verses must all come back unchanged.
TEST_F(Qv7RoundTripTest, ChordsAndLyricsComeBackUnchanged)
{
    DocumentQv7Element::GetInstance()->SetVersion("2.0");
    AddChord(0, 0, "None");
    AddChord(LLONG_MAX, UINT_MAX, "C7(9)/E");
    AddChord(LLONG_MIN, 1500, "Cº");
    AddChord(-1, 2000, "A \"quoted\" & <tagged> 'name'");
    AddVerse(1000, wxString::FromUTF8("Coração de estudante\nhá que se cuidar"));
    AddVerse(INT_MIN, wxString::FromUTF8("日本語の歌詞 — Ελληνικά, Русский"));
    AddVerse(INT_MAX, "line one\r\nline two\rthree\ttab");
    AddVerse(-5, "   ");
    AddVerse(0, "");
    AddVerse(7, "  padded  ");
    ExpectRoundTrip();
}

// Characters 0x07, 0x1F and NUL cannot appear literally in XML 1.0, yet the round trip expects
// them back, so the file has to carry them in some form XML allows.
TEST_F(Qv7RoundTripTest, TextsXmlCannotCarryComeBackUnchanged)
{
    DocumentQv7Element::GetInstance()->SetVersion("2.0");
    wxString control = "bell";
    control += wxUniChar(0x07);
    control += wxUniChar(0x1F);
    AddChord(5, 5, "C");
    AddVerse(1, control);
    // Built by concatenation so the NUL stays inside the string; a literal "nul\0inside" would end
    // at the NUL.
    AddVerse(2, wxString("nul") + wxUniChar(0) + "inside");
    ExpectRoundTrip();
}

// The tree is not in the shape AddChord builds, so the comparison shows that import keeps leaf
// order and empty elements rather than rebuilding a default shape.
TEST_F(Qv7RoundTripTest, TreeShapeAndVersionAreKeptAsTheyStand)
{
    auto* document = DocumentQv7Element::GetInstance();
    document->SetVersion(wxString::FromUTF8("1.9 β"));
    // Leaves in another order, a chord without leaves, a second lyrics block: all kept.
    auto* chord = new ChordQv7Element();
    chord->Add(new NameQv7Element());
    chord->Add(new TimestampQv7Element());
    document->Add(chord);
    document->Add(new ChordQv7Element());
    document->Add(new LyricsQv7Element());
    AddVerse(3, "v");
    document->Add(new LyricsQv7Element());
    ExpectRoundTrip();
}

TEST_F(Qv7RoundTripTest, EmptyDocumentKeepsItsVersion)
{
    DocumentQv7Element::GetInstance()->SetVersion("2.0");
    ExpectRoundTrip();
    // Checked on its own because the reset replaced the version, and an empty tree gives the
    // description little else to compare.
    EXPECT_EQ(DocumentQv7Element::GetInstance()->GetVersion(), "2.0");
}

TEST_F(Qv7RoundTripTest, FileIsUtf8XmlWithTheVersionText)
{
    DocumentQv7Element::GetInstance()->SetVersion("2.0");
    AddChord(1, 10, "Dó");
    std::string path = folder.File("song.qv7");
    ASSERT_TRUE(ExportTo(path));
    std::string bytes = ReadFile(path);
    // rfind from position 0 only matches at the start, so this checks that the file begins with
    // the XML declaration.
    EXPECT_EQ(bytes.rfind("<?xml", 0), 0u);
    EXPECT_NE(bytes.find("UTF-8"), std::string::npos);
    EXPECT_NE(bytes.find("<version>2.0</version>"), std::string::npos);
    // The bytes C3 B3 are the UTF-8 form of the ó in "Dó".
    EXPECT_NE(bytes.find("D\xC3\xB3"), std::string::npos);
}

TEST_F(Qv7RoundTripTest, ImportAddsBelowWhatTheDocumentHolds)
{
    DocumentQv7Element::GetInstance()->SetVersion("2.0");
    AddChord(1, 10, "C");
    std::string path = folder.File("song.qv7");
    ASSERT_TRUE(ExportTo(path));
    ASSERT_TRUE(ImportFrom(path));
    // Without a reset, import adds to what is there: one chord from before plus one from the file
    // gives 2.
    EXPECT_EQ(DocumentQv7Element::GetInstance()->GetChildrenCount(), 2);
}

TEST_F(Qv7RoundTripTest, ExportReplacesAnEarlierFileAndKeepsItsPermissions)
{
    std::string path = folder.File("song.qv7");
    WriteFile(path, "earlier");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    DocumentQv7Element::GetInstance()->SetVersion("2.0");
    ASSERT_TRUE(ExportTo(path));
    EXPECT_NE(ReadFile(path).find("<chorddocument>"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // Masking with 0777 keeps only the permission bits and drops the file-type bits from st_mode.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // Exactly one entry means the export left no extra file beside the one it replaced.
    EXPECT_EQ(folder.EntryCount(), 1);
}

}
