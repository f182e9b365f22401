#pragma once
// A plain list of texts in the manner of the class library's string list: entries keep the
// order in which they were added (the list never sorts itself), look-ups by text ignore ASCII
// letter case, and an entry "name=value" can be read by its name part.

#include <functional>
#include <string>
#include <vector>

namespace lyrabook {

// Case-insensitive (ASCII) comparison: negative, zero or positive.
int compararTextosSemCaixa(const std::string& a, const std::string& b);

class ListaTextos {
public:
    // Appends the text; returns its index.
    int adicionar(const std::string& texto);
    // Raises std::out_of_range for an index outside the list.
    const std::string& getTexto(int indice) const;
    void remover(int indice);
    void limpar();
    int getQuantidade() const;

    // Index of the first entry equal to texto ignoring letter case, or -1.
    int indiceDe(const std::string& texto) const;
    // The part of entry indice before its first '=' (the whole entry without one).
    std::string getNome(int indice) const;
    // Index of the first entry whose name part equals nome ignoring letter case, or -1.
    int indiceDoNome(const std::string& nome) const;
    // The part after the first '=' of that entry; empty when there is none.
    std::string getValor(const std::string& nome) const;

    // Sorts by the comparison (negative: a before b); entries that compare equal keep their order.
    void ordenar(const std::function<int(const std::string&, const std::string&)>& comparacao);

private:
    void verificarIndice(int indice) const;

    std::vector<std::string> textos;
};

}
