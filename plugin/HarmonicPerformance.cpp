/*
 * Converts between chord events and the process-wide Qv7 document tree. Load and Save both empty
 * that tree through Qv7Deleter first. Load then imports the file and walks its chord elements;
 * Save builds one chord element per chord event and exports the tree. Since one tree serves the
 * whole document, a save writes only what Save added.
 */
#include "plugin/HarmonicPerformance.h"

#include <memory>

#include "chords/core/ChordClass.h"
#include "document/ChordQv7Element.h"
#include "document/DocumentQv7Element.h"
#include "document/IdQv7Element.h"
#include "document/NameQv7Element.h"
#include "document/Qv7ElementList.h"
#include "document/Qv7Deleter.h"
#include "document/TimestampQv7Element.h"
#include "platform/persistence/Qv7Exporter.h"
#include "platform/persistence/Qv7Importer.h"
#include "plugin/ChordEvent.h"

namespace {

const char* const kDocumentVersion = "2.0";

void EmptyDocument()
{
    Qv7Deleter().Delete();
}

} // namespace

HarmonicPerformance::HarmonicPerformance(int ownershipMode) : Performance(ownershipMode)
{
}

int HarmonicPerformance::Load(std::string path)
{
    EmptyDocument();
    // The import result decides only the final return value; the tree is examined whether or not
    // the import succeeded.
    const bool read = Qv7Importer(wxString::FromUTF8(path)).Import();

    DocumentQv7Element* document = DocumentQv7Element::GetInstance();
    // A version mismatch returns before any event is added.
    if (document->GetVersion() != kDocumentVersion)
        return -5;

    for (ChordQv7Element* element : Qv7ListToVector<ChordQv7Element>(document->GetChords()))
    {
        TimestampQv7Element* timestamp = element->GetChordTimestamp();
        if (timestamp == nullptr)
            continue;  // a chord without a time gives no event

        IdQv7Element* idElement = element->GetChordId();
        // A missing id element is treated as id 0.
        const auto id = idElement != nullptr ? static_cast<unsigned>(idElement->GetId()) : 0u;
        std::unique_ptr<harmokit::ChordClass> chord;
        // Id 0 leaves the chord null, which mirrors Save writing id 0 and "None" for an event
        // without a chord.
        if (id != 0)
        {
            chord = std::make_unique<harmokit::ChordClass>(id);
            if (NameQv7Element* name = element->GetChordName())
                chord->SetName(name->GetName().utf8_str().data());
        }
        auto* event = new ChordEvent(timestamp->GetTimestamp(), chord.release());
        // The event is deleted when AddEvent rejects it, or when the performance keeps clones in
        // kOwnClones mode; otherwise the performance keeps this pointer.
        if (!AddEvent(event, -1) || GetOwnershipMode() == kOwnClones)
            delete event;
    }
    // Events taken from the tree stay added even when the import reported failure and 0 is
    // returned.
    return read ? 1 : 0;
}

int HarmonicPerformance::Save(std::string path)
{
    EmptyDocument();
    DocumentQv7Element* document = DocumentQv7Element::GetInstance();
    document->SetVersion(kDocumentVersion);

    for (Event* event : GetEvents())
    {
        auto* chordEvent = dynamic_cast<ChordEvent*>(event);
        // Events of any other type are not saved.
        if (chordEvent == nullptr)
            continue;
        const harmokit::ChordClass* chord = chordEvent->GetChord();

        // Each element gets its id, timestamp and name children in that order, and the document
        // takes the element through Add.
        auto* element = new ChordQv7Element();
        auto* id = new IdQv7Element();
        id->SetId(chord != nullptr ? static_cast<long long>(chord->GetChordId()) : 0LL);
        element->Add(id);
        auto* timestamp = new TimestampQv7Element();
        timestamp->SetTimestamp(chordEvent->GetTimestamp());
        element->Add(timestamp);
        auto* name = new NameQv7Element();
        name->SetName(wxString::FromUTF8(chord != nullptr ? chord->GetName() : std::string("None")));
        element->Add(name);
        document->Add(element);
    }

    return Qv7Exporter(wxString::FromUTF8(path)).Export() ? 1 : 0;
}
