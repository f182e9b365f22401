#pragma once
// The progress of a long layout: nothing for a layout that ends within a second; past that, a
// progress window over the program (the pages laid out so far and a bar) whose Cancel stops
// the layout. The window answers clicks while the layout runs, between its reports.

#include <functional>
#include <memory>

#include "chordsheet/print/Impressora.h"

class wxGenericProgressDialog;
class wxWindow;

namespace lyrabook {

class ProgressoDiagramacao : public AcompanhamentoDiagramacao {
public:
    // Seconds on a clock that never goes back.
    using Relogio = std::function<double()>;
    static constexpr double SegundosSemJanela = 1.0;

    // Counts from now on; the window stands over pai.
    ProgressoDiagramacao(wxWindow* pai, Relogio relogio);
    ~ProgressoDiagramacao() override;

    bool continuar(int paginas, double fracao) override;

    // The progress window while it shows; null before.
    wxGenericProgressDialog* getJanela() const { return janela.get(); }

    // The clock of the program: the system's monotonic one.
    static double segundosDoSistema();

private:
    wxWindow* pai;
    Relogio relogio;
    double inicio;
    std::unique_ptr<wxGenericProgressDialog> janela;
};

}
