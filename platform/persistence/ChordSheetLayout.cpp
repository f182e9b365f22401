/*
 * Turns timed chords and verses into chord-sheet text. Chords before the first verse come first.
 * Each verse line follows a line holding the chords timed in that line's share of the verse, and
 * leftover chords close the sheet. A verse's time span is divided among its lines in proportion to
 * their character counts. A chord's column is its time within the line, scaled to the line's
 * width. One iterator walks the chords forward only, so each chord lands on the first line whose
 * end lies after its time.
 */
#include "platform/persistence/ChordSheetLayout.h"

#include <algorithm>

namespace persistence {

namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). The three-byte "né" counts 2.
std::size_t CharacterCount(const std::string& text)
{
    std::size_t count = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

// Lays names out on one line: each at its wished column or, when that would touch the name
// before it, one blank after that name.
class ChordLine {
public:
    void Place(std::size_t column, const std::string& name)
    {
        // m_width counts characters, not bytes, so the padding works in columns. For example, with
        // "Em" placed at 0 (width 2), a name wished at column 1 starts at 3.
        std::size_t start = m_text.empty() ? column : std::max(column, m_width + 1);
        m_text.append(start - m_width, ' ');
        m_text += name;
        m_width = start + CharacterCount(name);
    }
    bool empty() const { return m_text.empty(); }
    std::size_t width() const { return m_width; }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
    std::size_t m_width = 0;
};

std::vector<std::string> SplitLines(const std::string& text)
{
    // A verse may hold a million line breaks: room for every line at once, not by growing.
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(std::count_if(text.begin(), text.end(),
                                                         [](char c) { return c == '\r' || c == '\n'; })) + 1);
    // The list starts with one empty line. Text without breaks gives one line, "a\r\nb" gives two,
    // and a trailing break adds an empty last line.
    lines.emplace_back();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.emplace_back();
        } else {
            // Tabs would put the chords above the wrong syllables in a sheet's columns.
            lines.back() += c == '\t' ? ' ' : c;
        }
    }
    return lines;
}

// Writes the chords [first, last) as chord lines of at most ChordLineWidth characters.
void AppendChordLines(std::vector<SheetChord>::const_iterator first,
                      std::vector<SheetChord>::const_iterator last, std::string& sheet)
{
    ChordLine line;
    for (auto chord = first; chord != last; ++chord) {
        // Names are spaced two blanks apart, and a new line starts before a name that would pass
        // ChordLineWidth. A single name longer than the limit still stands alone on its line.
        if (!line.empty() &&
            line.width() + 2 + CharacterCount(chord->name) > ChordSheetLayout::ChordLineWidth) {
            sheet += line.text() + "\n";
            line = ChordLine();
        }
        line.Place(line.empty() ? 0 : line.width() + 2, chord->name);
    }
    if (!line.empty())
        sheet += line.text() + "\n";
}

// Writes one verse spanning [start, end): its lines, each under the chords of its share.
void AppendVerse(const SheetVerse& verse, long long start, long long end,
                 std::vector<SheetChord>::const_iterator& chord,
                 std::vector<SheetChord>::const_iterator lastChord, std::string& sheet)
{
    std::vector<std::string> lines = SplitLines(verse.text);
    std::vector<std::size_t> widths;
    std::size_t total = 0;
    for (const std::string& text : lines) {
        // Each line counts as at least 1 wide, so empty lines get some time and total is never
        // zero.
        widths.push_back(std::max<std::size_t>(CharacterCount(text), 1));
        total += widths.back();
    }
    long long span = end - start;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        long long lineStart = start + span * static_cast<long long>(offset) / total;
        offset += widths[i];
        long long lineEnd = i + 1 == lines.size() ? end : start + span * static_cast<long long>(offset) / total;
        ChordLine chordLine;
        for (; chord != lastChord && chord->time < lineEnd; ++chord) {
            // A chord timed before the line clamps to column 0, and lineSpan of at least 1 avoids
            // dividing by zero. A chord at 50 in 0 to 75 with width 30 lands at column 50·30/75 =
            // 20.
            long long into = std::max(chord->time - lineStart, 0LL);
            long long lineSpan = std::max(lineEnd - lineStart, 1LL);
            chordLine.Place(static_cast<std::size_t>(into * static_cast<long long>(widths[i]) / lineSpan),
                            chord->name);
        }
        if (!chordLine.empty())
            sheet += chordLine.text() + "\n";
        sheet += lines[i] + "\n";
    }
}

}

std::string ChordSheetLayout::Build(const std::vector<SheetChord>& chords,
                                    const std::vector<SheetVerse>& verses)
{
    std::string sheet;
    auto chord = chords.begin();
    if (verses.empty()) {
        AppendChordLines(chord, chords.end(), sheet);
        return sheet;
    }

    auto beforeVerses = std::find_if(chord, chords.end(), [&](const SheetChord& c) {
        return c.time >= verses.front().time;
    });
    AppendChordLines(chord, beforeVerses, sheet);
    chord = beforeVerses;

    // A verse ends where the next begins. The last verse takes the longest earlier span, or ends
    // one past the later of its start and the last chord when no positive span exists.
    long long longestSpan = 0;
    for (std::size_t i = 0; i < verses.size(); ++i) {
        long long start = verses[i].time;
        long long end;
        if (i + 1 < verses.size()) {
            end = verses[i + 1].time;
            longestSpan = std::max(longestSpan, end - start);
        } else if (longestSpan > 0) {
            end = start + longestSpan;
        } else {
            end = chords.empty() ? start + 1 : std::max(start, chords.back().time) + 1;
        }
        AppendVerse(verses[i], start, end, chord, chords.end(), sheet);
    }
    // Chords at or after the last verse's end follow as plain chord lines.
    AppendChordLines(chord, chords.end(), sheet);
    return sheet;
}

}
