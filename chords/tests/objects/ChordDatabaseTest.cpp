// Chord databases: lookups, ownership and copies, the database file (both formats) and its
// failures.

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "chords/core/FretboardChordDatabase.h"
#include "chords/tests/names/ChordTestSupport.h"

namespace harmokit {
namespace {

namespace fs = std::filesystem;
using testing::MakeChord;

// Fret value that marks a string as not played; the open C below uses it for its last string.
constexpr int X = FretboardChordPosition::kStringNotPlayed;

// Builds a position on the heap. It is handed to a database through AddChordPosition, which keeps
// it or drops it (see the entry that cannot hold positions). Finger values are cast straight to
// EFretLeftFinger.
FretboardChordPosition* Position(const std::string& name, std::vector<int> frets, std::vector<int> fingerValues)
{
    std::vector<EFretLeftFinger> fingers;
    for (int value : fingerValues)
        fingers.push_back(static_cast<EFretLeftFinger>(value));
    return new FretboardChordPosition(name, frets, fingers);
}

// A database of C (two positions), Am and G7.
void Fill(FretboardChordDatabase& database)
{
    database.AddChordPosition(Position("C", {0, 1, 0, 2, 3, X}, {6, 0, 6, 1, 2, 6}));
    database.AddChordPosition(Position("Am", {0, 1, 2, 2, 0, X}, {6, 0, 2, 1, 6, 6}));
    database.AddChordPosition(Position("C", {3, 5, 5, 5, 3, X}, {0, 3, 2, 1, 0, 6}));
    database.AddChordPosition(Position("G7", {1, 0, 0, 0, 2, 3}, {0, 6, 6, 6, 1, 2}));
}

// Lists the position ids of an entry in stored order. The reference dynamic_cast throws
// std::bad_cast if the entry is not a ComposedChord.
std::vector<long long> PositionIds(const ChordClass* chord)
{
    std::vector<long long> ids;
    for (const ChordPosition* position : dynamic_cast<const ComposedChord&>(*chord).GetChordPositions())
        ids.push_back(position->GetPositionId());
    return ids;
}

// Gives each test a folder named by the process id, created empty and removed afterwards, so the
// tests that count folder entries see only their own files.
class DatabaseFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("harmokit-db-" + std::to_string(getpid()));
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    std::string Write(const std::string& name, const std::string& bytes) const
    {
        // The unnamed stream is closed at the end of the statement, so the bytes are on disk
        // before the path is used.
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
        return PathOf(name);
    }

    std::string Read(const std::string& path) const
    {
        // Reads the whole file as raw bytes; a file that cannot be opened reads as empty.
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    static std::string Record(const std::string& name, std::uint32_t chordId, std::uint64_t positionId,
                              char firstSeparator = '|', char end = ';')
    {
        // One record of the current format: the name, a bar, the chord id in four bytes low first,
        // a separator, the position id in eight bytes low first, and an end byte, 15 bytes plus
        // the name. The two separators can be changed to build damaged records.
        std::string bytes = name + "|";
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>(chordId >> (8 * i)));
        bytes.push_back(firstSeparator);
        for (int i = 0; i < 8; ++i)
            bytes.push_back(static_cast<char>(positionId >> (8 * i)));
        bytes.push_back(end);
        return bytes;
    }

