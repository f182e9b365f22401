#include "platform/persistence/LyrabookExporter.h"

#include <string>
#include <typeinfo>
#include <vector>

#include "document/Qv7.h"
#include "platform/persistence/AtomicFile.h"
#include "platform/persistence/ChordSheetChordLineRule.h"
#include "platform/persistence/ChordSheetLayout.h"

namespace persistence {
namespace {

std::string Utf8(const wxString& text)
{
    wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The name as the chord-sheet program must read it, or empty when it cannot. The chord
// engine's international names write the major seventh "Maj7", which the program does not
// read; "7M" means the same to it in both of its grammars.
std::string PrintableChordName(const ChordQv7Element& chord)
{
    const IdQv7Element* id = chord.GetChordId();
    const NameQv7Element* nameLeaf = chord.GetChordName();
    if ((id != nullptr && id->GetId() == 0) || nameLeaf == nullptr)
        return std::string();
    std::string name = Utf8(nameLeaf->GetName());
    if (!ChordSheetChordLineRule::IsChordName(name))
        ReplaceAll(name, "Maj7", "7M");
    return ChordSheetChordLineRule::IsChordName(name) ? name : std::string();
}

std::vector<SheetChord> PrintableChords(const DocumentQv7Element& document)
{
    std::vector<SheetChord> chords;
    for (ChordQv7Element* chord : Qv7ListToVector<ChordQv7Element>(document.GetChords())) {
        std::string name = PrintableChordName(*chord);
        if (name.empty())
            continue;
        const TimestampQv7Element* timestamp = chord->GetChordTimestamp();
        // Ordered as the document sorts them: the stored unsigned time read as signed.
        int time = timestamp == nullptr ? 0 : static_cast<int>(timestamp->GetTimestamp());
        chords.push_back({time, name});
    }
    return chords;
}

// The verses of the first lyrics block, without creating one (printing changes nothing).
std::vector<SheetVerse> PrintableVerses(const DocumentQv7Element& document)
{
    std::vector<SheetVerse> verses;
    for (int i = 0; i < document.GetChildrenCount(); ++i) {
        Qv7Element* child = document.GetChild(i);
        if (child == nullptr || typeid(*child) != typeid(LyricsQv7Element))
            continue;
        auto* lyrics = static_cast<LyricsQv7Element*>(child);
        for (VerseQv7Element* verse : Qv7ListToVector<VerseQv7Element>(lyrics->GetVerses()))
            verses.push_back({verse->GetTimestamp(), Utf8(verse->GetText())});
        break;
    }
    return verses;
}

}
}

LyrabookExporter::LyrabookExporter() = default;

LyrabookExporter::~LyrabookExporter() = default;

bool LyrabookExporter::BuildPrintTempFile(const wxString& file)
{
    using namespace persistence;
    try {
        const DocumentQv7Element& document = *DocumentQv7Element::GetInstance();
        std::string sheet =
            ChordSheetLayout::Build(PrintableChords(document), PrintableVerses(document));
        return WriteFileAtomically(Utf8(file), sheet);
    } catch (...) {
        // Out of memory while laying the sheet out: nothing was written.
        return false;
    }
}
