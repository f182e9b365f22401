#include "chordsheet/print/GerenciadorImpressao.h"
#include "chordsheet/print/Medidas.h"

#include <algorithm>
#include <cmath>

#include "platform/vcl/Avisos.h"
#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/GerenciadorAcordesTeclado.h"
#include "chordsheet/core/GerenciadorAcordesViolao.h"
#include "chordsheet/core/GerenciadorInstrumentos.h"
#include "chordsheet/core/InstrumentoCordas.h"
#include "chordsheet/core/PosicaoHarmonicaInstrumentoCordas.h"
#include "chordsheet/core/PosicaoHarmonicaTeclado.h"
#include "chordsheet/core/Teclado.h"
#include "chordsheet/core/Textos.h"
#include "chordsheet/core/Utilitarios.h"
#include "chordsheet/print/SuperficieGdi.h"
#include "platform/gdi/GdiCanvas.h"

namespace lyrabook {

using namespace medidas;

namespace {

const char* const FonteTexto = "Lucida Console";

// The first characters of a UTF-8 text, never cutting inside a character.
std::size_t bytesDosCaracteres(const std::string& texto, std::size_t caracteres)
{
    std::size_t posicao = 0;
    for (std::size_t contados = 0; posicao < texto.size() && contados < caracteres; ++contados) {
        ++posicao;
        while (posicao < texto.size() && (static_cast<unsigned char>(texto[posicao]) & 0xC0) == 0x80)
            ++posicao;
    }
    return posicao;
}

std::string filtrarLinhas(const std::string& texto, bool manterAcordes)
{
    std::string resultado;
    std::size_t inicio = 0;
    for (std::size_t fim = texto.find('\n'); fim != std::string::npos; fim = texto.find('\n', inicio)) {
        std::string linha = texto.substr(inicio, fim - inicio);
        if (linha.empty() || isLinhaAcordes(linha) == manterAcordes)
            resultado += linha + '\n';
        inicio = fim + 1;
    }
    return resultado;
}

}

GerenciadorImpressao* GerenciadorImpressao::getInstancia()
{
    static GerenciadorImpressao* instancia = new GerenciadorImpressao();
    return instancia;
}

GerenciadorImpressao::GerenciadorImpressao()
    : titulo(Textos::getTexto("geral", "tituloAplicacao")),
      enderecoWeb(Textos::getTexto("parametros", "urlNorvane")),
      paginas(std::make_unique<SuperficieGravada>())
{
}

void GerenciadorImpressao::setTexto(const std::string& texto) { textoImpressao = texto; }

std::string GerenciadorImpressao::getTexto() const { return textoImpressao; }

bool GerenciadorImpressao::existeAcorde(CodigoAcorde codigo) const
{
    return std::find(codigosAcordes.begin(), codigosAcordes.end(), codigo) != codigosAcordes.end();
}

void GerenciadorImpressao::adicionarAcorde(const std::string& nomeEscrito)
{
    // The keyboard's chord reader and the diagrams' note spelling know 'b' and '#' only.
    const std::string nome = lerSinaisAcidentes(nomeEscrito);
    CodigoAcorde codigo = 0;
    try {
        codigo = Especialista::getInstancia()->getCodigoAcorde(nome);
    } catch (...) {
        return;  // no chord: neither manager would make anything of it
    }
    // By code: names in another case or spelling of the same chord make one diagram, and
    // chords whose names only look alike ("CM7", "Cm7") make two.
    if (existeAcorde(codigo))
        return;
    codigosAcordes.push_back(codigo);

    GerenciadorAcordesViolao& violao = *GerenciadorAcordesViolao::getInstancia();
    try {
        if (violao.setAcordePorNome(nome)) {
            std::unique_ptr<PosicaoHarmonica> posicao(violao.getPosicaoAcordeAtual()->clone());
            posicao->setNome(nome);
            acordesViolao.addElement(*posicao);
        }
    } catch (...) {
    }
    violao.limparAcordeAtual();
    try {
        acordesTeclado.addElement(*GerenciadorAcordesTeclado::getInstancia()->getAcordeTeclado(nome));
    } catch (...) {
    }
}

ColecaoPtr<Acorde> GerenciadorImpressao::getAcordes() const
{
    return tecladoDiagrama ? acordesTeclado : acordesViolao;
}

void GerenciadorImpressao::limparAcordes()
{
    acordesViolao.removeAll();
    acordesTeclado.removeAll();
    codigosAcordes.clear();
}

void GerenciadorImpressao::setInstrumentoDiagrama(bool teclado) { tecladoDiagrama = teclado; }

bool GerenciadorImpressao::isInstrumentoDiagramaTeclado() const { return tecladoDiagrama; }

void GerenciadorImpressao::setPaginaImpressora(int largura, int altura)
{
    larguraImpressora = largura > 0 && altura > 0 ? largura : 0;
    alturaImpressora = largura > 0 && altura > 0 ? altura : 0;
}

void GerenciadorImpressao::setDestinoVisualizacao(DestinoVisualizacao* novo) { destino = novo; }

void GerenciadorImpressao::calcularMetricas(bool teclado, int larguraPagina, int alturaPagina)
{
    if (imprimindo) {
        W = larguraPagina;
        H = alturaPagina;
    } else if (larguraPagina > 0) {
        float s = 73344.390625f / static_cast<float>(larguraPagina);
        s = static_cast<float>(zoom * 0.01 * (s * 0.01));
        W = arredondar(larguraPagina * static_cast<double>(s));
        H = arredondar(alturaPagina * static_cast<double>(s));
    } else {
        float s = 30.560163f * 0.01f;
        s = static_cast<float>(zoom * 0.01 * s);
        W = arredondar(LarguraSemImpressora * static_cast<double>(s));
        H = arredondar(AlturaSemImpressora * static_cast<double>(s));
    }
    margemEsquerda = margemDireita = margemTopo = margemBase = W * 200 / 3000;
    alturaLinhaDiagramas = teclado ? W * 300 / 3000 : W * 420 / 3000;
    unidadeDiagrama = teclado ? arredondar(W * 66 / 3000.0 * 15) : W * 330 / 3000;
    alturaRotulo = alturaLinhaDiagramas * 0.125;
    alturaFonteTexto = W * 65 / 3000;
    alturaFonteTitulo = W * 150 / 3000;
    alturaFonteEndereco = W * 100 / 3000;
    alturaTecla = W * 300 / 3000;
    larguraTeclaBranca = arredondar(W * 66 / 3000.0);
    alturaTeclaPreta = arredondar(W * 195 / 3000.0);
    larguraTeclaPreta = arredondar(W * 46.2 / 3000);
    tamanhoMarcador = arredondar(W * 52.8 / 3000);
    y = margemTopo;
}

void GerenciadorImpressao::verificarImpressora(DialogoImpressao& dialogo, int modo, int rotulo,
                                               const ColecaoPtr<Acorde>& acordes, const std::string& texto,
                                               const InstrumentoCordas& instrumento, bool teclado)
{
    tecladoDiagrama = teclado;
    try {
        Impressora* impressora = dialogo.executar();
        if (impressora == nullptr)
            return;
        imprimindo = true;
        modoImpressao = modo;
        tipoRotulo = rotulo;
        calcularMetricas(teclado, impressora->getLarguraPagina(), impressora->getAlturaPagina());
        larguraCaneta = 2;
        desenharPaginas(acordes, texto, instrumento);
        imprimindo = false;
        // The whole sheet is laid out before the printer is touched: a layout error opens no
        // document, and the printer closes or drops its own.
        impressora->imprimir(titulo, *paginas);
    } catch (...) {
        imprimindo = false;
        Avisos::mostrarMensagem(Textos::getTexto("fmImpressao", "erroImpressora"), "");
    }
}

void GerenciadorImpressao::visualizar(int modo, int rotulo, int pagina, int novoZoom,
                                      const ColecaoPtr<Acorde>& acordes, const std::string& texto,
                                      const InstrumentoCordas& instrumento, bool teclado)
{
    tecladoDiagrama = teclado;
    zoom = novoZoom;
    modoImpressao = modo;
    tipoRotulo = rotulo;
    imprimindo = false;
    calcularMetricas(teclado, larguraImpressora, alturaImpressora);
    larguraCaneta = arredondar(zoom * 2 * 0.01);
    desenharPaginas(acordes, texto, instrumento);
    if (destino == nullptr)
        return;
    int quantidade = getQuantidadePaginas();
    int mostrada = std::clamp(pagina, 1, quantidade);
    destino->desenharPaginaVisualizacao(desenharPagina(mostrada - 1), quantidade, W, H, zoom * 0.01);
}

void GerenciadorImpressao::atualizarVisualizacao(int pagina, int novoZoom, bool teclado)
{
    tecladoDiagrama = teclado;
    visualizar(modoImpressao, tipoRotulo, pagina, novoZoom, getAcordes(), textoImpressao,
               *GerenciadorInstrumentos::getInstancia()->getInstrumentoAtual(), teclado);
}

void GerenciadorImpressao::desenharPaginas(const ColecaoPtr<Acorde>& acordes, const std::string& texto,
                                           const InstrumentoCordas& instrumento)
{
    paginas = std::make_unique<SuperficieGravada>();
    paginas->setLarguraCaneta(larguraCaneta);
    imprimirTitulo(titulo, alturaFonteTitulo);
    imprimirTitulo(enderecoWeb, alturaFonteEndereco);
    auto diagramas = [&] {
        lacuna();
        desenharDiagramas(acordes, instrumento);
        lacuna();
    };
    switch (modoImpressao) {
    case 0: lacuna(); imprimirTexto(texto); diagramas(); break;
    case 1: lacuna(); imprimirTexto(getLinhasLetra(texto)); break;
    case 2: lacuna(); imprimirTexto(getLinhasAcordes(texto)); break;
    case 3: diagramas(); break;
    case 4: lacuna(); imprimirTexto(getLinhasLetra(texto)); diagramas(); break;
    case 5: lacuna(); imprimirTexto(texto); break;
    case 6: lacuna(); imprimirTexto(getLinhasAcordes(texto)); diagramas(); break;
    default: break;  // nothing chosen: the title lines only
    }
}

void GerenciadorImpressao::novaPagina()
{
    paginas->novaPagina();
    y = margemTopo;
}

void GerenciadorImpressao::lacuna() { y += W * 120 / 3000; }

int GerenciadorImpressao::alturaDeA() { return paginas->medirTexto("A").altura; }

void GerenciadorImpressao::imprimirTitulo(const std::string& texto, int alturaFonte)
{
    paginas->setFonte(FonteTexto, alturaFonte);
    paginas->escreverTexto(W / 2 - paginas->medirTexto(texto).largura / 2, cortar(y), texto);
    y += alturaDeA() + W * 20 / 3000;
}

void GerenciadorImpressao::imprimirTexto(const std::string& original)
{
    std::string texto = original;
    // A blank between adjacent line feeds keeps empty lines through the cut below.
    for (std::size_t posicao = texto.find("\n\n"); posicao != std::string::npos; posicao = texto.find("\n\n"))
        texto.insert(posicao + 1, " ");
    for (std::size_t posicao = texto.find('\t'); posicao != std::string::npos; posicao = texto.find('\t'))
        texto.replace(posicao, 1, "  ");

    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        std::size_t fim = std::min(texto.find('\n', inicio), texto.size());
        std::string linha = texto.substr(inicio, fim - inicio);
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        inicio = fim + 1;
        if (linha.empty())
            continue;
        std::size_t corte;
        while ((corte = bytesDosCaracteres(linha, CaracteresPorLinha)) < linha.size()) {
            imprimirLinha(linha.substr(0, corte), alturaFonteTexto);
            linha.erase(0, corte);
        }
        imprimirLinha(linha, alturaFonteTexto);
    }
}

