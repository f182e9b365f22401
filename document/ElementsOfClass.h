#pragma once
// Internal lookups by run-time class among the children of a composite. The class must match
// exactly, as the tree's lookups are defined on the leaf and block classes themselves.

#include <cstdlib>
#include <typeinfo>
#include <vector>

#include "document/CompositeQv7Element.h"
#include "document/Qv7ElementList.h"

template <class T>
T* FirstChildOfClass(const CompositeQv7Element& parent)
{
    for (int i = 0; i < parent.GetChildrenCount(); ++i) {
        Qv7Element* child = parent.GetChild(i);
        if (child != nullptr && typeid(*child) == typeid(T))
            return static_cast<T*>(child);
    }
    return nullptr;
}

// The children of class T in child order, sorted with a qsort comparison over an array of T*,
// as a new wxList. qsort is not stable: equal keys come out in no defined order.
template <class T>
wxList SortedChildrenOfClass(const CompositeQv7Element& parent,
                             int (*compare)(const void*, const void*))
{
    std::vector<T*> matches;
    for (int i = 0; i < parent.GetChildrenCount(); ++i) {
        Qv7Element* child = parent.GetChild(i);
        if (child != nullptr && typeid(*child) == typeid(T))
            matches.push_back(static_cast<T*>(child));
    }
    if (!matches.empty())
        std::qsort(matches.data(), matches.size(), sizeof(T*), compare);
    wxList sorted;
    for (T* match : matches)
        Qv7ListAppend(sorted, match);
    return sorted;
}
