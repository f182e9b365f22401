#pragma once
// Qv7Deleter: frees every element below the document root (the root and its version stay).
// Children go before their parent, the last sibling first. An element listed twice, or under
// two parents, is freed once; an element that lists one of its ancestors does not loop.

#include <unordered_set>

#include "document/Qv7ElementVisitor.h"

class CompositeQv7Element;
class Qv7Element;

class Qv7Deleter : public Qv7ElementVisitor {
public:
    // Bound to DocumentQv7Element::GetInstance().
    Qv7Deleter();
    ~Qv7Deleter() override;

    Qv7Deleter(const Qv7Deleter&) = delete;
    Qv7Deleter& operator=(const Qv7Deleter&) = delete;

    void Delete();

    void Visit(VerseQv7Element& element) override;
    void Visit(LyricsQv7Element& element) override;
    void Visit(NameQv7Element& element) override;
    void Visit(IdQv7Element& element) override;
    void Visit(TimestampQv7Element& element) override;
    void Visit(ChordQv7Element& element) override;
    void Visit(DocumentQv7Element& element) override;

private:
    void VisitChildren(CompositeQv7Element& element);

    DocumentQv7Element* m_pDocument;
    // Every element claimed for freeing during one Delete: guards against double frees.
    std::unordered_set<Qv7Element*> m_claimed;
};
