#pragma once
// Where the main form's Print and Preview commands hand over to printing. The main form
// prepares what both need (the sheet's text, each line followed by LF, and the chord pieces
// in sheet order) and calls the printing service; the service empties the print engine's
// chord lists, offers it the pieces, gives it the text and shows the print options form.
// The service belongs to printing; criarServicoImpressao makes the one the program uses.

#include <memory>
#include <string>
#include <vector>

class wxWindow;

namespace lyrabook {

struct PedidoImpressao {
    bool visualizar = false;          // Preview (true) or Print
    std::string texto;                // every line of the sheet followed by LF
    std::vector<std::string> trechos; // the chord pieces, as transposition finds them
};

class ServicoImpressao {
public:
    virtual ~ServicoImpressao() = default;
    virtual void executar(const PedidoImpressao& pedido) = 0;
};

// The service the main form uses; formPrincipal owns the forms it shows.
std::unique_ptr<ServicoImpressao> criarServicoImpressao(wxWindow& formPrincipal);

}
