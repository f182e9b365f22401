/*
 * Maps enumeration values to ASCII names through fixed tables indexed by the value, and maps texts
 * back by searching those tables. Writing goes through NameAt, which turns any index outside its
 * table into empty text. Reading goes through FindName, which compares with
 * EqualsIgnoringAsciiCase and takes the first match in table order.
 */
#include "chords/core/NoteNames.h"

#include <cstddef>

namespace harmokit {

namespace {

// Sharp and flat spellings both have entries, so an index here is not a pitch class.
const char* const kToneNames[TONE_COUNT] = {"C",  "C#", "Db", "D",  "D#", "Eb", "E",  "F", "F#",
                                            "Gb", "G",  "G#", "Ab", "A",  "A#", "Bb", "B"};

// Several names appear twice, once in each register. Reading a name finds the lower index, so "5"
// gives 7, not 19.
const char* const kIntervalNames[INTERVAL_COUNT] = {"T",  "b9",  "9",  "3m", "3M",  "4",
                                                    "b5", "5",   "#5", "6",  "7",   "7M",
                                                    "T",  "b9",  "9",  "3m", "3M",  "11",
                                                    "#11", "5",  "b13", "13", "7"};

const char* const kSharpNames[PITCH_COUNT] = {"C",  "C#", "D",  "D#", "E",  "F",
                                              "F#", "G",  "G#", "A",  "A#", "B"};

const char* const kFlatNames[PITCH_COUNT] = {"C",  "Db", "D",  "Eb", "E",  "F",
                                             "Gb", "G",  "Ab", "A",  "Bb", "B"};

char FoldAsciiCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text must match the whole name: a name that ends early or late fails, so "C " differs from
// "C". Only A-Z fold, so the bytes of any other UTF-8 letter must match exactly.
bool EqualsIgnoringAsciiCase(const std::string& text, const char* name)
{
    std::size_t i = 0;
    for (; i < text.size(); ++i)
    {
        if (name[i] == '\0' || FoldAsciiCase(text[i]) != FoldAsciiCase(name[i]))
            return false;
    }
    return name[i] == '\0';
}

// The index of the first name equal to the text, or 31 when none is.
int FindName(const char* const* names, int count, const std::string& text)
{
    for (int i = 0; i < count; ++i)
    {
        if (EqualsIgnoringAsciiCase(text, names[i]))
            return i;
    }
    return 31;
}

std::string NameAt(const char* const* names, int count, int index)
{
    return (index >= 0 && index < count) ? names[index] : "";
}

} // namespace

std::string operator<<(std::string& text, ETone tone)
{
    text = NameAt(kToneNames, TONE_COUNT, tone);
    return text;
}

std::string operator<<(std::string& text, EInterval interval)
{
    text = NameAt(kIntervalNames, INTERVAL_COUNT, interval);
    return text;
}

std::string operator<<(std::string& text, EChromaticInterval pitch)
{
    text = NameAt(kSharpNames, PITCH_COUNT, pitch);
    return text;
}

ETone operator<<(ETone& tone, std::string& text)
{
    tone = static_cast<ETone>(FindName(kToneNames, TONE_COUNT, text));
    return tone;
}

EInterval operator<<(EInterval& interval, std::string& text)
{
    interval = static_cast<EInterval>(FindName(kIntervalNames, INTERVAL_COUNT, text));
    return interval;
}

EChromaticInterval operator<<(EChromaticInterval& pitch, std::string& text)
{
    // Only sharp names are searched, so a flat spelling such as "Ab" finds nothing.
    pitch = static_cast<EChromaticInterval>(FindName(kSharpNames, PITCH_COUNT, text));
    return pitch;
}

std::string ConvertToSharpStr(int note)
{
    // The negative test comes first; a non-negative note is then reduced modulo 12, so 25 is named
    // "C#".
    return note < 0 ? "" : kSharpNames[note % PITCH_COUNT];
}

std::string ConvertToFlatStr(int note)
{
    return note < 0 ? "" : kFlatNames[note % PITCH_COUNT];
}

} // namespace harmokit