void GerenciadorImpressao::imprimirLinha(const std::string& texto, int alturaFonte)
{
    paginas->setFonte(FonteTexto, alturaFonte);
    if (H - margemBase - alturaDeA() < y)
        novaPagina();
    paginas->escreverTexto(margemEsquerda, cortar(y), texto);
    y += alturaDeA() + W * 20 / 3000;
}

std::string GerenciadorImpressao::getLinhasLetra(const std::string& texto) { return filtrarLinhas(texto, false); }

std::string GerenciadorImpressao::getLinhasAcordes(const std::string& texto) { return filtrarLinhas(texto, true); }

const SuperficieGravada& GerenciadorImpressao::getPaginas() const { return *paginas; }

int GerenciadorImpressao::getQuantidadePaginas() const { return paginas->getQuantidadePaginas(); }

int GerenciadorImpressao::getLarguraPagina() const { return W; }

int GerenciadorImpressao::getAlturaPagina() const { return H; }

int GerenciadorImpressao::getMargem() const { return margemEsquerda; }

int GerenciadorImpressao::getUnidadeDiagrama() const { return cortar(unidadeDiagrama); }

int GerenciadorImpressao::getAlturaLinhaDiagramas() const { return cortar(alturaLinhaDiagramas); }

ImagemPagina GerenciadorImpressao::desenharPagina(int pagina) const
{
    ImagemPagina imagem;
    gdi::UniqueDC dc(gdi::CreateCompatibleDC(nullptr));
    gdi::UniqueBitmap bitmap(gdi::CreateBitmap(W, H));
    if (!dc || !bitmap)
        return imagem;
    {
        gdi::ScopedSelect<gdi::HBITMAP> selecao(dc.get(), bitmap.get());
        gdi::FillRect(dc.get(), gdi::RECT{0, 0, W, H}, gdi::Rgb(255, 255, 255));
        gdi::Canvas canvas(dc.get());
        SuperficieGdi superficie(canvas);
        paginas->reproduzir(pagina, superficie);
    }
    imagem.largura = W;
    imagem.altura = H;
    imagem.rgb = gdi::ReadPixelsRgb(bitmap.get());
    return imagem;
}

}
