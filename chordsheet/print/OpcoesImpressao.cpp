/*
 * Turns the print and preview forms' inputs into plain values: check boxes into a print mode, an
 * instrument index into keyboard or guitar, and a zoom text into a number. It also keeps the
 * preview's page between 1 and the count that iniciar sets.
 */
#include "chordsheet/print/OpcoesImpressao.h"

#include <algorithm>
#include <cstdlib>

namespace lyrabook {

int getModoImpressao(bool letra, bool acordes, bool diagramas)
{
    if (letra && acordes)
        return diagramas ? 0 : 5;
    if (letra)
        return diagramas ? 4 : 1;
    if (acordes)
        return diagramas ? 6 : 2;
    return diagramas ? 3 : -1;
}

bool isDiagramaTeclado(int indiceInstrumento) { return indiceInstrumento == 0; }

void PaginaVisualizacao::iniciar(int quantidadePaginas)
{
    quantidade = std::max(quantidadePaginas, 1);
    // The page the spin was on is kept when the new count still has it, else it drops to the last
    // page; a count of 0 or less counts as one page.
    pagina = std::clamp(pagina, 1, quantidade);
}

int PaginaVisualizacao::getPagina() const { return pagina; }

int PaginaVisualizacao::getQuantidade() const { return quantidade; }

bool PaginaVisualizacao::isHabilitada() const { return quantidade > 1; }

bool PaginaVisualizacao::podeSubir() const { return pagina > 1; }

bool PaginaVisualizacao::podeDescer() const { return pagina < quantidade; }

bool PaginaVisualizacao::subir() { return mover(-1); }

bool PaginaVisualizacao::descer() { return mover(1); }

void PaginaVisualizacao::fechar() { pagina = 1; }

bool PaginaVisualizacao::mover(int passo)
{
    int nova = std::clamp(pagina + passo, 1, quantidade);
    // With one page nothing moves, and a step past either end clamps back to the same page, so the
    // button reports false.
    if (!isHabilitada() || nova == pagina)
        return false;
    pagina = nova;
    return true;
}

int getZoom(const std::string& texto)
{
    if (texto.size() < 2)
        return 100;
    int zoom = std::atoi(texto.substr(0, texto.size() - 1).c_str());
    return zoom > 0 ? zoom : 100;
}

}
