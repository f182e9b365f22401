#pragma once
// Helpers for the wxList values that carry document elements (see Qv7Element.h): each node
// holds a Qv7Element pointer reinterpreted as wxObject*. The list never owns its elements.

#include <vector>

#include <wx/list.h>

#include "document/Qv7Element.h"

inline void Qv7ListAppend(wxList& list, Qv7Element* element)
{
    list.Append(reinterpret_cast<wxObject*>(element));
}

inline Qv7Element* Qv7ListElement(const wxList::compatibility_iterator& node)
{
    return reinterpret_cast<Qv7Element*>(node->GetData());
}

// The list's elements in list order, cast down to T (which the caller knows them to be).
template <class T = Qv7Element>
std::vector<T*> Qv7ListToVector(const wxList& list)
{
    std::vector<T*> elements;
    elements.reserve(list.GetCount());
    for (wxList::compatibility_iterator node = list.GetFirst(); node; node = node->GetNext())
        elements.push_back(static_cast<T*>(Qv7ListElement(node)));
    return elements;
}
