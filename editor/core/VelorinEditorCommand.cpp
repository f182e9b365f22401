#include "editor/core/VelorinEditorCommand.h"

#include <climits>

#include <wx/defs.h>
#include <wx/docview.h>

#include "document/Qv7.h"
#include "editor/core/AudioDocument.h"
#include "editor/core/AudioPlayer.h"
#include "editor/core/EditingHost.h"
#include "editor/core/Qv7Erase.h"
#include "editor/core/Qv7Select.h"
#include "language/Lexicant.h"
#include "platform/win/MessageBox.h"

namespace {

bool IsDocumentModified() {
    wxDocument* document = EditingHost::Get()->GetDocument();
    return document != nullptr && document->IsModified();
}

void ModifyDocument(bool modified) {
    if (wxDocument* document = EditingHost::Get()->GetDocument()) document->Modify(modified);
}

// Frees an element that never made it into the document (a refused or unused dialog result),
// with its own children; nothing else points to it.
void FreeDetached(Qv7Element* element) {
    if (element == nullptr) return;
    Qv7Deleter deleter;
    element->Accept(deleter);
    delete element;
}

// The time under a timeline pixel at the current zoom, truncated toward zero.
int PixelToMs(int x) {
    const float ms = static_cast<float>(x) / AudioPlayer::GetInstance()->PixelsPerMs();
    if (!(ms < static_cast<float>(INT_MAX))) return INT_MAX;
    if (ms <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(ms);
}

} // namespace

VelorinEditorCommand::VelorinEditorCommand(int kind)
    : wxCommand(false, wxEmptyString),
      m_kind(kind),
      m_selectVisitor(std::make_unique<Qv7Select>()),
      m_eraseVisitor(std::make_unique<Qv7Erase>()) {}

VelorinEditorCommand::~VelorinEditorCommand() = default;

bool VelorinEditorCommand::Do() {
    switch (m_kind) {
    case Select: DoSelect(); break;
    case Chord: DoChord(); break;
    case Erase: DoErase(); break;
    case Move: DoMove(); break;
    case Verse: DoVerse(); break;
    default: break;
    }
    return true;
}

bool VelorinEditorCommand::Undo() {
    return false;
}

void VelorinEditorCommand::DoSelect() {
    m_pElement = m_selectVisitor->Select(m_point.x, m_point.y);
}

void VelorinEditorCommand::DoChord() {
    auto* oldChord = dynamic_cast<ChordQv7Element*>(m_pElement);
    wxString name;
    if (oldChord != nullptr && oldChord->GetChordName() != nullptr) name = oldChord->GetChordName()->GetName();

    ChordQv7Element* chord = nullptr;
    const int result = EditingHost::Get()->ShowChordDialog(name, m_point.x, chord);
    if (result != wxID_OK || chord == nullptr) {
        FreeDetached(chord);
        return;
    }

    DocumentQv7Element* root = DocumentQv7Element::GetInstance();
    // An existing chord is renamed in place whatever its name: the point may be the popup's
    // (-1, -1), which is no time to add a chord at.
    if (oldChord == nullptr) {
        // InsertElement marks the document itself, and puts the flag back when it refuses.
        if (!InsertElement(chord, root)) FreeDetached(chord);
        return;
    }
    // The new name takes the old chord's time and its place among the root's children.
    TimestampQv7Element* newTime = chord->GetChordTimestamp();
    const TimestampQv7Element* oldTime = oldChord->GetChordTimestamp();
    if (newTime != nullptr && oldTime != nullptr) newTime->SetTimestamp(oldTime->GetTimestamp());
    if (!ReplaceElement(oldChord, chord, root)) FreeDetached(chord);
}

void VelorinEditorCommand::DoErase() {
    if (m_eraseVisitor->Erase()) ModifyDocument(true);
}

void VelorinEditorCommand::DoMove() {
    if (m_pElement == nullptr) return;
    ModifyDocument(true);
    const int ms = PixelToMs(m_point.x);
    // A box of no width makes the overlap test measure the element at its new time.
    m_pElement->GetAppearance()->SetBoundingBox(wxRect(-1, -1, -1, -1));
    AudioDocument* picture = AudioDocument::GetInstance();

    bool undone = false;
    if (auto* chord = dynamic_cast<ChordQv7Element*>(m_pElement)) {
        if (TimestampQv7Element* time = chord->GetChordTimestamp()) {
            const unsigned int old = time->GetTimestamp();
            time->SetTimestamp(static_cast<unsigned int>(ms));
            if (picture->Overlaps(chord)) {
                time->SetTimestamp(old);
                undone = true;
            }
        }
    } else if (auto* verse = dynamic_cast<VerseQv7Element*>(m_pElement)) {
        const int old = verse->GetTimestamp();
        verse->SetTimestamp(ms);
        if (picture->Overlaps(verse)) {
            verse->SetTimestamp(old);
            undone = true;
        }
    }
    // The stored box is the hit area until the next paint: it must show where the element is.
    if (undone) picture->ComputeBoundingBox(m_pElement);
}

void VelorinEditorCommand::DoVerse() {
    auto* oldVerse = dynamic_cast<VerseQv7Element*>(m_pElement);
    const wxString text = oldVerse != nullptr ? oldVerse->GetText() : wxString();

    VerseQv7Element* verse = nullptr;
    const int result = EditingHost::Get()->ShowVerseDialog(text, m_point.x, verse);
    if (result != wxID_OK) {
        FreeDetached(verse);
        return;
    }

    LyricsQv7Element* lyrics = DocumentQv7Element::GetInstance()->GetLyrics();
    if (verse == nullptr) return;
    // An existing verse is edited in place, even one without text (see DoChord).
    if (oldVerse == nullptr) {
        if (!InsertElement(verse, lyrics)) FreeDetached(verse);
        return;
    }
    verse->SetTimestamp(oldVerse->GetTimestamp());
    // A verse mark keeps its size whatever the text: the replacement cannot collide.
    ModifyDocument(true);
    lyrics->ReplaceElement(oldVerse, verse);
}

bool VelorinEditorCommand::InsertElement(Qv7Element* element, Qv7Element* parent) {
    if (element == nullptr || parent == nullptr) return false;
    const bool wasModified = IsDocumentModified();
    ModifyDocument(true);
    parent->Add(element);
    if (!AudioDocument::GetInstance()->Overlaps(element)) return true;

    parent->Remove(element);
    RefuseCollision(wasModified);
    return false;
}

bool VelorinEditorCommand::ReplaceElement(Qv7Element* oldElement, Qv7Element* newElement, Qv7Element* parent) {
    const bool wasModified = IsDocumentModified();
    ModifyDocument(true);
    parent->ReplaceElement(oldElement, newElement);
    // A longer name may run into the next label: measured afresh at the old one's place.
    newElement->GetAppearance()->SetBoundingBox(wxRect(-1, -1, -1, -1));
    if (!AudioDocument::GetInstance()->Overlaps(newElement)) return true;

    parent->ReplaceElement(newElement, oldElement);
    RefuseCollision(wasModified);
    return false;
}

void VelorinEditorCommand::RefuseCollision(bool wasModified) {
    if (!wasModified) ModifyDocument(false);
    Lexicant* texts = Lexicant::GetInstance();
    win::ShowMessageBox(texts->GetText("EditInformation", "collisionInsert"),
                        texts->GetText("VelorinEditor", "Title"), win::MB_OK);
}
