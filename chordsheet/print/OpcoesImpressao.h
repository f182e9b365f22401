#pragma once
// The logic of the print options and preview forms, apart from the forms:
// - the print mode from the three check boxes (lyrics, chords, diagrams);
// - the diagram instrument from the instrument list (its first item is the keyboard; a typed
//   text that selects no item means the guitar);
// - the preview's page spin, whose increment is -1: its "up" button goes one page back and its
//   "down" button one page forward, within 1 and the page count; with one page it is disabled,
//   and each button does nothing at its end (up on the first page, down on the last);
// - the zoom from the zoom list's text ("150%" gives 150).

#include <string>

namespace lyrabook {

int getModoImpressao(bool letra, bool acordes, bool diagramas);

// Index of the instrument list's selection, -1 for none.
bool isDiagramaTeclado(int indiceInstrumento);

class PaginaVisualizacao {
public:
    // A new preview of that many pages, on page 1.
    void iniciar(int quantidadePaginas);
    int getPagina() const;
    int getQuantidade() const;
    bool isHabilitada() const;
    // Whether the "up" button has a page to go back to, the "down" button one to go on to.
    bool podeSubir() const;
    bool podeDescer() const;
    // The spin's buttons; false when the page stays where it is.
    bool subir();
    bool descer();
    // Closing the preview brings the spin back to page 1.
    void fechar();

private:
    bool mover(int passo);

    int pagina = 1;
    int quantidade = 1;
};

// The zoom of a list text such as "150%": the text without its last character, as a number;
// 100 for a text that holds none.
int getZoom(const std::string& texto);

}
