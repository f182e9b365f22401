#include "editor/core/Qv7Erase.h"

#include "document/Qv7.h"

Qv7Erase::Qv7Erase() = default;

Qv7Erase::~Qv7Erase() = default;

bool Qv7Erase::Erase() {
    if (m_pDocument == nullptr) m_pDocument = DocumentQv7Element::GetInstance();
    m_pDocument->Accept(*this);
    return m_erased;
}

void Qv7Erase::Visit(VerseQv7Element& element) { VisitChildren(element); }

void Qv7Erase::Visit(LyricsQv7Element& element) { VisitChildren(element); }

void Qv7Erase::Visit(NameQv7Element& element) { VisitChildren(element); }

void Qv7Erase::Visit(IdQv7Element& element) { VisitChildren(element); }

void Qv7Erase::Visit(TimestampQv7Element& element) { VisitChildren(element); }

void Qv7Erase::Visit(ChordQv7Element& element) { VisitChildren(element); }

void Qv7Erase::Visit(DocumentQv7Element& element) { VisitChildren(element); }

void Qv7Erase::VisitChildren(Qv7Element& element) {
    for (int i = 0; Qv7Element* child = element.GetChild(i);) {
        child->Accept(*this);
        // A child that took itself out shifted the next one into its slot: look at the same
        // index again, or two marked neighbours would leave the second one behind.
        if (element.GetChild(i) == child) ++i;
    }
    Qv7Element* parent = element.GetParent();
    if (element.GetAppearance()->IsSelected() && parent != nullptr) {
        parent->Remove(&element);
        m_erased = true;
    }
}
