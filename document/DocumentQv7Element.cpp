/*
 * Holds the process-wide root as a singleton created on first use and answers document-level
 * queries over its direct children. Chords and the lyrics block are matched by exact run-time
 * class, and GetLyrics creates the block on demand. GetChords sorts a copy of the chord pointers
 * and leaves the child order as inserted. GetMaxTimestamp scans the chords and the verses inside
 * each lyrics block.
 */
#include "document/DocumentQv7Element.h"

#include <algorithm>
#include <typeinfo>

#include "document/ChordQv7Element.h"
#include "document/ElementsOfClass.h"
#include "document/LyricsQv7Element.h"
#include "document/Qv7ElementVisitor.h"
#include "document/TimestampQv7Element.h"
#include "document/UtilEditor.h"
#include "document/VerseQv7Element.h"

DocumentQv7Element* DocumentQv7Element::m_spInstance = nullptr;

DocumentQv7Element* DocumentQv7Element::GetInstance()
{
    if (m_spInstance == nullptr)
        m_spInstance = new DocumentQv7Element();
    return m_spInstance;
}

DocumentQv7Element::DocumentQv7Element() : m_version("0.0") {}

DocumentQv7Element::~DocumentQv7Element() = default;

wxString DocumentQv7Element::GetVersion() const { return m_version; }

void DocumentQv7Element::SetVersion(const wxString& version) { m_version = version; }

LyricsQv7Element* DocumentQv7Element::GetLyrics()
{
    // Looking for an existing block first keeps a single lyrics block however often this is
    // called. A new block goes to the end of the children, after any chords already added.
    LyricsQv7Element* lyrics = FirstChildOfClass<LyricsQv7Element>(*this);
    if (lyrics == nullptr) {
        lyrics = new LyricsQv7Element();
        Add(lyrics);
    }
    return lyrics;
}

wxList DocumentQv7Element::GetChords() const
{
    return SortedChildrenOfClass<ChordQv7Element>(*this, &UtilEditor::CompareChords);
}

namespace {
int ChordTime(const ChordQv7Element& chord)
{
    const TimestampQv7Element* timestamp = chord.GetChordTimestamp();
    // The unsigned stored time is read as a signed int, so 0x80000000 counts as INT_MIN and never
    // beats 0.
    return timestamp == nullptr ? 0 : static_cast<int>(timestamp->GetTimestamp());
}
}

int DocumentQv7Element::GetMaxTimestamp() const
{
    // Starting at 0 keeps an empty document at 0 and stops a negative time from ever winning.
    int latest = 0;
    for (int i = 0; i < GetChildrenCount(); ++i) {
        Qv7Element* child = GetChild(i);
        if (child == nullptr)
            continue;
        if (typeid(*child) == typeid(ChordQv7Element)) {
            latest = std::max(latest, ChordTime(*static_cast<ChordQv7Element*>(child)));
        } else if (typeid(*child) == typeid(LyricsQv7Element)) {
            // Only verses directly under a lyrics block count; any other element there fails the
            // dynamic_cast and is skipped.
            for (int j = 0; j < child->GetChildrenCount(); ++j) {
                auto* verse = dynamic_cast<VerseQv7Element*>(child->GetChild(j));
                if (verse != nullptr)
                    latest = std::max(latest, verse->GetTimestamp());
            }
        }
    }
    return latest;
}

void DocumentQv7Element::Accept(Qv7ElementVisitor& visitor) { visitor.Visit(*this); }
