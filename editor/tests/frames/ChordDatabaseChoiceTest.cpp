// The generator's chord database follows the language: the Brazilian spelling with the
// Brazilian Portuguese language file, the international one otherwise. Each case runs in a
// process of its own, since the generator loads its database once.

#include <gtest/gtest.h>

#include <string>

#include "../video/VideoTestKit.h"
#include "chords/core/ChordClass.h"
#include "chords/core/FretboardChordDatabase.h"
#include "editor/core/VideoGenerator.h"
#include "platform/util/Util.h"

namespace {

// The name of the first chord whose spelling differs between the two databases, as spelt by
// the database of that file; empty when none differs.
std::string FirstDifferentName(const std::string& file, unsigned* id)
{
    const std::string folder = Util::GetModulePath("Velorin Editor.exe");
    harmokit::FretboardChordDatabase international;
    harmokit::FretboardChordDatabase brazilian;
    international.LoadFromFile(folder + "Velorin Database - International.dat");
    brazilian.LoadFromFile(folder + "Velorin Database - Brazilian.dat");
    for (unsigned i = 0; i < international.GetChordCount(); ++i) {
        const harmokit::ChordClass* chord = international.GetChordByIndex(i);
        const harmokit::ChordClass* other = brazilian.GetChordById(chord->GetChordId());
        if (other && other->GetName() != chord->GetName()) {
            *id = chord->GetChordId();
            return file == "Brazilian" ? other->GetName() : chord->GetName();
        }
    }
    return std::string();
}

void ExpectDatabaseSpelling(const std::string& language, const std::string& file)
{
    ASSERT_TRUE(video_testing::LoadLanguage(language));
    unsigned id = 0;
    const std::string expected = FirstDifferentName(file, &id);
    ASSERT_FALSE(expected.empty()) << "the two databases spell every chord alike";
    harmokit::FretboardChordDatabase* database = VideoGenerator::GetInstance()->GetChordDatabase();
    ASSERT_NE(nullptr, database);
    EXPECT_EQ(database, VideoGenerator::GetInstance()->GetChordDatabase()) << "loaded once";
    ASSERT_NE(nullptr, database->GetChordById(id));
    EXPECT_EQ(expected, database->GetChordById(id)->GetName());
}

}  // namespace

TEST(ChordDatabaseChoiceTest, TheInternationalDatabaseWithTheEnglishLanguage)
{
    ExpectDatabaseSpelling("en", "International");
}

TEST(ChordDatabaseChoiceTest, TheBrazilianDatabaseWithTheBrazilianLanguage)
{
    ExpectDatabaseSpelling("pt_BR", "Brazilian");
}
