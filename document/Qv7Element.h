#pragma once
// Qv7Element: one node of the chord document tree. Every node has a parent pointer (not owned)
// and owns its Appearance; composites hold their children without owning them, so a tree is
// freed only by Qv7Deleter.
//
// Lists of elements cross this interface as wxList. A wxList holds wxObject pointers, which the
// elements are not: each node stores a Qv7Element pointer reinterpreted as wxObject*. Use the
// helpers of document/Qv7ElementList.h to fill and read such lists.

#include <cstdint>
#include <memory>

#include <wx/gdicmn.h>
#include <wx/list.h>

class Appearance;
class Qv7ElementVisitor;

class Qv7Element {
public:
    Qv7Element();
    virtual ~Qv7Element();

    // An element owns its appearance; a copy would free it twice.
    Qv7Element(const Qv7Element&) = delete;
    Qv7Element& operator=(const Qv7Element&) = delete;

    // Composites: appends the child and makes this element its parent. Leaves: nothing.
    virtual void Add(Qv7Element* child) = 0;
    // Composites: removes the first occurrence of the child, if any, and clears the child's
    // parent in any case; the child is not deleted. Leaves: nothing.
    virtual void Remove(Qv7Element* child) = 0;
    // Composites: puts the list's elements where oldElement stood (they end up in reverse list
    // order); oldElement is removed, not deleted. Leaves: nothing.
    virtual void ReplaceElement(Qv7Element* oldElement, wxList* elements) = 0;
    // Composites: puts replacement where oldElement stood; oldElement is removed, not deleted.
    virtual void ReplaceElement(Qv7Element* oldElement, Qv7Element* replacement) = 0;
    // Does nothing in every element class of the library.
    virtual void InsertAtPosition(wxPoint position, Qv7Element* element) = 0;
    // The child at index; null when the index is out of range (and always for leaves).
    virtual Qv7Element* GetChild(int index) const = 0;
    virtual int GetChildrenCount() const = 0;
    // Index of the first occurrence of child, or -1.
    virtual int GetChildIndex(Qv7Element* child) const = 0;
    // Calls the visitor's Visit overload for this element's class, once; never walks children.
    virtual void Accept(Qv7ElementVisitor& visitor) = 0;

    Qv7Element* GetParent() const;
    void SetParent(Qv7Element* parent);

    // A count that moves on whenever any tree changes its shape or a time, name or text: a
    // child added, removed, replaced or reparented, a value set, an element freed. Whoever keeps
    // something worked out from the tree (a sorted index, measured labels) rebuilds it when the
    // count has moved. Appearances do not count.
    static std::uint64_t GetTreeRevision();

    Appearance* GetAppearance() const;

    // The child that follows this element in its parent's child array; null when this element
    // is the last child, has no parent, or its parent does not hold it.
    Qv7Element* GetNextQv7Element() const;

protected:
    static void NoteTreeChange();

private:
    Qv7Element* m_pParent;
    std::unique_ptr<Appearance> m_pAppearance;
};
