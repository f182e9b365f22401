#pragma once
// VelorinEditorCommand: every change the timeline makes to the chord document. The canvas creates
// one, gives it the point and the element it concerns and submits it to the document's command
// processor, which runs it at once and owns it from then on. No edit can be undone.
//
// Kinds: Select marks and finds the element under the point; Chord asks for a chord name and adds
// a chord or renames the element; Erase takes every marked element out; Move moves the element to
// the time of the point; Verse asks for a verse text and adds a verse or replaces the element.
// Given an element, Chord and Verse always edit it in place; without one they add at the point.
// A chord name or verse mark may not overlap another one of the same parent: a new or renamed
// element that would is taken out again with a message, a move that would is undone silently.
//
// Points are logical timeline pixels (see AudioDocument); the document and the dialogs are
// reached through EditingHost.

#include <cstdint>
#include <memory>

#include <wx/cmdproc.h>
#include <wx/gdicmn.h>

class Qv7Element;
class Qv7Erase;
class Qv7Select;

class VelorinEditorCommand : public wxCommand {
public:
    enum Kind : std::int32_t { Select = 0, Chord = 1, Erase = 2, Move = 3, Verse = 4 };

    explicit VelorinEditorCommand(int kind);
    ~VelorinEditorCommand() override;

    VelorinEditorCommand(const VelorinEditorCommand&) = delete;
    VelorinEditorCommand& operator=(const VelorinEditorCommand&) = delete;

    void SetPoint(int x, int y) { m_point = wxPoint(x, y); }
    void SetElement(Qv7Element* element) { m_pElement = element; }
    // The element concerned; after a Select, the element found or null.
    Qv7Element* GetElement() const { return m_pElement; }
    int GetKind() const { return m_kind; }

    // Runs the command; always true.
    bool Do() override;
    // Edits cannot be undone: does nothing and returns false.
    bool Undo() override;

    // Adds element to parent unless its label would overlap a sibling's: then it is taken out
    // again, the document's modified flag is put back as it was and the collision message is
    // shown. True when the element was kept.
    bool InsertElement(Qv7Element* element, Qv7Element* parent);
    // Puts newElement in oldElement's place among parent's children unless its label would
    // overlap a sibling's: then oldElement goes back, with the flag and message as above. True
    // when newElement was kept; oldElement is only unlinked, never freed.
    bool ReplaceElement(Qv7Element* oldElement, Qv7Element* newElement, Qv7Element* parent);

private:
    void DoSelect();
    void DoChord();
    void DoErase();
    void DoMove();
    void DoVerse();
    void RefuseCollision(bool wasModified);

    const std::int32_t m_kind;
    std::unique_ptr<Qv7Select> m_selectVisitor;
    std::unique_ptr<Qv7Erase> m_eraseVisitor;
    wxPoint m_point = wxPoint(-1, -1);
    Qv7Element* m_pElement = nullptr;
};
