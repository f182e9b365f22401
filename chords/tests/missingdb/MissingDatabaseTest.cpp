// The language's chord database when its file is missing. This test runs against a copy of
// libharmokit.so in a folder without database files (see objects.cmake), so the engine
// looks for its database where there is none.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "chords/core/ChordExpert.h"
#include "chords/core/FretboardChordDatabase.h"
#include "language/Lexicant.h"
#include "platform/util/Util.h"
#include "platform/win/MessageBox.h"

namespace harmokit {
namespace {

void LoadLanguage(const std::string& languageName)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("harmokit-missingdb-" + std::to_string(getpid()) + ".idm");
    {
        std::ofstream file(path, std::ios::binary);
        file << "[Velorin]\nTitle=Velorin\n[ErrorCode]\nFileNotFoundError=File not found\n"
             << "[EspecificacaoIdioma]\nnomeIdioma=" << languageName << "\n";
    }
    Lexicant::GetInstance()->LoadLanguageFile(path.string());
    std::filesystem::remove(path);
}

void ExpectMessageEveryTime(const std::string& fileName)
{
    const std::string path = Util::GetModulePath("harmokit.dll") + fileName;
    ASSERT_FALSE(Util::FileExists(path)) << "the test needs a folder without " << fileName;

    win::MessageBoxRecorder recorder;
    ChordExpert& expert = ChordExpert::Instance();
    EXPECT_EQ(expert.GetFretboardChordDatabase(), nullptr);
    ASSERT_EQ(recorder.Calls().size(), 1u);
    EXPECT_EQ(recorder.Calls()[0].text, "File not found: " + path);
    EXPECT_EQ(recorder.Calls()[0].caption, "Velorin");
    EXPECT_EQ(recorder.Calls()[0].style, static_cast<unsigned>(win::MB_OK));

    // Every later request tries again and tells the user again.
    EXPECT_TRUE(expert.GetChordDatabaseNamesList().empty());
    EXPECT_EQ(expert.GetChordNameFromDatabase(0xF0000000u), "");
    EXPECT_EQ(recorder.Calls().size(), 3u);
}

TEST(MissingChordDatabase, InternationalFileIsReportedEachTime)
{
    LoadLanguage("English");
    ExpectMessageEveryTime("Velorin Database - International.dat");
}

TEST(MissingChordDatabase, BrazilianFileIsReportedEachTime)
{
    LoadLanguage("Portugu\xC3\xAAs (Brasil)");
    ExpectMessageEveryTime("Velorin Database - Brazilian.dat");
}

} // namespace
} // namespace harmokit
