// The suffix rules of both naming conventions. Order matters: a token that begins another
// one ("sus" and "sus2", "7" and "7M", "dim" and "dim7") is always tried after it.

#include "chords/core/ChordExpert.h"

namespace harmokit {

namespace {

constexpr bool ADD = true;
constexpr bool REMOVE = false;

void AddRule(std::vector<ChordRule>& rules, std::vector<std::string> tokens,
             std::vector<ChordRuleAction> actions)
{
    rules.push_back(ChordRule{std::move(tokens), std::move(actions)});
}

// The rules that read the same in both conventions, from "add4" to "omitt5"...
void AddFourthAndFifthRules(std::vector<ChordRule>& rules)
{
    AddRule(rules, {"add4"}, {{INTERVAL_FOURTH, ADD}});
    AddRule(rules, {"b5", "5b", "-5", "5-"}, {{INTERVAL_FIFTH, REMOVE}, {INTERVAL_DIMINISHED_FIFTH, ADD}});
    AddRule(rules, {"omitt5"}, {{INTERVAL_FIFTH, REMOVE}});
    AddRule(rules, {"5#", "#5", "5+", "+5", "5aug", "aug5", "aug"},
            {{INTERVAL_FIFTH, REMOVE}, {INTERVAL_AUGMENTED_FIFTH, ADD}});
    AddRule(rules, {"5"}, {{INTERVAL_MAJOR_THIRD, REMOVE}});
    AddRule(rules, {"6"}, {{INTERVAL_THIRTEENTH, ADD}});
}

// ...the sevenths and altered ninths...
void AddSeventhRules(std::vector<ChordRule>& rules, std::vector<std::string> majorSeventhTokens)
{
    AddRule(rules, std::move(majorSeventhTokens), {{INTERVAL_MAJOR_SEVENTH, ADD}});
    AddRule(rules, {"7", "dom7"}, {{INTERVAL_MINOR_SEVENTH, ADD}});
    AddRule(rules, {"9b", "b9", "9-", "-9"}, {{INTERVAL_MINOR_NINTH, ADD}});
    AddRule(rules, {"9#", "#9", "9M", "M9"}, {{INTERVAL_AUGMENTED_NINTH, ADD}});
}

// ...and from "add9" to the half-diminished chord.
void AddUpperRules(std::vector<ChordRule>& rules)
{
    AddRule(rules, {"add9"}, {{INTERVAL_NINTH, ADD}});
    AddRule(rules, {"11#", "#11", "11+", "+11"}, {{INTERVAL_AUGMENTED_ELEVENTH, ADD}});
    AddRule(rules, {"11"}, {{INTERVAL_ELEVENTH, ADD}});
    // A sharp thirteenth sounds the minor seventh ("C7#13" is read as "C7(#13)").
    AddRule(rules, {"#13"}, {{INTERVAL_MINOR_SEVENTH_OCTAVE, ADD}});
    AddRule(rules, {"13b", "b13", "13-", "-13"}, {{INTERVAL_FIFTH, REMOVE}, {INTERVAL_MINOR_THIRTEENTH, ADD}});
    AddRule(rules, {"13"}, {{INTERVAL_THIRTEENTH, ADD}});
    AddRule(rules, {"dim7", "dim", "o", "\xC2\xBA", "\xC2\xB0"},
            {{INTERVAL_MAJOR_THIRD, REMOVE},
             {INTERVAL_FIFTH, REMOVE},
             {INTERVAL_MINOR_THIRD, ADD},
             {INTERVAL_DIMINISHED_FIFTH, ADD},
             {INTERVAL_SIXTH, ADD}});
    AddRule(rules, {"half-dim", "\xC3\xB8"},
            {{INTERVAL_MAJOR_THIRD, REMOVE},
             {INTERVAL_FIFTH, REMOVE},
             {INTERVAL_MINOR_THIRD, ADD},
             {INTERVAL_DIMINISHED_FIFTH, ADD},
             {INTERVAL_MINOR_SEVENTH, ADD}});
}

// Functions rather than globals: the rules may be built while other modules initialise.
std::vector<ChordRuleAction> SuspendedSecond()
{
    return {{INTERVAL_NINTH, ADD}, {INTERVAL_MAJOR_THIRD, REMOVE}};
}

// "4" is the suspended fourth as musicians write it (A4, E7/4): the fourth replaces the third.
std::vector<std::string> SuspendedFourthTokens()
{
    return {"(4)", "sus4", "sus", "4"};
}

std::vector<ChordRuleAction> SuspendedFourth()
{
    return {{INTERVAL_FOURTH, ADD}, {INTERVAL_MAJOR_THIRD, REMOVE}};
}

std::vector<std::string> MajorSeventhTokens()
{
    return {"7M", "M7", "7+", "+7", "7#", "#7", "7maj", "maj7"};
}

} // namespace

void ChordExpert::CreateRules()
{
    CreateInternationalRules(m_internationalRules);
    CreateBrazilianRules(m_brazilianRules);
}

// International names: "9" brings the minor seventh with it (C9 is a dominant ninth).
void ChordExpert::CreateInternationalRules(std::vector<ChordRule>& rules)
{
    AddRule(rules, {"(9)", "sus9", "sus2"}, SuspendedSecond());
    AddRule(rules, SuspendedFourthTokens(), SuspendedFourth());
    AddFourthAndFifthRules(rules);
    AddSeventhRules(rules, MajorSeventhTokens());
    AddRule(rules, {"9"}, {{INTERVAL_NINTH, ADD}, {INTERVAL_MINOR_SEVENTH, ADD}});
    AddUpperRules(rules);
}

// Brazilian names: "9" adds only itself (C9 is a major triad with a ninth), and "7Maj"/"Maj7"
// are major sevenths too.
void ChordExpert::CreateBrazilianRules(std::vector<ChordRule>& rules)
{
    AddRule(rules, {"sus9", "(9)", "sus2"}, SuspendedSecond());
    AddRule(rules, SuspendedFourthTokens(), SuspendedFourth());
    AddFourthAndFifthRules(rules);
    std::vector<std::string> majorSeventhTokens = MajorSeventhTokens();
    majorSeventhTokens.push_back("7Maj");
    majorSeventhTokens.push_back("Maj7");
    AddSeventhRules(rules, majorSeventhTokens);
    AddRule(rules, {"9"}, {{INTERVAL_NINTH, ADD}});
    AddUpperRules(rules);
}

} // namespace harmokit
