// Chord documents (".qv7"): read into the document tree, then used as the plug-in uses them
// (each stored id and name becomes a chord) and written out as the chord sheet for printing.

#include "chords/core/ChordClass.h"
#include "document/ChordQv7Element.h"
#include "document/DocumentQv7Element.h"
#include "document/IdQv7Element.h"
#include "document/NameQv7Element.h"
#include "document/Qv7Deleter.h"
#include "document/Qv7ElementList.h"
#include "fuzz/FuzzSupport.h"
#include "platform/persistence/LyrabookExporter.h"
#include "platform/persistence/Qv7Importer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::WriteScratchFile("song.qv7", data, size);
    DocumentQv7Element* document = DocumentQv7Element::GetInstance();
    if (Qv7Importer(wxString::FromUTF8(path.c_str())).Import()) {
        document->GetMaxTimestamp();
        for (ChordQv7Element* element : Qv7ListToVector<ChordQv7Element>(document->GetChords())) {
            const IdQv7Element* id = element->GetChordId();
            harmokit::ChordClass chord(static_cast<unsigned>(id ? id->GetId() : 0));
            if (const NameQv7Element* name = element->GetChordName())
                chord.SetName(name->GetName().utf8_str().data());
            chord.GetName();
        }
        LyrabookExporter().BuildPrintTempFile(wxString::FromUTF8((fuzz::ScratchFolder() + "print.txt").c_str()));
    }
    Qv7Deleter().Delete();
    return 0;
}
