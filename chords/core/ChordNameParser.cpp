// Reading chord names: root, quality, suffix rules, separators and bass.

#include "chords/core/ChordExpert.h"
#include "chords/core/NoteNames.h"

namespace harmokit {

namespace {

// Tried after a blank, in this order, when no suffix rule matches.
const char* const kSeparators[] = {"(", ")", ".", ",", "|", "/", "\\"};

// "(9)" after a seventh is the ninth of that seventh chord ("C7(9)" reads as "C7 9"),
// not a suspended second.
bool IsNinthOfSeventhChord(const std::string& token, unsigned id)
{
    return token == "(9)" && (ChordExpert::HasInterval(id, INTERVAL_MINOR_SEVENTH) ||
                              ChordExpert::HasInterval(id, INTERVAL_MAJOR_SEVENTH));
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

bool ChordExpert::ApplyFirstMatchingRule(const std::vector<ChordRule>& rules, const std::string& name,
                                         unsigned& position, unsigned& id)
{
    for (const ChordRule& rule : rules)
    {
        for (const std::string& token : rule.tokens)
        {
            if (!ReadToken(name, position, token, true))
                continue;
            if (IsNinthOfSeventhChord(token, id))
            {
                SetInterval(id, INTERVAL_NINTH, true);
                return true;
            }
            for (const ChordRuleAction& action : rule.actions)
                SetInterval(id, action.interval, action.present);
            return true;
        }
    }
    return false;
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
    while (position < name.size())
    {
        if (ApplyFirstMatchingRule(rules, name, position, id))
            continue;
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
