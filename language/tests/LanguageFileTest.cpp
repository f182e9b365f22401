// Every (section, key) pair that the system's sources ask Lexicant for must be present in both
// shipped language files, and each file must name its language.
#include "language/Lexicant.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using Pair = std::pair<std::string, std::string>;

// Keeps only .cpp and .h files whose path contains none of /tests/, /build or /.git/. This leaves
// out test files, which ask for pairs no shipped file holds, and anything under build folders.
bool IsScannedSource(const fs::path& path)
{
    const std::string ext = path.extension().string();
    if (ext != ".cpp" && ext != ".h")
        return false;
    const std::string text = path.generic_string();
    return text.find("/tests/") == std::string::npos && text.find("/build") == std::string::npos
        && text.find("/.git/") == std::string::npos;
}

std::set<Pair> PairsAskedForBySources()
{
    // Matches only calls whose two arguments are both string literals with no quote inside. A call
    // that passes a variable, as AudioLoadErrorReason passes key, is not checked here.
    const std::regex call(R"re(GetText\s*\(\s*"([^"]*)"\s*,\s*"([^"]*)"\s*\))re");
    std::set<Pair> pairs;
    const fs::path root(VELORIN_SOURCE_DIR);
    for (const char* folder : {"language", "chords", "document", "drawing", "plugin", "editor", "launcher", "platform"}) {
        // Folders missing from the tree are skipped. The EXPECT_FALSE(pairs.empty()) below catches
        // a tree where none of them holds a matching call.
        if (!fs::exists(root / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || !IsScannedSource(entry.path()))
                continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it)
                pairs.insert({(*it)[1].str(), (*it)[2].str()});
        }
    }
    return pairs;
}

void ExpectComplete(const std::string& file, const std::string& languageName)
{
    // On failure ASSERT_TRUE returns only from this helper. The calling test is marked failed and
    // then has nothing left to run.
    ASSERT_TRUE(Lexicant::GetInstance()->LoadLanguageFile(std::string(VELORIN_BIN_DIR) + "/" + file)) << file;
    EXPECT_EQ(Lexicant::GetInstance()->GetText("EspecificacaoIdioma", "nomeIdioma"), languageName);
    const std::set<Pair> pairs = PairsAskedForBySources();
    EXPECT_FALSE(pairs.empty());
    for (const Pair& p : pairs)
        EXPECT_NE(Lexicant::GetInstance()->GetText(p.first, p.second), "")
            << file << " lacks [" << p.first << "] " << p.second;
}

} // namespace

TEST(LanguageFiles, EnglishHoldsEveryTextTheCodeReads)
{
    ExpectComplete("Language.idm", "English");
}

TEST(LanguageFiles, BrazilianHoldsEveryTextTheCodeReads)
{
    ExpectComplete("Language-pt_BR.idm", "Portugu\xC3\xAAs (Brasil)");
}
