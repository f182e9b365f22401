#pragma once
// Qv7Select: finds the element of the chord document under a timeline point and marks it. Every
// element below the root is marked when its stored box (its Appearance) contains the point and
// unmarked otherwise, so a click on empty space unmarks everything. The root is never marked.

#include <wx/gdicmn.h>

#include "document/Qv7ElementVisitor.h"

class DocumentQv7Element;
class Qv7Element;

class Qv7Select : public Qv7ElementVisitor {
public:
    Qv7Select();
    ~Qv7Select() override;

    // The element whose box contains (x, y), the last one visited when several do; null when
    // none does.
    Qv7Element* Select(int x, int y);

    void Visit(VerseQv7Element& element) override;
    void Visit(LyricsQv7Element& element) override;
    void Visit(NameQv7Element& element) override;
    void Visit(IdQv7Element& element) override;
    void Visit(TimestampQv7Element& element) override;
    void Visit(ChordQv7Element& element) override;
    void Visit(DocumentQv7Element& element) override;

private:
    void VisitChildren(Qv7Element& element);
    bool Contains(const wxRect& box) const;

    DocumentQv7Element* m_pDocument = nullptr;
    wxPoint m_point = wxDefaultPosition;
    Qv7Element* m_pFound = nullptr;
};
