#pragma once
// Qv7Erase: takes every marked element (Appearance::IsSelected) out of the chord document. An
// erased element is only unlinked from its parent, never freed: the canvas and earlier commands
// may still point to it.

#include "document/Qv7ElementVisitor.h"

class DocumentQv7Element;
class Qv7Element;

class Qv7Erase : public Qv7ElementVisitor {
public:
    Qv7Erase();
    ~Qv7Erase() override;

    // True when this visitor has taken at least one element out so far.
    bool Erase();

    void Visit(VerseQv7Element& element) override;
    void Visit(LyricsQv7Element& element) override;
    void Visit(NameQv7Element& element) override;
    void Visit(IdQv7Element& element) override;
    void Visit(TimestampQv7Element& element) override;
    void Visit(ChordQv7Element& element) override;
    void Visit(DocumentQv7Element& element) override;

private:
    // Children first, then the element itself when it is marked.
    void VisitChildren(Qv7Element& element);

    DocumentQv7Element* m_pDocument = nullptr;
    bool m_erased = false;
};
