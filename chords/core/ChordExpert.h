#pragma once

// The chord engine's process-wide expert: reads chord names into chord ids, writes the
// names of chord ids, simplifies chords and holds the chord database of the language.
//
// Chord id (unsigned 32-bit):
//   bits 27-31  root, an ETone (0-16)
//   bits 26-5   bit 27 - i is set when interval i (1-22) belongs to the chord
//   bits 0-4    bass, an ETone; 31 (TONE_NONE) when the chord has no separate bass
// The id 0 means "no chord". Intervals 1, 2, 16, 19 and 22 are kept folded onto 13, 14,
// 4, 7 and 10, so each chord tone has one bit.
//
// Names follow the language the process loaded: "Português (Brasil)" as the language name
// ("EspecificacaoIdioma", "nomeIdioma") selects the Brazilian suffix rules and naming, any
// other name the international ones. The language is read again at every call.

#include <memory>
#include <string>
#include <vector>

#include "chords/core/ChordRule.h"
#include "chords/core/ChordTypes.h"

namespace harmokit {

class FretboardChordDatabase;

class ChordExpert
{
public:
    // The single instance, created on the first call and kept for the whole process.
    static ChordExpert& Instance();

    ChordExpert(const ChordExpert&) = delete;
    ChordExpert& operator=(const ChordExpert&) = delete;
    ~ChordExpert();

    // --- Fields of the chord id ---
    static ETone GetRoot(unsigned id);
    static ETone GetBass(unsigned id);
    static void SetRoot(unsigned& id, ETone tone);
    static void SetBass(unsigned& id, ETone tone); // TONE_NONE removes the bass
    // False for any interval outside 1-22. Does not fold: HasInterval(id, 2) tests bit 25.
    static bool HasInterval(unsigned id, EInterval interval);
    // Folds 1, 2, 16, 19, 22 onto 13, 14, 4, 7, 10; ignores intervals outside 1-22.
    static void SetInterval(unsigned& id, EInterval interval, bool present);
    // Pitch class 0-11 of a tone; 0 for a value that names no tone.
    static int GetToneNumber(ETone tone);

    // --- Reading chord names ---
    // The chord id of a name such as "Am7(b5)/G"; 0 when the text is no chord name.
    unsigned GetChordId(std::string name);
    bool IsValidChordName(std::string name);

    // --- Writing chord names ---
    std::string GetChordName(unsigned id);         // in the convention of the language
    std::string GetChordNameChediak(unsigned id);  // Brazilian convention
    std::string GetChordNameBerkelee(unsigned id); // international convention
    // The canonical spelling of a name; empty when the name is no chord.
    std::string FixChordName(std::string name);
    bool IsValidChordId(unsigned id);

    // --- Simplification ---
    // Easy rewrites hard and intermediate chords, intermediate rewrites hard ones, as
    // written changes nothing. The bass is kept.
    void SimplifyChord(unsigned& id, ECustomChordSet level);

    // --- The chord database of the language ---
    // Loaded on first use from the module's folder; null while it cannot be loaded (each
    // attempt tells the user).
    FretboardChordDatabase* GetFretboardChordDatabase();
    // The names of the database's chords; an empty list when no database can be loaded.
    std::vector<std::string>& GetChordDatabaseNamesList();
    // The name of the database entry with that id; empty when there is none.
    std::string GetChordNameFromDatabase(unsigned id);

    // --- Not analysed: these answer with a constant ---
    std::string GetChordFullName(std::string name);
    std::string GetTransposedChordName(std::string name, int semitones);
    EHarmonicFunction GetHarmonicFunction(std::string chord, std::string key);
    int GetMidiPitch(unsigned id, EInterval interval);
    unsigned GetChordId(std::vector<int>& notes, int count);

private:
    ChordExpert();

    static bool IsBrazilianLanguage();

    // Root moves by semitones: up steps spell with sharps, down steps with flats.
    static void Transpose(unsigned& id, int semitones);
    static void Transpose1SemitonUp(ETone& tone);
    static void Transpose1SemitonDown(ETone& tone);

    static bool ReadToken(const std::string& text, unsigned& position, const std::string& token,
                          bool consume);
    void CreateRules();
    static void CreateInternationalRules(std::vector<ChordRule>& rules);
    static void CreateBrazilianRules(std::vector<ChordRule>& rules);
    // What the suffixes read so far tell about the next one: a few read differently by what
    // stands before them ("9" after "6", a bare "13" right after the root).
    struct SuffixContext
    {
        bool atSuffixStart = true; // nothing read since the root and the quality
        std::string previousToken; // the last suffix read; separators and blanks keep it
    };
    // The first rule with a token at the position, and that token; null when none has one.
    static const ChordRule* FindRule(const std::vector<ChordRule>& rules, const std::string& name,
                                     unsigned position, const std::string*& token);
    static bool IsMinorSeventhAt(const std::vector<ChordRule>& rules, const std::string& name,
                                 unsigned position);
    // Reads the suffix at the position; false when no rule's token stands there.
    static bool ApplyFirstMatchingRule(const std::vector<ChordRule>& rules, const std::string& name,
                                       unsigned& position, unsigned& id, SuffixContext& context);

    void ChangeChordHardToIntermediate(unsigned& id);
    void ChangeChordIntermediateToEasy(unsigned& id);
    static bool HasOnlySpecifiedIntervals(unsigned id, std::vector<EInterval> intervals);

    std::string GetChordDatabaseFilePath();
    void LoadChordDatabase();

    std::vector<ChordRule> m_internationalRules;
    std::vector<ChordRule> m_brazilianRules;
    std::unique_ptr<FretboardChordDatabase> m_chordDatabase; // null until loaded
    std::vector<std::string> m_noChordNames; // answered while no database is loaded

    static ChordExpert* m_pInstance;
};

} // namespace harmokit
