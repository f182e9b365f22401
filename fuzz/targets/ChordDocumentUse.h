#pragma once
// What both chord-document targets do with a file: read it into the document tree, use it as
// the plug-in does (each stored id and name becomes a chord) and write it out as the chord
// sheet for printing. Besides the sanitizers it fails on a document whose texts hold more
// bytes than its file (a text blown up while it was read).

#include <string>

#include "chords/core/ChordClass.h"
#include "document/Qv7.h"
#include "fuzz/FuzzSupport.h"
#include "platform/persistence/LyrabookExporter.h"
#include "platform/persistence/Qv7Importer.h"

namespace fuzz {

inline void UseChordDocument(const std::string& path, std::size_t fileBytes)
{
    DocumentQv7Element* document = DocumentQv7Element::GetInstance();
    if (Qv7Importer(wxString::FromUTF8(path.c_str())).Import()) {
        document->GetMaxTimestamp();
        std::size_t textBytes = 0;
        for (ChordQv7Element* element : Qv7ListToVector<ChordQv7Element>(document->GetChords())) {
            const IdQv7Element* id = element->GetChordId();
            harmokit::ChordClass chord(static_cast<unsigned>(id ? id->GetId() : 0));
            if (const NameQv7Element* name = element->GetChordName()) {
                const std::string utf8(name->GetName().utf8_str());
                textBytes += utf8.size();
                chord.SetName(utf8.c_str());
            }
            chord.GetName();
        }
        for (VerseQv7Element* verse : Qv7ListToVector<VerseQv7Element>(document->GetLyrics()->GetVerses()))
            textBytes += std::string(verse->GetText().utf8_str()).size();
        if (textBytes > fileBytes)
            Fail("texts of " + std::to_string(textBytes) + " bytes read from a file of " +
                 std::to_string(fileBytes));
        LyrabookExporter().BuildPrintTempFile(wxString::FromUTF8((ScratchFolder() + "print.txt").c_str()));
    }
    Qv7Deleter().Delete();
}

} // namespace fuzz
