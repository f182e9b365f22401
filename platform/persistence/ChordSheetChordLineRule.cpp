#include "platform/persistence/ChordSheetChordLineRule.h"

#include <vector>

namespace persistence {

namespace {

const char* const MarkerWords[] = {"tom", "tone", "intro", "ref", "repeat", "repet",
                                   "2x",  "3x",   "4x",    "5x",  "6x"};

const char* const RootNames[] = {"C", "C#", "Db", "D", "D#", "Eb", "E",  "F", "F#",
                                 "Gb", "G", "G#", "Ab", "A", "A#", "Bb", "B"};

// Suffix tokens in the order tried; a longer token stands ahead of each of its prefixes.
const char* const SuffixTokens[] = {
    "4", "add4", "sus9", "sus2", "sus4", "sus", "b5", "5b", "-5", "5-", "omitt5",
    "+5", "5+", "5#", "#5", "aug5", "5aug", "aug", "5", "6",
    "7M", "M7", "7+", "+7", "7#", "#7", "7maj", "maj7", "7", "dom7",
    "b9", "9b", "-9", "9-", "#9", "9#", "M9", "9M", "9", "add9", "2",
    "11#", "#11", "11+", "+11", "11", "13b", "b13", "13-", "-13", "13",
    "dim7", "dim", "o", "\xC2\xBA", "\xC2\xB0", "half-dim", "\xC3\xB8"};

const char* const Separators[] = {"(", ")", ".", ",", "|", "/", "\\"};

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(const std::string& a, const char* b)
{
    std::string::size_type i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return i == a.size() && b[i] == '\0';
}

bool IsRootName(const std::string& text)
{
    for (const char* root : RootNames) {
        if (EqualsIgnoringCase(text, root))
            return true;
    }
    return false;
}

bool StartsWith(const std::string& text, std::string::size_type position, const std::string& token)
{
    return text.compare(position, token.size(), token) == 0;
}

// The first count UTF-8 characters of text.
std::string FirstCharacters(const std::string& text, std::size_t count)
{
    std::string::size_type end = 0;
    for (std::size_t seen = 0; end < text.size() && seen < count; ++seen) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return text.substr(0, end);
}

bool HoldsMarkerWord(const std::string& token)
{
    std::string lowered = FirstCharacters(token, 16);
    for (char& c : lowered)
        c = LowerAscii(c);
    for (const char* marker : MarkerWords) {
        if (lowered.find(marker) != std::string::npos)
            return true;
    }
    return false;
}

bool HoldsLetter(const std::string& token)
{
    for (char c : token) {
        if (IsAsciiLetter(c))
            return true;
    }
    return false;
}

std::vector<std::string> Tokens(const std::string& line)
{
    std::vector<std::string> tokens;
    std::string current;
    for (char c : line) {
        if (c == ' ' || c == '[' || c == ']' || c == '\n' || c == '\r' || c == '\t') {
            if (!current.empty())
                tokens.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        tokens.push_back(current);
    return tokens;
}

}

bool ChordSheetChordLineRule::IsChordName(const std::string& token)
{
    std::string::size_type rootLength =
        token.size() >= 2 && (token[1] == '#' || token[1] == 'b') ? 2 : 1;
    if (token.empty() || !IsRootName(token.substr(0, rootLength)))
        return false;
    std::string::size_type position = rootLength;
    if (position < token.size() && !StartsWith(token, position, "maj")) {
        if (StartsWith(token, position, "min"))
            position += 3;
        else if (StartsWith(token, position, "m"))
            position += 1;
    }
    while (position < token.size()) {
        bool matched = false;
        for (const char* suffix : SuffixTokens) {
            if (StartsWith(token, position, suffix)) {
                position += std::string(suffix).size();
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        for (const char* separator : Separators) {
            if (StartsWith(token, position, separator)) {
                position += 1;
                matched = true;
                break;
            }
        }
        if (!matched)
            return false;
        // After a separator, a rest that is exactly one note name is the bass.
        if (IsRootName(token.substr(position)))
            return true;
    }
    return true;
}

bool ChordSheetChordLineRule::IsChordLine(const std::string& line)
{
    for (const std::string& token : Tokens(line)) {
        if (HoldsMarkerWord(token) || !HoldsLetter(token))
            continue;
        if (!IsChordName(token))
            return false;
    }
    return true;
}

}