    fs::path m_folder;
};

TEST(ChordDatabase, FindsEntriesByNameAndId)
{
    FretboardChordDatabase database;
    database.AddChordPosition(Position("C7M", {0, 0, 0, 2, 3, X}, {6, 6, 6, 1, 2, 6}));
    // A name that cannot be read gives the entry chord id 0.
    database.AddChord(new ComposedChord(std::string("xyz"))); // no chord name: id 0
    database.AddChordPosition(Position("Am", {0, 1, 2, 2, 0, X}, {6, 0, 2, 1, 6, 6}));

    EXPECT_EQ(database.GetChordByIdenticalName("C7M"), database.GetChordByIndex(0));
    // A different spelling of the same chord reaches the entry through its id.
    EXPECT_EQ(database.GetChordByName("Cmaj7"), database.GetChordByIndex(0)); // through the shared id
    EXPECT_EQ(database.GetChordByName("Am"), database.GetChordByIndex(2));
    EXPECT_EQ(database.GetChordByName("xyz"), database.GetChordByIndex(1)); // the identical name still counts
    EXPECT_EQ(database.GetChordById(MakeChord(TONE_A, {3, 7})), database.GetChordByIndex(2));
    // Id 0 is no chord: neither an id lookup nor an unreadable name finds the entry stored with it.
    EXPECT_EQ(database.GetChordById(0), nullptr);
    // H cannot be read, so its id 0 would match the xyz entry, yet nothing is returned.
    EXPECT_EQ(database.GetChordByName("H"), nullptr);
    EXPECT_EQ(database.GetChordByName("Dm"), nullptr);
    EXPECT_EQ(database.GetChordByIndex(3), nullptr);
    // Removal by id also refuses 0, although an entry carries it.
    EXPECT_FALSE(database.RemoveChordById(0));
}

TEST(ChordDatabase, AddsAndRemovesEntries)
{
    FretboardChordDatabase database;
    Fill(database);
    ASSERT_EQ(database.GetChordCount(), 3u);
    EXPECT_FALSE(database.AddChord(nullptr));

    // An index past the end appends the entry.
    ASSERT_TRUE(database.AddChord(new ComposedChord(std::string("Em")), 1000));
    EXPECT_EQ(database.GetChordNames().back(), "Em");
    EXPECT_TRUE(database.RemoveChordByIndex(3));
    EXPECT_FALSE(database.RemoveChordByIndex(3));

    // Index 0 inserts ahead of the existing entries.
    ASSERT_TRUE(database.AddChord(new ComposedChord(std::string("D")), 0));
    EXPECT_EQ(database.GetChordNames(), (std::vector<std::string>{"D", "C", "Am", "G7"}));
    EXPECT_TRUE(database.RemoveChordByName("Am"));
    EXPECT_FALSE(database.RemoveChordByName("Am"));
    // The G7 entry is found and removed through the id its name parses to.
    EXPECT_TRUE(database.RemoveChordById(MakeChord(TONE_G, {4, 7, 10})));
    EXPECT_EQ(database.GetChordNames(), (std::vector<std::string>{"D", "C"}));

    database.Clear();
    EXPECT_EQ(database.GetChordCount(), 0u);
    EXPECT_TRUE(database.GetChordNames().empty());
}

TEST(ChordDatabase, PositionsOfOneNameShareAnEntry)
{
    FretboardChordDatabase database;
    Fill(database);
    // The second C position joined the first entry instead of making a new one, so three names
    // remain, in first-added order.
    EXPECT_EQ(database.GetChordNames(), (std::vector<std::string>{"C", "Am", "G7"}));
    const auto& c = dynamic_cast<const ComposedChord&>(*database.GetChordByIndex(0));
    ASSERT_EQ(c.GetChordPositionCount(), 2u);
    // Positions keep their add order: the barre position, with fret 3 on its first string, is
    // second.
    EXPECT_EQ(dynamic_cast<const FretboardChordPosition*>(c.GetChordPosition(1))->GetFrets()[0], 3);

    // An entry that cannot hold positions: the position is not kept (and not leaked).
    database.AddChord(new ChordClass(std::string("E")));
    // The E entry is a plain ChordClass. The count staying at 4 shows that no second E entry was
    // made for the position.
    database.AddChordPosition(Position("E", {0, 0, 1, 2, 2, 0}, {6, 6, 0, 2, 1, 6}));
    EXPECT_EQ(database.GetChordCount(), 4u);
    // A null position is ignored.
    database.AddChordPosition(nullptr);
}

TEST(ChordDatabase, SortsByNameOrderAndFollowsWithIdsAndNames)
{
    FretboardChordDatabase database;
    for (const char* name : {"Db", "C#", "C", "Cm", "B"})
        database.AddChord(new ComposedChord(std::string(name)));
    database.Sort();
    // Byte order would put C# before Cm ('#' is below 'm'), so the sort uses its own name order.
    EXPECT_EQ(database.GetChordNames(), (std::vector<std::string>{"B", "C", "Cm", "C#", "Db"}));
    // Id lookups follow the sorted order: C# now sits at index 3.
    EXPECT_EQ(database.GetChordById(MakeChord(TONE_C_SHARP, {4, 7})), database.GetChordByIndex(3));
}

TEST(ChordDatabase, CopiesCloneTheEntries)
{
    FretboardChordDatabase original;
    Fill(original);
    FretboardChordDatabase copy(original);
    FretboardChordDatabase assigned;
    assigned.AddChordPosition(Position("E", {0, 0, 1, 2, 2, 0}, {6, 6, 0, 2, 1, 6}));
    // Assignment replaces the E entry the target held with clones of the source's three entries.
    assigned = original;
    for (const FretboardChordDatabase* duplicate : {&copy, &assigned})
    {
        ASSERT_EQ(duplicate->GetChordCount(), 3u);
        for (unsigned i = 0; i < 3; ++i)
        {
            // Distinct objects with equal contents, so each duplicate owns its own entries.
            EXPECT_NE(duplicate->GetChordByIndex(i), original.GetChordByIndex(i));
            EXPECT_TRUE(*duplicate->GetChordByIndex(i) == *original.GetChordByIndex(i));
        }
    }
    // Clearing a copy must leave the original's entries in place.
    copy.Clear();
    EXPECT_EQ(original.GetChordCount(), 3u);
}

TEST_F(DatabaseFileTest, SavedFileHasTheDocumentedLayout)
{
    FretboardChordDatabase database;
    database.AddChordPosition(Position("Am", {0, 1, 2, 2, 0, X}, {6, 0, 2, 1, 6, 6}));
    // The position id is read from the stored position, so the expected bytes need no id computed
    // here.
    const auto* position = dynamic_cast<const ComposedChord&>(*database.GetChordByIndex(0)).GetChordPosition(0);
    ASSERT_EQ(database.SaveToFile(PathOf("layout.dat")), EC_SUCCESS);

    const std::string expected = "FCCDB|1.0;" + Record("Am", MakeChord(TONE_A, {3, 7}),
                                                       static_cast<std::uint64_t>(position->GetPositionId()));
    EXPECT_EQ(Read(PathOf("layout.dat")), expected);
    // 10 header bytes, 2 for the name and 15 fixed record bytes: 27 in all.
    EXPECT_EQ(expected.size(), 10u + 2u + 15u);
}

TEST_F(DatabaseFileTest, RoundTripKeepsNamesPositionsAndOrder)
{
    FretboardChordDatabase database;
    Fill(database);
    ASSERT_EQ(database.SaveToFile(PathOf("round.dat")), EC_SUCCESS);

    FretboardChordDatabase loaded;
    ASSERT_EQ(loaded.LoadFromFile(PathOf("round.dat")), EC_SUCCESS);
    ASSERT_EQ(loaded.GetChordNames(), database.GetChordNames());
    for (unsigned i = 0; i < loaded.GetChordCount(); ++i)
    {
        // Chord ids, and the order of position ids, must survive the file.
        EXPECT_EQ(loaded.GetChordByIndex(i)->GetChordId(), database.GetChordByIndex(i)->GetChordId());
        EXPECT_EQ(PositionIds(loaded.GetChordByIndex(i)), PositionIds(database.GetChordByIndex(i)));
    }
    const auto& g7 = dynamic_cast<const ComposedChord&>(*loaded.GetChordByName("G7"));
    const auto* g7Position = dynamic_cast<const FretboardChordPosition*>(g7.GetChordPosition(0));
    EXPECT_EQ(g7Position->GetFrets(), (std::vector<int>{1, 0, 0, 0, 2, 3}));
    EXPECT_FALSE(g7Position->HasTonicNote());
    // Nothing but the database is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

TEST_F(DatabaseFileTest, SavingRefusesABarInANameAndKeepsTheOldFile)
{
    const std::string path = Write("old.dat", "FCCDB|1.0;");
    FretboardChordDatabase database;
    database.AddChordPosition(Position("C|E", {0, 1, 0, 2, 3, X}, {6, 0, 6, 1, 2, 6}));
    // The bar separates the name from the chord id in a record, so such a name is refused and the
    // old bytes stay.
    EXPECT_EQ(database.SaveToFile(path), EC_WRONG_SEPARATOR);
    EXPECT_EQ(Read(path), "FCCDB|1.0;");

    FretboardChordDatabase valid;
    valid.AddChordPosition(Position("C", {0, 1, 0, 2, 3, X}, {6, 0, 6, 1, 2, 6}));
    // A missing parent folder is not created.
    EXPECT_EQ(valid.SaveToFile(PathOf("missing-folder/new.dat")), EC_CANNOT_OPEN);
    // A folder cannot be opened for writing.
    fs::create_directory(PathOf("a-folder"));
    EXPECT_EQ(valid.SaveToFile(PathOf("a-folder")), EC_CANNOT_OPEN);
    EXPECT_TRUE(fs::is_directory(PathOf("a-folder")));
    // Two entries remain, old.dat and a-folder, so the failed saves left no other file.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 2);
}

TEST_F(DatabaseFileTest, AWriteThatFailsPartWayIsAFailureAndKeepsTheOldFile)
{
    const std::string path = Write("old.dat", "FCCDB|1.0;");
    FretboardChordDatabase database;
    Fill(database);

    // The process may write no file larger than 16 bytes: the records no longer fit.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    // The current limits are saved so they can be restored.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // The 10-byte header fits, but the first record, C at 16 bytes, would end at byte 26.
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // With SIGXFSZ ignored, a write past the limit fails instead of ending the process, and
    // SaveToFile must report it.
    const EErrorCode result = database.SaveToFile(path);
    // Restored at once, before any check, so later writes in the process are not capped.
    setrlimit(RLIMIT_FSIZE, &previous);

    EXPECT_EQ(result, EC_EXCEPTION);
    EXPECT_EQ(Read(path), "FCCDB|1.0;");
    // Only old.dat remains: the failed save left no other file.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

struct LoadCase
{
    // One load: a label, the file bytes, the expected result, the entry names afterwards and, per
    // entry, its position count.
    const char* what;
    std::string bytes;
    EErrorCode result;
    std::vector<std::string> names;
    // Compared only for the entries that exist, so a shorter list of loaded entries is caught by
    // the names check instead.
    std::vector<unsigned> positionCounts;
};

TEST_F(DatabaseFileTest, LoadingDamagedAndUnusualFiles)
{
    const std::uint32_t c = MakeChord(TONE_C, {4, 7});
    const std::uint64_t open = 0xff2386fffc310020ull;
    // Ids are read by count: these hold both separator bytes.
    const std::uint64_t separators = 0xff3b7c7c3b7c0020ull;
    const std::string header = "FCCDB|1.0;";
    // Headers with another version or type letters, and an empty file, are rejected. Two records
    // of one name merge into one entry with two positions. A bad separator stops the load, and the
    // records before it are kept. A file that ends inside a record succeeds and drops the partial
    // record: substr(0, 9) keeps the 2-byte name, the bar, the 4-byte id, the separator and one
    // byte of the position id.
    const std::vector<LoadCase> cases = {
        {"header only", header, EC_SUCCESS, {}, {}},
        {"wrong version", "FCCDB|2.0;" + Record("C", c, open), EC_WRONG_HEADER, {}, {}},
        {"wrong type", "FCCDX|1.0;" + Record("C", c, open), EC_WRONG_HEADER, {}, {}},
        {"empty file", "", EC_WRONG_HEADER, {}, {}},
        {"two records of one name", header + Record("C", c, open) + Record("C", c, separators), EC_SUCCESS, {"C"},
         {2}},
        {"bad separator after the chord id",
         header + Record("C", c, open) + Record("Am", 0, open) + Record("G", 0, open, ';'), EC_WRONG_SEPARATOR,
         {"C", "Am"}, {1, 1}},
        {"bad end of record", header + Record("C", c, open) + Record("G", 0, open, '|', '|'), EC_WRONG_SEPARATOR,
         {"C"}, {1}},
        {"ends in a name", header + Record("C", c, open) + "Am", EC_SUCCESS, {"C"}, {1}},
        {"ends in a position id", header + Record("C", c, open) + Record("Am", 0, open).substr(0, 9), EC_SUCCESS,
         {"C"}, {1}},
    };
    for (const LoadCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        FretboardChordDatabase database;
        // Even a rejected header empties the database, as the empty names of those cases show.
        Fill(database); // whatever was there goes
        ASSERT_EQ(database.LoadFromFile(Write("case.dat", test.bytes)), test.result);
        EXPECT_EQ(database.GetChordNames(), test.names);
        for (std::size_t i = 0; i < test.positionCounts.size() && i < database.GetChordCount(); ++i)
            EXPECT_EQ(dynamic_cast<const ComposedChord&>(*database.GetChordByIndex(i)).GetChordPositionCount(),
                      test.positionCounts[i]);
    }
}

TEST_F(DatabaseFileTest, TwoRecordsOfOneNameKeepFileOrder)
{
    const std::uint64_t second = 0xff3b7c7c3b7c0020ull;
    // Both records carry chord id 0 and still join under their shared name.
    Write("two.dat", "FCCDB|1.0;" + Record("C", 0, 0xff2386fffc310020ull) + Record("C", 0, second));
    FretboardChordDatabase database;
    ASSERT_EQ(database.LoadFromFile(PathOf("two.dat")), EC_SUCCESS);
    // Position ids come back in file order.
    EXPECT_EQ(PositionIds(database.GetChordByIndex(0)),
              (std::vector<long long>{static_cast<long long>(0xff2386fffc310020ull), static_cast<long long>(second)}));
}

TEST_F(DatabaseFileTest, MissingFileLeavesTheDatabaseAsItWas)
{
    FretboardChordDatabase database;
    Fill(database);
    // Unlike a readable file, a missing one leaves the three entries in place.
    EXPECT_EQ(database.LoadFromFile(PathOf("nothing-here.dat")), EC_FILE_NOT_FOUND);
    EXPECT_EQ(database.LoadFromFile(m_folder.string()), EC_FILE_NOT_FOUND); // a folder is no file
    EXPECT_EQ(database.GetChordCount(), 3u);

    FretboardChordDatabaseOldVersion old;
    EXPECT_EQ(old.LoadFromFile(PathOf("nothing-here.dat")), EC_FILE_NOT_FOUND);
}

// Reads the older format's records through the protected unpacking.
class OldVersionReader : public FretboardChordDatabaseOldVersion
{
public:
    using FretboardChordDatabaseOldVersion::DatabaseChordDataToChordData;
};

// One older record: frets and raw fingers given for values 0-5 (value v is string 5 - v).
std::string OldRecord(const std::string& name, const std::vector<int>& frets, const std::vector<int>& fingers,
                      unsigned char mask = 0)
{
    // Two zero bytes, then the name length.
    std::string bytes = {'\0', '\0', static_cast<char>(name.size())};
    bytes += name;
    // The mark mask comes before the packed frets.
    bytes.push_back(static_cast<char>(mask));
    // Frets are packed two to a byte, four bits each: value i in the low half, value i + 1 in the
    // high half.
    for (int i = 0; i < 6; i += 2)
        bytes.push_back(static_cast<char>(frets[i] | frets[i + 1] << 4));
    // Fingers are packed three bits each: value i in the low bits, value i + 1 above it. A record
    // is 10 bytes plus the name.
    for (int i = 0; i < 6; i += 2)
        bytes.push_back(static_cast<char>(fingers[i] | fingers[i + 1] << 3));
    return bytes;
}

TEST_F(DatabaseFileTest, OlderFormatIsReadAndSkipsPowerChords)
{
    // Open C, sixth string first: x32010 with fingers -, 3, 2, -, 1, - (raw 6 = not played).
    const std::string openC = OldRecord("C", {0, 3, 2, 0, 1, 0}, {6, 3, 2, 0, 1, 0});
    // Of these three, only C5 is expected to load; the (5) names are skipped.
    const std::string power = OldRecord("C(5)", {8, 10, 10, 0, 0, 0}, {1, 3, 4, 6, 6, 6}) +
                              OldRecord("C#(5)", {9, 11, 11, 0, 0, 0}, {1, 3, 4, 6, 6, 6}) +
                              OldRecord("C5", {8, 10, 10, 0, 0, 0}, {1, 3, 4, 6, 6, 6});
    OldVersionReader database;
    ASSERT_EQ(database.LoadFromFile(Write("old.dat", openC + power)), EC_SUCCESS);
    ASSERT_EQ(database.GetChordNames(), (std::vector<std::string>{"C", "C5"}));

    const auto* c = dynamic_cast<const FretboardChordPosition*>(
        dynamic_cast<const ComposedChord&>(*database.GetChordByIndex(0)).GetChordPosition(0));
    // The loader reverses the values. Value 0, the sixth string with fret 0 and raw finger 6, ends
    // last as X, so the frets read first string first.
    EXPECT_EQ(c->GetFrets(), (std::vector<int>{0, 1, 0, 2, 3, X}));
    EXPECT_EQ(c->GetFingers(), (std::vector<EFretLeftFinger>{FRET_FINGER_NONE, FRET_FINGER_1, FRET_FINGER_NONE,
                                                             FRET_FINGER_2, FRET_FINGER_3, FRET_FINGER_NONE}));
    // The position id is computed from the unpacked frets and fingers rather than read from the
    // file.
    EXPECT_EQ(c->GetPositionId(), FretboardChordExpert::Instance().GetPositionId(c->GetFrets(), c->GetFingers()));
}

TEST_F(DatabaseFileTest, OlderFormatStopsAtALongNameAndAtTheEnd)
{
    const std::string openC = OldRecord("C", {0, 3, 2, 0, 1, 0}, {6, 3, 2, 0, 1, 0});
    std::string longName = OldRecord("C", {0, 3, 2, 0, 1, 0}, {6, 3, 2, 0, 1, 0});
    longName[2] = 30; // one byte more than the name field holds
    OldVersionReader database;
    // The load stops at the bad length with the first record kept, so the third record is never
    // read.
    EXPECT_EQ(database.LoadFromFile(Write("long.dat", openC + longName + openC)), EC_WRONG_SEPARATOR);
    EXPECT_EQ(database.GetChordCount(), 1u);

    // An empty older-format file is no error and leaves the database empty.
    EXPECT_EQ(database.LoadFromFile(Write("empty.dat", "")), EC_SUCCESS);
    EXPECT_EQ(database.GetChordCount(), 0u);

    // substr(0, 9) keeps the 3 lead bytes, the 2-byte name, the mask and the 3 fret bytes, cutting
    // Am off before its fingers.
    const std::string cutAfterFrets = openC + OldRecord("Am", {0, 0, 2, 2, 1, 0}, {6, 6, 2, 3, 1, 6}).substr(0, 9);
    // The cut record is dropped without an error.
    EXPECT_EQ(database.LoadFromFile(Write("cut.dat", cutAfterFrets)), EC_SUCCESS);
    EXPECT_EQ(database.GetChordNames(), (std::vector<std::string>{"C"}));
}

TEST(OldVersionRecord, UnpacksFretsFingersAndMarks)
{
    db_old::DatabaseChordData record{};
    record.frets[0] = 0x21;   // values 0 and 1
    record.frets[2] = 0xF3;   // values 4 and 5
    // 0x1A is 011 010 in binary: the low three bits give 2 and the next three give 3.
    record.fingers[1] = 0x1A; // value 2 = 2, value 3 = 3
    record.mask = 0x23;       // bits 0, 1, 5
    const db_old::ChordData data = OldVersionReader().DatabaseChordDataToChordData(record);
    // Values come out in file order, 0 to 5, not yet reversed. frets[1] was left 0, so values 2
    // and 3 are 0, and the full high nibble of frets[2] gives value 5 as 15.
    EXPECT_EQ(std::vector<int>(data.frets, data.frets + 6), (std::vector<int>{1, 2, 0, 0, 3, 15}));
    EXPECT_EQ(std::vector<int>(data.fingers, data.fingers + 6), (std::vector<int>{0, 0, 2, 3, 0, 0}));
    EXPECT_EQ(std::vector<int>(data.marks, data.marks + 6), (std::vector<int>{5, 1, 0, 0, 0, 0}));
}

} // namespace
} // namespace harmokit
