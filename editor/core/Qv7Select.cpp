#include "editor/core/Qv7Select.h"

#include "document/Qv7.h"
#include "editor/core/AudioDocument.h"

Qv7Select::Qv7Select() = default;

Qv7Select::~Qv7Select() = default;

Qv7Element* Qv7Select::Select(int x, int y) {
    m_point = wxPoint(x, y);
    // Only this walk's hit counts: a visitor asked twice must not return the earlier find.
    m_pFound = nullptr;
    if (m_pDocument == nullptr) m_pDocument = DocumentQv7Element::GetInstance();
    m_pDocument->Accept(*this);
    return m_pFound;
}

void Qv7Select::Visit(VerseQv7Element& element) { VisitChildren(element); }

void Qv7Select::Visit(LyricsQv7Element& element) { VisitChildren(element); }

void Qv7Select::Visit(NameQv7Element& element) { VisitChildren(element); }

void Qv7Select::Visit(IdQv7Element& element) { VisitChildren(element); }

void Qv7Select::Visit(TimestampQv7Element& element) { VisitChildren(element); }

void Qv7Select::Visit(ChordQv7Element& element) { VisitChildren(element); }

void Qv7Select::Visit(DocumentQv7Element& element) { VisitChildren(element); }

void Qv7Select::VisitChildren(Qv7Element& element) {
    for (int i = 0; Qv7Element* child = element.GetChild(i); ++i) {
        Appearance* appearance = child->GetAppearance();
        // A silence has no label to click, whatever box it may still carry.
        const bool hit = !AudioDocument::IsSilence(child) && Contains(appearance->GetBoundingBox());
        appearance->SetSelected(hit);
        if (hit) m_pFound = child;
        child->Accept(*this);
    }
}

bool Qv7Select::Contains(const wxRect& box) const {
    // 64-bit sums: a box far to the right must not wrap around.
    const long long x = m_point.x;
    const long long y = m_point.y;
    return x >= box.x && y >= box.y && x < static_cast<long long>(box.x) + box.width &&
           y < static_cast<long long>(box.y) + box.height;
}
