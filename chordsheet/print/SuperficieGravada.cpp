/*
 * Records drawing calls as commands, one list per page, so one layout can be replayed onto printer
 * pages or preview pictures any number of times. It tracks the pen, brush and font in force so
 * that each new page begins by restating them and can be replayed alone. Text is measured without
 * a canvas, and the result is cached by font and text.
 */
#include "chordsheet/print/SuperficieGravada.h"

#include "platform/gdi/GdiCanvas.h"

namespace lyrabook {

// Starts with one empty page, so drawing before any novaPagina lands on page 0.
SuperficieGravada::SuperficieGravada() : paginas(1) {}

void SuperficieGravada::gravar(Comando comando) { paginas.back().push_back(std::move(comando)); }

void SuperficieGravada::setLarguraCaneta(int largura)
{
    larguraCaneta = largura;
    gravar({Tipo::Caneta, largura});
}

void SuperficieGravada::setPincel(Cor cor, bool solido)
{
    corPincel = cor;
    pincelSolido = solido;
    gravar({Tipo::Pincel, static_cast<int>(cor), solido ? 1 : 0});
}

void SuperficieGravada::setFonte(const std::string& nome, int altura)
{
    if (nome == nomeFonte && altura == alturaFonte)
        return;  // the font in force: every line of a sheet sets it again
    nomeFonte = nome;
    alturaFonte = altura;
    gravar({Tipo::Fonte, altura, 0, 0, 0, nome});
}

TamanhoTexto SuperficieGravada::medirTexto(const std::string& texto)
{
    // Keyed by font face, height and text, so a line measured again, as layouts often do, skips
    // the platform measure.
    auto chave = std::make_tuple(nomeFonte, alturaFonte, texto);
    auto medida = medidas.find(chave);
    if (medida == medidas.end()) {
        gdi::SIZE tamanho = gdi::MeasureText(nomeFonte, alturaFonte, texto);
        medida = medidas.emplace(std::move(chave), TamanhoTexto{tamanho.cx, tamanho.cy}).first;
    }
    return medida->second;
}

void SuperficieGravada::escreverTexto(int x, int y, const std::string& texto)
{
    gravar({Tipo::Texto, x, y, 0, 0, texto});
}

void SuperficieGravada::retangulo(int esquerda, int topo, int direita, int base)
{
    gravar({Tipo::Retangulo, esquerda, topo, direita, base});
}

void SuperficieGravada::preencherRetangulo(int esquerda, int topo, int direita, int base)
{
    gravar({Tipo::Preenchimento, esquerda, topo, direita, base});
}

void SuperficieGravada::elipse(int esquerda, int topo, int direita, int base)
{
    gravar({Tipo::Elipse, esquerda, topo, direita, base});
}

void SuperficieGravada::linha(int x1, int y1, int x2, int y2) { gravar({Tipo::Linha, x1, y1, x2, y2}); }

// Pen, brush and font are recorded again at the head of the new page, so the page can be replayed
// alone onto a surface that never saw the pages before it.
void SuperficieGravada::novaPagina()
{
    paginas.emplace_back();
    gravar({Tipo::Caneta, larguraCaneta});
    gravar({Tipo::Pincel, static_cast<int>(corPincel), pincelSolido ? 1 : 0});
    gravar({Tipo::Fonte, alturaFonte, 0, 0, 0, nomeFonte});
}

int SuperficieGravada::getQuantidadePaginas() const { return static_cast<int>(paginas.size()); }

void SuperficieGravada::reproduzir(int pagina, Superficie& destino) const
{
    // A page outside 0 to the count minus one draws nothing rather than raising.
    if (pagina < 0 || pagina >= getQuantidadePaginas())
        return;
    for (const Comando& comando : paginas[static_cast<std::size_t>(pagina)]) {
        switch (comando.tipo) {
        case Tipo::Caneta: destino.setLarguraCaneta(comando.a); break;
        // The colour and solid flag travel in the command's a and b fields, with the flag stored
        // as 1 or 0.
        case Tipo::Pincel: destino.setPincel(static_cast<Cor>(comando.a), comando.b != 0); break;
        case Tipo::Fonte: destino.setFonte(comando.texto, comando.a); break;
        case Tipo::Texto: destino.escreverTexto(comando.a, comando.b, comando.texto); break;
        case Tipo::Retangulo: destino.retangulo(comando.a, comando.b, comando.c, comando.d); break;
        case Tipo::Preenchimento: destino.preencherRetangulo(comando.a, comando.b, comando.c, comando.d); break;
        case Tipo::Elipse: destino.elipse(comando.a, comando.b, comando.c, comando.d); break;
        case Tipo::Linha: destino.linha(comando.a, comando.b, comando.c, comando.d); break;
        }
    }
}

// Collects the strings of a page's text commands in the order they were drawn; the result is empty
// for a page outside the range.
std::vector<std::string> SuperficieGravada::getTextos(int pagina) const
{
    std::vector<std::string> textos;
    if (pagina < 0 || pagina >= getQuantidadePaginas())
        return textos;
    for (const Comando& comando : paginas[static_cast<std::size_t>(pagina)]) {
        if (comando.tipo == Tipo::Texto)
            textos.push_back(comando.texto);
    }
    return textos;
}

}
