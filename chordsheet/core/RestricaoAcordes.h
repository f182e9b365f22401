#pragma once
// The fixed limits the position generator puts on a chord position: which notes may be left
// out, how often each chord tone may sound, whether unisons and semitone clashes are allowed
// and which strings may be muted. Tone indexes of getMaximoRepeticoes: 0 root, 1 third,
// 2 fifth, 4 seventh and every extension note. Patterns: character i is string i (0 lowest),
// 'x' not played, 'o' played.

#include <string>
#include <vector>

namespace lyrabook {

class RestricaoAcordes {
public:
    RestricaoAcordes();

    bool isQuintaOpcional() const;
    bool isTercaOpcional() const;
    bool isPermiteUnissonos() const;
    bool isPermiteSemitons() const;
    // 1 or 2: muted strings only as one run from the lowest string; 3: the string patterns;
    // anything else: no muting rule.
    int getModo() const;
    int getMinimoNotas() const;
    int getMinimoCordas() const;
    // 0 for a tone index without a limit.
    int getMaximoRepeticoes(int tom) const;
    std::vector<std::string> getPadroes() const;

private:
    bool quintaOpcional;
    bool tercaOpcional;
    bool permiteUnissonos;
    bool permiteSemitons;
    int modo;
    int minimoNotas;
    std::vector<int> maximoRepeticoes;
    std::vector<std::string> padroes;
};

}
