/*
 * Keeps children as raw pointers in a vector, in insertion order, and keeps each child's parent
 * field in step: Add and both ReplaceElement overloads set it, and Remove clears it. Null pointers
 * and repeated entries can be stored, and lookups and removal act on the first occurrence. Each
 * call that changes the array moves the shared tree revision.
 */
#include "document/CompositeQv7Element.h"

#include <algorithm>

#include "document/Qv7ElementList.h"

namespace {
// Room for the children of a chord entry and a few verses without reallocating.
constexpr std::size_t InitialChildCapacity = 20;
}

CompositeQv7Element::CompositeQv7Element() { m_children.reserve(InitialChildCapacity); }

CompositeQv7Element::~CompositeQv7Element() = default;

// A null child is stored like any other, but only a non-null child gets its parent set. Adding an
// element that is already present stores a second slot.
void CompositeQv7Element::Add(Qv7Element* child)
{
    m_children.push_back(child);
    NoteTreeChange();
    if (child != nullptr)
        child->SetParent(this);
}

// Only the first matching slot goes, so [a, b, a] minus a is [b, a]. The parent is cleared even
// when the child stays in a later slot or was never found.
void CompositeQv7Element::Remove(Qv7Element* child)
{
    auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found != m_children.end())
        m_children.erase(found);
    NoteTreeChange();
    if (child != nullptr)
        child->SetParent(nullptr);
}

// The index is taken before Remove shifts the array, and each list element is inserted at that
// same index, pushing the earlier ones right: [v0, v1, old, v3] with a, b, c gives [v0, v1, c, b,
// a, v3]. With oldElement absent the index is -1, so nothing is inserted, yet every list element
// still gets this composite as parent.
void CompositeQv7Element::ReplaceElement(Qv7Element* oldElement, wxList* elements)
{
    int index = GetChildIndex(oldElement);
    Remove(oldElement);
    NoteTreeChange();
    if (elements == nullptr)
        return;
    for (Qv7Element* element : Qv7ListToVector(*elements)) {
        if (element != nullptr)
            element->SetParent(this);
        if (index >= 0)
            m_children.insert(m_children.begin() + index, element);
    }
}

// As in the list form, an absent oldElement means the replacement is not inserted but is still
// given this composite as its parent.
void CompositeQv7Element::ReplaceElement(Qv7Element* oldElement, Qv7Element* replacement)
{
    int index = GetChildIndex(oldElement);
    Remove(oldElement);
    NoteTreeChange();
    if (replacement != nullptr)
        replacement->SetParent(this);
    if (index >= 0)
        m_children.insert(m_children.begin() + index, replacement);
}

void CompositeQv7Element::InsertAtPosition(wxPoint, Qv7Element*) {}

Qv7Element* CompositeQv7Element::GetChild(int index) const
{
    if (index < 0 || index >= GetChildrenCount())
        return nullptr;
    return m_children[static_cast<std::size_t>(index)];
}

int CompositeQv7Element::GetChildrenCount() const { return static_cast<int>(m_children.size()); }

int CompositeQv7Element::GetChildIndex(Qv7Element* child) const
{
    auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found == m_children.end())
        return -1;
    return static_cast<int>(found - m_children.begin());
}

void CompositeQv7Element::RemoveChildAt(int index)
{
    if (index < 0 || index >= GetChildrenCount())
        return;
    m_children.erase(m_children.begin() + index);
    NoteTreeChange();
}
