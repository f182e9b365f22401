// Reading chord names: root, quality, suffix rules, separators and bass.

#include "chords/core/ChordExpert.h"
#include "chords/core/NoteNames.h"

namespace harmokit {

namespace {

// Tried after a blank, in this order, when no suffix rule matches.
const char* const kSeparators[] = {"(", ")", ".", ",", "|", "/", "\\"};

bool HasSeventh(unsigned id)
{
    const bool diminishedSeventh = ChordExpert::HasInterval(id, INTERVAL_MINOR_THIRD) &&
                                   ChordExpert::HasInterval(id, INTERVAL_DIMINISHED_FIFTH) &&
                                   ChordExpert::HasInterval(id, INTERVAL_SIXTH);
    return diminishedSeventh || ChordExpert::HasInterval(id, INTERVAL_MINOR_SEVENTH) ||
           ChordExpert::HasInterval(id, INTERVAL_MAJOR_SEVENTH);
}

// A ninth written after a seventh ("C7(9)", "C7M/9") or after the sixth ("C6/9", "C6(9)")
// is that chord's ninth: neither a suspended second nor a dominant ninth.
bool IsPlainNinth(const std::string& token, unsigned id, const std::string& previousToken)
{
    return (token == "(9)" || token == "9") && (HasSeventh(id) || previousToken == "6");
}

// A bare 13 or 11 right after the root or the quality is a thirteenth or eleventh chord, which
// holds the minor seventh (G13, Cm11); elsewhere ("C(13)", "C7(11)") they add only themselves.
bool IsBareEleventhOrThirteenth(const std::string& token, bool atSuffixStart)
{
    return atSuffixStart && (token == "11" || token == "13");
}

// The signed degrees that may follow another degree, the sign belonging to them.
const char* const kSignedDegrees[] = {"#5", "+5", "b5", "-5", "#9", "b9", "-9", "#11", "+11", "b13", "-13", "#13"};

bool StartsWith(const std::string& name, unsigned position, const char* text)
{
    return name.compare(position, std::char_traits<char>::length(text), text) == 0;
}

// The length of a degree at the position that is to be read alone because the sign after it
// belongs to the next degree ("C9#11" is 9 and #11, "C13b9" 13 and b9, "E7#9" 7 and #9); 0
// when there is none. After 7 only "#" and "+5" count: "7#" and "7+" alone, or before any other
// degree ("C7+9"), stay the major seventh.
unsigned DegreeBeforeSignedDegree(const std::string& name, unsigned position)
{
    if (StartsWith(name, position, "7"))
    {
        for (const char* signedDegree : {"#5", "#9", "#11", "#13", "+5"})
            if (StartsWith(name, position + 1, signedDegree))
                return 1;
        return 0;
    }
    for (const char* degree : {"9", "11", "13"})
    {
        if (!StartsWith(name, position, degree))
            continue;
        const unsigned next = position + static_cast<unsigned>(std::char_traits<char>::length(degree));
        for (const char* signedDegree : kSignedDegrees)
            if (StartsWith(name, next, signedDegree))
                return next - position;
    }
    return 0;
}

// The name as the rules see it at the position: cut after a degree to be read alone.
std::string TextForRules(const std::string& name, unsigned position)
{
    const unsigned degree = DegreeBeforeSignedDegree(name, position);
    return degree == 0 ? name : name.substr(0, position + degree);
}

// A plus sign that no rule reads ("C+", "G+/B"; not "C7+" nor "C+7") is the augmented chord's.
bool IsAugmentedPlusSign(const std::string& name, unsigned position)
{
    return name.compare(position, 1, "+") == 0 && (position + 1 == name.size() || name[position + 1] == '/');
}

bool IsDiminishedRule(const ChordRule& rule)
{
    for (const ChordRuleAction& action : rule.actions)
        if (action.interval == INTERVAL_SIXTH && action.present)
            return true;
    return false;
}

} // namespace

bool ChordExpert::ReadToken(const std::string& text, unsigned& position, const std::string& token,
                            bool consume)
{
    if (position > text.size() || text.compare(position, token.size(), token) != 0)
        return false;
    if (consume)
        position += static_cast<unsigned>(token.size());
    return true;
}

const ChordRule* ChordExpert::FindRule(const std::vector<ChordRule>& rules, const std::string& name,
                                       unsigned position, const std::string*& token)
{
    for (const ChordRule& rule : rules)
    {
        for (const std::string& candidate : rule.tokens)
        {
            if (ReadToken(name, position, candidate, false))
            {
                token = &candidate;
                return &rule;
            }
        }
    }
    return nullptr;
}

// A plain "7" stands at the position: not the start of a major seventh's token.
bool ChordExpert::IsMinorSeventhAt(const std::vector<ChordRule>& rules, const std::string& name,
                                   unsigned position)
{
    const std::string* token = nullptr;
    return FindRule(rules, TextForRules(name, position), position, token) != nullptr && *token == "7";
}

bool ChordExpert::ApplyFirstMatchingRule(const std::vector<ChordRule>& rules, const std::string& name,
                                         unsigned& position, unsigned& id, SuffixContext& context)
{
    const std::string* matched = nullptr;
    const ChordRule* rule = FindRule(rules, TextForRules(name, position), position, matched);
    if (rule == nullptr)
        return false;
    std::string token = *matched;
    if (IsPlainNinth(token, id, context.previousToken))
    {
        SetInterval(id, INTERVAL_NINTH, true);
    }
    else
    {
        for (const ChordRuleAction& action : rule->actions)
            SetInterval(id, action.interval, action.present);
    }
    if (IsBareEleventhOrThirteenth(token, context.atSuffixStart))
        SetInterval(id, INTERVAL_MINOR_SEVENTH, true);
    // The 7 of "º7", "°7" and "o7" is the diminished seventh the sign already holds.
    if (IsDiminishedRule(*rule) && IsMinorSeventhAt(rules, name, position + token.size()))
        token += "7";
    position += static_cast<unsigned>(token.size());
    context.previousToken = token;
    context.atSuffixStart = false;
    return true;
}

unsigned ChordExpert::GetChordId(std::string name)
{
    unsigned id = 0;
    const unsigned rootLength = (name.size() >= 2 && (name[1] == '#' || name[1] == 'b')) ? 2 : 1;
    SetBass(id, TONE_NONE);

    std::string rootText = name.substr(0, rootLength);
    ETone root = TONE_NONE;
    if ((root << rootText) == TONE_NONE)
        return 0;
    SetRoot(id, root);
    SetInterval(id, INTERVAL_MAJOR_THIRD, true);
    SetInterval(id, INTERVAL_FIFTH, true);
    if (name.size() <= rootLength)
        return id;

    // The quality: "maj" stays in the text, so that "maj7" reaches the suffix rules.
    unsigned position = rootLength;
    bool minor = false;
    if (ReadToken(name, position, "min", true))
        minor = true;
    else if (ReadToken(name, position, "major", true) || ReadToken(name, position, "maj", false))
        minor = false;
    else if (ReadToken(name, position, "m", true))
        minor = true;
    if (minor)
    {
        SetInterval(id, INTERVAL_MAJOR_THIRD, false);
        SetInterval(id, INTERVAL_MINOR_THIRD, true);
    }

    const std::vector<ChordRule>& rules = IsBrazilianLanguage() ? m_brazilianRules : m_internationalRules;
    SuffixContext context;
    while (position < name.size())
    {
        if (ApplyFirstMatchingRule(rules, name, position, id, context))
            continue;
        context.atSuffixStart = false;
        if (IsAugmentedPlusSign(name, position))
        {
            SetInterval(id, INTERVAL_FIFTH, false);
            SetInterval(id, INTERVAL_AUGMENTED_FIFTH, true);
            ++position;
            continue;
        }
        if (ReadToken(name, position, " ", true))
            continue;

        bool separated = false;
        for (const char* separator : kSeparators)
        {
            if (ReadToken(name, position, separator, true))
            {
                separated = true;
                break;
            }
        }
        if (!separated)
            return 0;

        // A bass is the whole rest of the name after a separator ("C/E"); anything else
        // goes on as suffixes ("C/9").
        std::string rest = name.substr(position);
        ETone bass = TONE_NONE;
        if ((bass << rest) != TONE_NONE)
        {
            SetBass(id, bass);
            break;
        }
    }
    return id;
}

bool ChordExpert::IsValidChordName(std::string name)
{
    return GetChordId(name) != 0;
}

} // namespace harmokit
