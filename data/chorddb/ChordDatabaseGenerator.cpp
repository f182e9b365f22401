// Writes the chord database of one language: for every root spelling and chord type, the
// chord's name in that language's convention and its guitar voicings.
//
//   velorin-chorddb-generator <output file> international|brazilian
//
// Names are checked against the engine's own parser in the chosen language, so every entry
// is found under the chord it stands for; the build fails when one is not.

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "chords/core/ChordExpert.h"
#include "chords/core/FretboardChordDatabase.h"
#include "chords/core/NoteNames.h"
#include "data/chorddb/GuitarVoicings.h"
#include "language/Lexicant.h"

namespace {

using harmokit::ChordExpert;

const char* const kBrazilianLanguageName = "Portugu\xC3\xAAs (Brasil)";

struct ChordType
{
    const char* international; // suffix after the root
    const char* brazilian;
    std::vector<int> intervals; // EInterval values above the root
};

// The suffixes read back as the intended chord in their language: the international "maj7"
// (the engine's "Maj7" is Brazilian only).
const std::vector<ChordType> kChordTypes = {
    {"", "", {4, 7}},
    {"m", "m", {3, 7}},
    {"7", "7", {4, 7, 10}},
    {"m7", "m7", {3, 7, 10}},
    {"m7(b5)", "m7(b5)", {3, 6, 10}},
    {"dim7", "\xC2\xBA", {3, 6, 9}},
    {"maj7", "7M", {4, 7, 11}},
    {"sus2", "(9)", {7, 14}},
    {"add9", "9", {4, 7, 14}},
    {"7(9)", "7(9)", {4, 7, 10, 14}},
    {"6", "6", {4, 7, 21}},
    {"m6", "m6", {3, 7, 21}},
    {"sus4", "(4)", {5, 7}},
    {"7sus4", "7(4)", {5, 7, 10}},
    {"aug", "(#5)", {4, 8}},
    {"m7(9)", "m7(9)", {3, 7, 10, 14}},
    {"maj7(9)", "7M(9)", {4, 7, 11, 14}},
    {"5", "5", {7}},
    {"7(b9)", "7(b9)", {4, 7, 10, 13}},
    {"7(#9)", "7(#9)", {4, 7, 10, 15}},
    {"m(maj7)", "m(7M)", {3, 7, 11}},
    {"m(add9)", "m(9)", {3, 7, 14}},
};

// The engine reads its language from the loaded language file; a one-line file is enough.
bool SelectBrazilianLanguage()
{
    std::string path = (std::filesystem::temp_directory_path() / "velorin-chorddb-XXXXXX").string();
    const int descriptor = mkstemp(&path[0]);
    if (descriptor < 0)
        return false;
    close(descriptor);
    {
        std::ofstream file(path);
        file << "[EspecificacaoIdioma]\nnomeIdioma=" << kBrazilianLanguageName << "\n";
    }
    Lexicant* texts = Lexicant::GetInstance();
    texts->LoadLanguageFile(path);
    std::remove(path.c_str());
    return texts->GetText("EspecificacaoIdioma", "nomeIdioma") == kBrazilianLanguageName;
}

unsigned IntendedChordId(harmokit::ETone root, const std::vector<int>& intervals)
{
    unsigned id = 0;
    ChordExpert::SetRoot(id, root);
    ChordExpert::SetBass(id, harmokit::TONE_NONE);
    for (int interval : intervals)
        ChordExpert::SetInterval(id, static_cast<harmokit::EInterval>(interval), true);
    return id;
}

std::vector<int> ToVector(const std::array<int, chorddb::kStringCount>& values)
{
    return std::vector<int>(values.begin(), values.end());
}

std::vector<harmokit::EFretLeftFinger> ToFingers(const std::array<int, chorddb::kStringCount>& values)
{
    std::vector<harmokit::EFretLeftFinger> fingers;
    for (int value : values)
        fingers.push_back(static_cast<harmokit::EFretLeftFinger>(value));
    return fingers;
}

// Adds every chord of the table; false (with a message) when a name or a voicing is wrong.
bool AddAllChords(harmokit::FretboardChordDatabase& database, bool brazilian)
{
    ChordExpert& expert = ChordExpert::Instance();
    bool complete = true;
    for (int tone = harmokit::TONE_C; tone < harmokit::TONE_COUNT; ++tone)
    {
        const auto root = static_cast<harmokit::ETone>(tone);
        std::string rootName;
        rootName << root;
        const int rootPitch = ChordExpert::GetToneNumber(root);
        for (const ChordType& type : kChordTypes)
        {
            const std::string name = rootName + (brazilian ? type.brazilian : type.international);
            if (expert.GetChordId(name) != IntendedChordId(root, type.intervals))
            {
                std::fprintf(stderr, "chord name %s does not read as the intended chord\n", name.c_str());
                complete = false;
                continue;
            }
            std::set<int> semitones;
            for (int interval : type.intervals)
                semitones.insert(interval % 12);
            const std::vector<chorddb::Voicing> voicings = chorddb::FindVoicings(rootPitch, semitones);
            if (voicings.empty() || *std::max_element(voicings.front().frets.begin(), voicings.front().frets.end(),
                                                      [](int a, int b) {
                                                          return (a == chorddb::kMuted ? -1 : a) <
                                                                 (b == chorddb::kMuted ? -1 : b);
                                                      }) > chorddb::kHighestFretOfFirstVoicing)
            {
                std::fprintf(stderr, "no playable first voicing for %s\n", name.c_str());
                complete = false;
                continue;
            }
            for (const chorddb::Voicing& voicing : voicings)
                database.AddChordPosition(
                    new harmokit::FretboardChordPosition(name, ToVector(voicing.frets), ToFingers(voicing.fingers)));
        }
    }
    return complete;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string language = argc == 3 ? argv[2] : "";
    if (language != "international" && language != "brazilian")
    {
        std::fprintf(stderr, "usage: %s <output file> international|brazilian\n", argv[0]);
        return 2;
    }
    const bool brazilian = language == "brazilian";
    if (brazilian && !SelectBrazilianLanguage())
    {
        std::fprintf(stderr, "cannot select the Brazilian chord names\n");
        return 1;
    }
    harmokit::FretboardChordDatabase database;
    if (!AddAllChords(database, brazilian))
        return 1;
    database.Sort();
    const harmokit::EErrorCode result = database.SaveToFile(argv[1]);
    if (result != harmokit::EC_SUCCESS)
    {
        std::fprintf(stderr, "cannot write %s (error %d)\n", argv[1], static_cast<int>(result));
        return 1;
    }
    std::printf("%s: %u chords\n", argv[1], database.GetChordCount());
    return 0;
}
