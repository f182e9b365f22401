#pragma once
// A surface that records what is drawn on it, page by page, to replay it later onto a picture,
// a PDF file or a printer: the print engine lays a sheet out once, straight through, and each
// device takes the pages as it wants them (a printer of the toolkit asks page by page).
// Texts are measured as the picture and PDF devices draw them (platform/gdi), so a layout
// replays onto them exactly; each text of a font is measured once (a long sheet measures its
// line height on every line).

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "chordsheet/print/Superficie.h"

namespace lyrabook {

class SuperficieGravada : public Superficie {
public:
    SuperficieGravada();

    void setLarguraCaneta(int largura) override;
    void setPincel(Cor cor, bool solido) override;
    void setFonte(const std::string& nome, int altura) override;
    TamanhoTexto medirTexto(const std::string& texto) override;
    void escreverTexto(int x, int y, const std::string& texto) override;
    void retangulo(int esquerda, int topo, int direita, int base) override;
    void preencherRetangulo(int esquerda, int topo, int direita, int base) override;
    void elipse(int esquerda, int topo, int direita, int base) override;
    void linha(int x1, int y1, int x2, int y2) override;

    // Ends the current page and begins the next, which starts with the pen, brush and font
    // in force, so each page replays on its own.
    void novaPagina();
    int getQuantidadePaginas() const;
    // Draws page i (0-based) onto the destination; a bad index draws nothing.
    void reproduzir(int pagina, Superficie& destino) const;
    // The texts drawn on page i, in order (what a test reads back).
    std::vector<std::string> getTextos(int pagina) const;

private:
    enum class Tipo { Caneta, Pincel, Fonte, Texto, Retangulo, Preenchimento, Elipse, Linha };
    struct Comando {
        Comando(Tipo tipo, int a = 0, int b = 0, int c = 0, int d = 0, std::string texto = std::string())
            : tipo(tipo), a(a), b(b), c(c), d(d), texto(std::move(texto))
        {
        }
        Tipo tipo;
        int a, b, c, d;
        std::string texto;
    };

    void gravar(Comando comando);

    std::vector<std::vector<Comando>> paginas;
    std::map<std::tuple<std::string, int, std::string>, TamanhoTexto> medidas;
    int larguraCaneta = 1;
    Cor corPincel = CorBranca;
    bool pincelSolido = true;
    std::string nomeFonte;
    int alturaFonte = 0;
};

}
