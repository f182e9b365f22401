// Every chord name that reaches users through shipped data reads as it always did, with both
// readers: the names the recogniser writes (its nine chord types, and the database entries it
// stores in documents), and every name of both chord databases and both guitar chord bases.
// Documents reach the chord-sheet program through the print hand-off, so its expert reads the
// recogniser's names as well. Each name is read in its own language; the only readings that
// change are listed below as intended changes.

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chords/core/FretboardChordDatabase.h"
#include "chords/core/NoteNames.h"
#include "chords/tests/names/ChordTestSupport.h"
#include "chordsheet/core/BaseAcordesViolao.h"
#include "chordsheet/core/DException.h"
#include "chordsheet/core/Especialista.h"
#include "chordsheet/tests/LinguaTeste.h"
#include "platform/vcl/Avisos.h"

namespace {

using harmokit::testing::Language;

enum class Reader
{
    Harmokit,
    Especialista
};

// A reading: the intervals above the root in semitones ("4 7 10"), or "no chord".
struct RecordedReading
{
    Language language;
    const char* suffix; // the name without its root
    const char* harmokit;
    const char* especialista;
};

// Captured from the readers before the mends of the readings.
const RecordedReading kRecordedReadings[] = {
    {Language::Brazilian, "", "4 7", "4 7"},
    {Language::Brazilian, "(#5)", "4 8", "4 8"},
    {Language::Brazilian, "(4)", "5 7", "4 5 7"},
    {Language::Brazilian, "(9)", "7 14", "4 7 14"},
    {Language::Brazilian, "4", "4 5 7", "4 5 7"},
    {Language::Brazilian, "5", "7", "7"},
    {Language::Brazilian, "6", "4 7 21", "4 7 9"},
    {Language::Brazilian, "7", "4 7 10", "4 7 10"},
    {Language::Brazilian, "7(#9)", "4 7 10 15", "4 7 10 15"},
    {Language::Brazilian, "7(4)", "5 7 10", "4 5 7 10"},
    {Language::Brazilian, "7(9)", "4 7 10 14", "4 7 10 14"},
    {Language::Brazilian, "7(b9)", "4 7 10 13", "4 7 10 13"},
    {Language::Brazilian, "7M", "4 7 11", "4 7 11"},
    {Language::Brazilian, "7M(9)", "4 7 11 14", "4 7 11 14"},
    {Language::Brazilian, "9", "4 7 14", "4 7 14"},
    {Language::Brazilian, "dim", "3 6 9", "3 6 9"},
    {Language::Brazilian, "half-dim", "3 6 10", "3 6 10"},
    {Language::Brazilian, "m", "3 7", "3 7"},
    {Language::Brazilian, "m(7M)", "3 7 11", "3 7 11"},
    {Language::Brazilian, "m(9)", "3 7 14", "3 7 14"},
    {Language::Brazilian, "m6", "3 7 21", "3 7 9"},
    {Language::Brazilian, "m7", "3 7 10", "3 7 10"},
    {Language::Brazilian, "m7(9)", "3 7 10 14", "3 7 10 14"},
    {Language::Brazilian, "m7(b5)", "3 6 10", "3 6 10"},
    {Language::Brazilian, "sus9", "7 14", "7 14"},
    {Language::Brazilian, "\xC2\xBA", "3 6 9", "3 6 9"},
    {Language::International, "", "4 7", "4 7"},
    {Language::International, "5", "7", "7"},
    {Language::International, "6", "4 7 21", "4 7 21"},
    {Language::International, "7", "4 7 10", "4 7 10"},
    {Language::International, "7(#9)", "4 7 10 15", "4 7 10 15"},
    {Language::International, "7(9)", "4 7 10 14", "4 7 10 14"},
    {Language::International, "7(b9)", "4 7 10 13", "4 7 10 13"},
    {Language::International, "7M", "4 7 11", "4 7 11"},
    {Language::International, "7sus4", "5 7 10", "5 7 10"},
    {Language::International, "add9", "4 7 14", "4 7 14"},
    {Language::International, "aug", "4 8", "4 8"},
    {Language::International, "dim", "3 6 9", "3 6 9"},
    {Language::International, "dim7", "3 6 9", "3 6 9"},
    {Language::International, "half-dim", "3 6 10", "3 6 10"},
    {Language::International, "m", "3 7", "3 7"},
    {Language::International, "m(add9)", "3 7 14", "3 7 14"},
    {Language::International, "m(maj7)", "3 7 11", "3 7 11"},
    {Language::International, "m6", "3 7 21", "3 7 21"},
    {Language::International, "m7", "3 7 10", "3 7 10"},
    {Language::International, "m7(9)", "3 7 10 14", "3 7 10 14"},
    {Language::International, "m7(b5)", "3 6 10", "3 6 10"},
    {Language::International, "maj7", "4 7 11", "4 7 11"},
    {Language::International, "maj7(9)", "4 7 11 14", "4 7 10 11 14"},
    {Language::International, "sus2", "7 14", "7 14"},
    {Language::International, "sus4", "5 7", "5 7"},
    {Language::International, "sus9", "7 14", "7 14"},
};

struct IntendedChange
{
    Language language;
    const char* suffix;
    Reader reader;
    const char* reading;
};

// The suspended fourth replaces the third: the Brazilian guitar base's "X4" (whose shapes leave
// the third out) and the database's "X(4)" and "X7(4)" as the chord-sheet expert reads them.
// And the chord-sheet expert reads the database's "Xmaj7(9)" as harmokit does, one seventh.
const IntendedChange kIntendedChanges[] = {
    {Language::Brazilian, "4", Reader::Harmokit, "5 7"},
    {Language::Brazilian, "4", Reader::Especialista, "5 7"},
    {Language::Brazilian, "(4)", Reader::Especialista, "5 7"},
    {Language::Brazilian, "7(4)", Reader::Especialista, "5 7 10"},
    {Language::International, "maj7(9)", Reader::Especialista, "4 7 11 14"},
};

const char* const kRecognisedSuffixes[] = {"", "m", "7", "m7", "half-dim", "dim", "7M", "sus9", "7(9)"};

std::string Join(const std::vector<int>& semitones)
{
    std::string text;
    for (int semitone : semitones)
        text += (text.empty() ? "" : " ") + std::to_string(semitone);
    return text;
}

std::string RootOf(const std::string& name)
{
    return name.substr(0, name.size() >= 2 && (name[1] == '#' || name[1] == 'b') ? 2 : 1);
}

// The reading of a name by harmokit in the current language; the root must be the name's own
// and no bass may appear.
std::string ReadWithHarmokit(const std::string& name)
{
    using harmokit::ChordExpert;
    const unsigned id = ChordExpert::Instance().GetChordId(name);
    if (id == 0)
        return "no chord";
    std::string root;
    root << ChordExpert::GetRoot(id);
    EXPECT_EQ(root, RootOf(name)) << name;
    EXPECT_EQ(ChordExpert::GetBass(id), harmokit::TONE_NONE) << name;
    std::vector<int> semitones;
    for (int interval = 1; interval <= 22; ++interval)
        if (ChordExpert::HasInterval(id, static_cast<harmokit::EInterval>(interval)))
            semitones.push_back(interval);
    return Join(semitones);
}

std::string ReadWithEspecialista(const std::string& name)
{
    const lyrabook::Especialista& expert = *lyrabook::Especialista::getInstancia();
    lyrabook::CodigoAcorde code = 0;
    try {
        code = expert.getCodigoAcorde(name);
    } catch (const lyrabook::DException&) {
        return "no chord";
    }
    EXPECT_EQ(expert.getNomeRaiz(expert.getRaiz(code)), RootOf(name)) << name;
    EXPECT_EQ(expert.getBaixo(code), -1) << name;
    std::vector<int> semitones;
    for (int number = 0; number <= 21; ++number)
        if (expert.temIntervalo(code, number))
            semitones.push_back(number < 11 ? number + 1 : number + 2);
    return Join(semitones);
}

// The names of one language: the recogniser's, and those of the shipped files.
std::set<std::string> ShippedNames(Language language)
{
    const bool brazilian = language == Language::Brazilian;
    std::set<std::string> names;
    harmokit::FretboardChordDatabase database;
    EXPECT_EQ(database.LoadFromFile(std::string(VELORIN_BIN_DIR) + (brazilian ? "/Velorin Database - Brazilian.dat"
                                                                                 : "/Velorin Database - International.dat")),
              harmokit::EC_SUCCESS);
    for (const std::string& name : database.GetChordNames())
        names.insert(name);
    for (int pitch = 0; pitch < 12; ++pitch)
    {
        for (const char* suffix : kRecognisedSuffixes)
        {
            const std::string name = harmokit::ConvertToSharpStr(pitch) + suffix;
            names.insert(name);
            // The name the recogniser stores in the document is the entry's.
            const harmokit::ChordClass* entry = database.GetChordByName(name);
            EXPECT_NE(entry, nullptr) << name;
            if (entry != nullptr)
                names.insert(entry->GetName());
        }
    }
    lyrabook::RegistroAvisos notices;
    lyrabook::BaseAcordesViolao base;
    base.carregarBase(std::string(VELORIN_BIN_DIR) + (brazilian ? "/BaseAcordesViolao-pt_BR.dat" : "/BaseAcordesViolao.dat"));
    EXPECT_TRUE(notices.getMensagens().empty());
    EXPECT_GT(base.getQuantidade(), 0);
    for (int i = 0; i < base.getQuantidade(); ++i)
        names.insert(base.getNomes().getTexto(i));
    return names;
}

const char* Expected(Language language, const std::string& suffix, Reader reader)
{
    for (const IntendedChange& change : kIntendedChanges)
        if (change.language == language && change.suffix == suffix && change.reader == reader)
            return change.reading;
    for (const RecordedReading& recorded : kRecordedReadings)
        if (recorded.language == language && recorded.suffix == suffix)
            return reader == Reader::Harmokit ? recorded.harmokit : recorded.especialista;
    return nullptr;
}

class ShippedChordNamesTest : public ::testing::TestWithParam<Language>
{
};

TEST_P(ShippedChordNamesTest, ReadAsTheyDidExceptTheIntendedChanges)
{
    const Language language = GetParam();
    harmokit::testing::SwitchLanguage(language);
    lyrabook::TabelaTextos texts =
        language == Language::Brazilian ? lyrabook_teste::linguaBrasileira() : lyrabook_teste::linguaInglesa();
    lyrabook::FonteTextosInstalada installed(texts);

    const std::set<std::string> names = ShippedNames(language);
    ASSERT_GT(names.size(), 300u);
    for (const std::string& name : names)
    {
        const std::string suffix = name.substr(RootOf(name).size());
        const std::string harmokitReading = ReadWithHarmokit(name);
        const std::string especialistaReading = ReadWithEspecialista(name);
        const char* harmokitExpected = Expected(language, suffix, Reader::Harmokit);
        const char* especialistaExpected = Expected(language, suffix, Reader::Especialista);
        if (harmokitExpected == nullptr || especialistaExpected == nullptr)
        {
            ADD_FAILURE() << "no recorded reading: {Language::" << harmokit::testing::LanguageLabel(language)
                          << ", \"" << suffix << "\", \"" << harmokitReading << "\", \"" << especialistaReading
                          << "\"},";
            continue;
        }
        EXPECT_EQ(harmokitReading, harmokitExpected) << "harmokit: " << name;
        EXPECT_EQ(especialistaReading, especialistaExpected) << "chord-sheet expert: " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedChordNamesTest,
                         ::testing::Values(Language::International, Language::Brazilian),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(harmokit::testing::LanguageLabel(info.param));
                         });

} // namespace
