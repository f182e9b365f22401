#pragma once
// SingleQv7Element: a leaf of the chord document tree. It has no children, so every child
// operation does nothing or answers "none".

#include "document/Qv7Element.h"

class SingleQv7Element : public Qv7Element {
public:
    SingleQv7Element() = default;
    ~SingleQv7Element() override = default;

    void Add(Qv7Element* child) override;
    void Remove(Qv7Element* child) override;
    void ReplaceElement(Qv7Element* oldElement, wxList* elements) override;
    void ReplaceElement(Qv7Element* oldElement, Qv7Element* replacement) override;
    void InsertAtPosition(wxPoint position, Qv7Element* element) override;
    Qv7Element* GetChild(int index) const override;
    int GetChildrenCount() const override;
    int GetChildIndex(Qv7Element* child) const override;
};
