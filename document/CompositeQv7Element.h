#pragma once
// CompositeQv7Element: an element with an ordered array of children. The children are not
// owned: neither Remove nor the destructor deletes them (Qv7Deleter frees a whole tree).

#include <vector>

#include "document/Qv7Element.h"

class CompositeQv7Element : public Qv7Element {
public:
    CompositeQv7Element();
    ~CompositeQv7Element() override;

    void Add(Qv7Element* child) override;
    void Remove(Qv7Element* child) override;
    void ReplaceElement(Qv7Element* oldElement, wxList* elements) override;
    void ReplaceElement(Qv7Element* oldElement, Qv7Element* replacement) override;
    void InsertAtPosition(wxPoint position, Qv7Element* element) override;
    Qv7Element* GetChild(int index) const override;
    int GetChildrenCount() const override;
    int GetChildIndex(Qv7Element* child) const override;

    // Drops the slot at index without touching the element it held (which may already be
    // freed); used by Qv7Deleter. An index out of range changes nothing.
    void RemoveChildAt(int index);

private:
    std::vector<Qv7Element*> m_children;
};
