/*
 * Implements the base chord: building by name leaves code 0 and an empty complement, equality
 * compares only codes, and ordering compares names through compararNomesAcordes.
 */
#include "chordsheet/core/Acorde.h"

#include <algorithm>

namespace lyrabook {

Acorde::Acorde(const std::string& nome) { setNome(nome); }

Acorde* Acorde::clone() const { return new Acorde(*this); }

// Names play no part here: two chords built from different names alone both carry code 0 and
// compare equal.
bool Acorde::equals(const Acorde& outro) const { return codigo == outro.codigo; }

Acorde& Acorde::operator=(const Acorde& outro)
{
    nome = outro.nome;
    complemento = outro.complemento;
    codigo = outro.codigo;
    return *this;
}

bool Acorde::operator==(const Acorde& outro) const { return equals(outro); }

bool Acorde::operator!=(const Acorde& outro) const { return !equals(outro); }

namespace {

bool temAcidente(char c) { return c == '#' || c == 'b'; }

}

int compararNomesAcordes(const std::string& a, const std::string& b)
{
    std::size_t comum = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < comum; ++i) {
        // Checked only at index 1, and only when both names reach it: "C7" against "C#" gives -1
        // here, while "C#" against "Cb" goes on to the byte compare, '#' before 'b'.
        if (i == 1 && temAcidente(a[1]) != temAcidente(b[1]))
            return temAcidente(a[1]) ? 1 : -1;
        if (a[i] != b[i])
            return static_cast<signed char>(a[i]) < static_cast<signed char>(b[i]) ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool Acorde::operator<(const Acorde& outro) const { return compararNomesAcordes(nome, outro.nome) < 0; }

std::string Acorde::getName() const { return nome; }

void Acorde::setNome(const std::string& novoNome)
{
    nome = novoNome;
    complemento.clear();
    codigo = 0;
}

CodigoAcorde Acorde::getCodigo() const { return codigo; }

}
