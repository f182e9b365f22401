#include "document/Qv7Deleter.h"

#include <algorithm>

#include "document/ChordQv7Element.h"
#include "document/DocumentQv7Element.h"
#include "document/LyricsQv7Element.h"

Qv7Deleter::Qv7Deleter() : m_pDocument(DocumentQv7Element::GetInstance()) {}

Qv7Deleter::~Qv7Deleter() = default;

void Qv7Deleter::Delete()
{
    m_claimed.clear();
    // The root is never freed, even when a damaged tree lists it below itself.
    m_claimed.insert(m_pDocument);
    m_pDocument->Accept(*this);
    m_claimed.clear();
}

void Qv7Deleter::Visit(VerseQv7Element&) {}

void Qv7Deleter::Visit(LyricsQv7Element& element) { VisitChildren(element); }

void Qv7Deleter::Visit(NameQv7Element&) {}

void Qv7Deleter::Visit(IdQv7Element&) {}

void Qv7Deleter::Visit(TimestampQv7Element&) {}

void Qv7Deleter::Visit(ChordQv7Element& element) { VisitChildren(element); }

void Qv7Deleter::Visit(DocumentQv7Element& element) { VisitChildren(element); }

void Qv7Deleter::VisitChildren(CompositeQv7Element& element)
{
    // Last sibling first. The slot is dropped by index: a pointer seen before may already be
    // freed, so it must not be touched (the element's Remove would write its parent field).
    for (int index = element.GetChildrenCount() - 1; index >= 0;
         index = std::min(index - 1, element.GetChildrenCount() - 1)) {
        Qv7Element* child = element.GetChild(index);
        element.RemoveChildAt(index);
        if (child == nullptr || !m_claimed.insert(child).second)
            continue;
        child->Accept(*this);
        delete child;
    }
}
