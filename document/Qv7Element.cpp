/*
 * Gives every node its parent link, its own Appearance and a revision counter. The counter is one
 * file-level value shared by all elements of all trees. It is moved by SetParent, by the
 * destructor and by the protected NoteTreeChange that subclasses call from their setters.
 */
#include "document/Qv7Element.h"

#include "document/Appearance.h"

Qv7Element::Qv7Element() : m_pParent(nullptr), m_pAppearance(std::make_unique<Appearance>()) {}

namespace {
// One counter for every tree in the process, starting at 0.
std::uint64_t g_treeRevision = 0;
}

// Freeing an element counts as a change even when the element was never in a tree.
Qv7Element::~Qv7Element() { NoteTreeChange(); }

std::uint64_t Qv7Element::GetTreeRevision() { return g_treeRevision; }

void Qv7Element::NoteTreeChange() { ++g_treeRevision; }

Qv7Element* Qv7Element::GetParent() const { return m_pParent; }

// Only the pointer changes; no child array is touched, so an element can name a parent that does
// not list it.
void Qv7Element::SetParent(Qv7Element* parent)
{
    m_pParent = parent;
    NoteTreeChange();
}

Appearance* Qv7Element::GetAppearance() const { return m_pAppearance.get(); }

Qv7Element* Qv7Element::GetNextQv7Element() const
{
    if (m_pParent == nullptr)
        return nullptr;
    // The const_cast is needed because GetChildIndex takes a non-const pointer. The index is that
    // of the first occurrence, so an element listed twice gets the slot after its first entry.
    int index = m_pParent->GetChildIndex(const_cast<Qv7Element*>(this));
    if (index < 0)
        return nullptr;
    return m_pParent->GetChild(index + 1);
}
