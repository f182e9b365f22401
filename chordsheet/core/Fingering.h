#pragma once
// The fingerings of one candidate position on the current string instrument. A candidate holds
// one entry per string (0 lowest): -1 not played, 0 open, 1..F a fret (F the instrument's fret
// count). A fingering holds one finger per string: 0 none, 1-4 index to little finger; only
// finger 1 presses several strings, as a barre. Fingerings that stretch the hand too far are
// left out; the rest are ordered by a stretch cost, cheapest first: each finger one fret above
// the previous one costs nothing, every fret of deviation costs one.

#include <vector>

namespace lyrabook {

class Fingering {
public:
    explicit Fingering(const std::vector<int>& candidato);

    // Cheapest first; empty when the candidate cannot be fingered.
    const std::vector<std::vector<int>>& getDedilhados() const;
    bool isPestana() const;

private:
    void enumerar(const std::vector<int>& candidato, const std::vector<int>& ordem,
                  std::size_t passo, std::vector<int>& dedos);
    bool isAlcancavel(const std::vector<int>& candidato, const std::vector<int>& dedos) const;
    // Fret of each finger 1-4 (index 1-4): that of the highest string it presses, else -1.
    std::vector<int> casasDosDedos(const std::vector<int>& candidato,
                                   const std::vector<int>& dedos) const;
    int custo(const std::vector<int>& candidato, const std::vector<int>& dedos) const;

    std::vector<std::vector<int>> dedilhados;
    bool pestana = false;
    int casaIndefinida;
    int ultimaCorda;
    int numeroCordas;
    std::size_t cordasPresas = 0;
};

}
