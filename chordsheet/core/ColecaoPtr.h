#pragma once
// An owning collection of chord objects (Acorde or a class derived from it). Elements are
// added as clones, so the caller keeps what it passes in; the collection deletes what it
// holds. No element is ever null. Every operation that raises leaves the contents unchanged.
// T must override clone() with a covariant return type (T*), which the compiler checks here.

#include <algorithm>
#include <memory>
#include <vector>

#include "chordsheet/core/DException.h"

namespace lyrabook {

template <class T>
class ColecaoPtr {
public:
    ColecaoPtr() = default;
    ColecaoPtr(const ColecaoPtr& outra) { *this = outra; }
    ~ColecaoPtr() = default;

    virtual ColecaoPtr& operator=(const ColecaoPtr& outra)
    {
        if (this == &outra)
            return *this;
        std::vector<std::unique_ptr<T>> copias;
        copias.reserve(outra.elementos.size());
        for (const auto& elemento : outra.elementos)
            copias.emplace_back(elemento->clone());
        elementos = std::move(copias);
        return *this;
    }

    virtual bool operator==(const ColecaoPtr& outra) const
    {
        if (elementos.size() != outra.elementos.size())
            return false;
        for (std::size_t i = 0; i < elementos.size(); ++i) {
            if (*elementos[i] != *outra.elementos[i])
                return false;
        }
        return true;
    }

    virtual bool equals(const ColecaoPtr& outra) const { return *this == outra; }

    // Appends a clone of *elemento; the caller stays the owner of elemento.
    virtual void addElement(T* elemento) { adicionar(elemento); }
    virtual void addElement(const T& elemento) { adicionar(&elemento); }

    // Deletes the first held element equal to *elemento.
    virtual void removeElement(T* elemento)
    {
        auto encontrado = std::find_if(elementos.begin(), elementos.end(),
                                       [&](const std::unique_ptr<T>& e) {
                                           return elemento != nullptr && *e == *elemento;
                                       });
        if (encontrado == elementos.end())
            throw NotFoundException();
        elementos.erase(encontrado);
    }

    virtual void removeElementAt(int indice)
    {
        if (indice < 0 || indice >= size())
            throw NotFoundException();
        elementos.erase(elementos.begin() + indice);
    }

    virtual void removeAll() { elementos.clear(); }

    // Ascending by the elements' operator<; equal elements keep no particular order.
    virtual void sort()
    {
        std::sort(elementos.begin(), elementos.end(),
                  [](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) { return *a < *b; });
    }

    int size() const { return static_cast<int>(elementos.size()); }

    // The element at indice, still owned by the collection.
    T* getElement(int indice) const
    {
        if (static_cast<unsigned>(indice) >= elementos.size())
            throw OutOfBoundsException("Indice inv\xC3\xA1lido", indice, "ColecaoPtr<T>",
                                       "getElement(int)");
        return elementos[indice].get();
    }

private:
    void adicionar(const T* elemento)
    {
        if (elemento == nullptr)
            throw IllegalArgumentException("Elemento \xC3\xA9 NULL", "NULL", "ColecaoPtr<T>",
                                           "addElement(T*)");
        elementos.emplace_back(elemento->clone());
    }

    std::vector<std::unique_ptr<T>> elementos;
};

}
