/*
 * Print engine shared by the whole program. It gathers the chords named in a sheet into fretted
 * and keyboard diagram collections. It then lays the sheet's title lines, text and diagrams onto a
 * recorded page surface that the preview and the printer both replay. diagramar keeps the last
 * finished layout and redoes it only when the layout key differs. The layout key covers mode,
 * label type, instrument kind, page size, instrument, chord signatures and text. Page metrics and
 * the vertical cursor y are members: calcularMetricas sets them and each drawing step advances y,
 * so drawing happens only inside diagramar after calcularMetricas. An observer polled every 200
 * lines may stop a layout. A stopped or failed layout leaves an empty surface and no cached key.
 */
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
    // Each counted character steps over its lead byte and then every continuation byte (10xxxxxx).
    // Example: two characters of "ção" take 4 bytes, because ç and ã are two bytes each.
    std::size_t posicao = 0;
    for (std::size_t contados = 0; posicao < texto.size() && contados < caracteres; ++contados) {
        ++posicao;
        while (posicao < texto.size() && (static_cast<unsigned char>(texto[posicao]) & 0xC0) == 0x80)
            ++posicao;
    }
    return posicao;
}

// What a chord's diagram is drawn from: its name and its shape.
std::string assinatura(const Acorde& acorde)
{
    // Name, then frets and fingers or keys, separated by blanks. A reshaped chord of the same name
    // thus changes the layout key.
    std::string texto = acorde.getName();
    std::vector<int> numeros;
    if (auto violao = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(&acorde)) {
        numeros = violao->getCasas();
        std::vector<int> dedos = violao->getDedos();
        numeros.insert(numeros.end(), dedos.begin(), dedos.end());
    } else if (auto teclado = dynamic_cast<const PosicaoHarmonicaTeclado*>(&acorde)) {
        numeros = teclado->getTeclas();
    }
    for (int numero : numeros)
        texto += ' ' + std::to_string(numero);
    return texto;
}

// The preview's page size for a layout page: about 733 pixels wide at 100 %.
int tamanhoVisualizacao(int larguraPagina, int medida, int zoom)
{
    // The scale depends only on the page width and is linear in zoom: zoom 200 gives twice the
    // size of zoom 100.
    float s = 73344.390625f / static_cast<float>(larguraPagina);
    s = static_cast<float>(zoom * 0.01 * (s * 0.01));
    return arredondar(medida * static_cast<double>(s));
}

// Thrown through the layout when its observer stops it.
struct DiagramacaoInterrompida {};

// A tuning line is for the player: it prints with the chord lines, though it has no chords.
std::string filtrarLinhas(const std::string& texto, bool manterAcordes)
{
    // Empty lines are always kept. Any other line is kept when being a non-lyric line matches
    // manterAcordes, so tuning lines go with the chord lines.
    std::string resultado;
    std::size_t inicio = 0;
    for (std::size_t fim = texto.find('\n'); fim != std::string::npos; fim = texto.find('\n', inicio)) {
        std::string linha = texto.substr(inicio, fim - inicio);
        if (linha.empty() || (lerLinha(linha).tipo != LinhaLetra) == manterAcordes)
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

// An empty surface from the start keeps getPaginas and page counts valid before any layout.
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
    // A long sheet names the same chords over and over: each name is read once.
    if (!nomesRecebidos.insert(nomeEscrito).second)
        return;
    // The keyboard's chord reader and the diagrams' note spelling know 'b' and '#' only.
    const std::string nome = lerSinaisAcidentes(nomeEscrito);
    CodigoAcorde codigo = 0;
    try {
        // The expert throws for text that is no chord, and that name is dropped.
        codigo = Especialista::getInstancia()->getCodigoAcorde(nome);
    } catch (...) {
        return;  // no chord: neither manager would make anything of it
    }
    // By code: names in another case or spelling of the same chord make one diagram, and
    // chords whose names only look alike ("CM7", "Cm7") make two.
    if (existeAcorde(codigo))
        return;
    // The code is recorded even when neither manager yields a diagram below.
    codigosAcordes.push_back(codigo);

    GerenciadorAcordesViolao& violao = *GerenciadorAcordesViolao::getInstancia();
    try {
        // The chosen position is cloned and renamed to the normalized name before the manager's
        // current chord is cleared.
        if (violao.setAcordePorNome(nome)) {
            violao.selecionarPosicaoQueSoaAcorde();
            std::unique_ptr<PosicaoHarmonica> posicao(violao.getPosicaoAcordeAtual()->clone());
            posicao->setNome(nome);
            acordesViolao.addElement(*posicao);
        }
    } catch (...) {
    }
    // Runs after a failure too, so the fretted manager is always left with no current chord.
    violao.limparAcordeAtual();
    try {
        acordesTeclado.addElement(*GerenciadorAcordesTeclado::getInstancia()->getAcordeTeclado(nome));
    } catch (...) {
    }
}

ColecaoPtr<Acorde> GerenciadorImpressao::getAcordes() const
{
    // A copy of whichever collection the current diagram kind uses.
    return tecladoDiagrama ? acordesTeclado : acordesViolao;
}

void GerenciadorImpressao::limparAcordes()
{
    // The name and code sets are cleared with the collections, so the next sheet reads every name
    // again.
    acordesViolao.removeAll();
    acordesTeclado.removeAll();
    codigosAcordes.clear();
    nomesRecebidos.clear();
}

void GerenciadorImpressao::setInstrumentoDiagrama(bool teclado) { tecladoDiagrama = teclado; }

bool GerenciadorImpressao::isInstrumentoDiagramaTeclado() const { return tecladoDiagrama; }

void GerenciadorImpressao::setPaginaImpressora(int largura, int altura)
{
    // Both sides become zero unless both are positive; visualizar then falls back to the default
    // page size.
    larguraImpressora = largura > 0 && altura > 0 ? largura : 0;
    alturaImpressora = largura > 0 && altura > 0 ? altura : 0;
}

void GerenciadorImpressao::setDestinoVisualizacao(DestinoVisualizacao* novo) { destino = novo; }

void GerenciadorImpressao::setAcompanhamento(AcompanhamentoDiagramacao* novo) { acompanhamento = novo; }

bool GerenciadorImpressao::ChaveDiagramacao::operator==(const ChaveDiagramacao& outra) const
{
    return modo == outra.modo && rotulo == outra.rotulo && teclado == outra.teclado && largura == outra.largura &&
           altura == outra.altura && instrumento == outra.instrumento && acordes == outra.acordes &&
           texto == outra.texto;
}

GerenciadorImpressao::ChaveDiagramacao GerenciadorImpressao::chave(int modo, int rotulo, bool teclado, int largura,
                                                                   int altura, const ColecaoPtr<Acorde>& acordes,
                                                                   const std::string& texto,
                                                                   const InstrumentoCordas& instrumento) const
{
    // The instrument is compared by address, not by content.
    ChaveDiagramacao nova{modo, rotulo, teclado, largura, altura, &instrumento, {}, texto};
    for (int i = 0; i < acordes.size(); ++i)
        nova.acordes.push_back(assinatura(*acordes.getElement(i)));
    return nova;
}

bool GerenciadorImpressao::diagramar(ChaveDiagramacao nova, const ColecaoPtr<Acorde>& acordes,
                                     const InstrumentoCordas& instrumento, AcompanhamentoDiagramacao* observador)
{
    // A finished layout with an equal key is reused as it stands.
    if (diagramada && nova == feita)
        return true;
    // Cleared before drawing, so a stop or a failure leaves no cached layout.
    diagramada = false;
    ++quantidadeDiagramacoes;
    modoImpressao = nova.modo;
    tipoRotulo = nova.rotulo;
    tecladoDiagrama = nova.teclado;
    // Metrics and the cursor must be set before desenharPaginas draws anything.
    calcularMetricas(nova.teclado, nova.largura, nova.altura);
    larguraCaneta = 2;
    acompanhando = observador;
    linhasDesdeInforme = 0;
    fracaoTexto = 0;
    try {
        desenharPaginas(acordes, nova.texto, instrumento);
    } catch (const DiagramacaoInterrompida&) {
        acompanhando = nullptr;
        // Replaced so a partial layout is never shown or printed.
        paginas = std::make_unique<SuperficieGravada>();
        return false;
    } catch (...) {
        acompanhando = nullptr;
        paginas = std::make_unique<SuperficieGravada>();
        throw;
    }
    acompanhando = nullptr;
    // The key is stored only once drawing has succeeded.
    feita = std::move(nova);
    diagramada = true;
    return true;
}

void GerenciadorImpressao::informarProgresso()
{
    // Often enough for a progress window to follow, seldom enough to cost nothing.
    constexpr int LinhasEntreInformes = 200;
    // The counter runs on every call; only every 200th call reaches the observer.
    if (acompanhando == nullptr || ++linhasDesdeInforme < LinhasEntreInformes)
        return;
    linhasDesdeInforme = 0;
    // The observer sees the pages so far and the fraction of text laid out, and stops the layout
    // by returning false.
    if (!acompanhando->continuar(paginas->getQuantidadePaginas(), fracaoTexto))
        throw DiagramacaoInterrompida();
}

void GerenciadorImpressao::calcularMetricas(bool teclado, int larguraPagina, int alturaPagina)
{
    W = larguraPagina;
    H = alturaPagina;
    // Every size is a share of the page width in thousandths of 3000. With W = 3000: margins of
    // 200, a diagram row of 420 fretted or 300 keyboard, a fretted unit of 330, and a keyboard
    // unit of 990 (15 white keys of 66).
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
    // Each layout starts at the top margin of its first page.
    y = margemTopo;
}

// The layout a printer asks for once it knows its page.
class GerenciadorImpressao::DiagramacaoImpressao : public Diagramacao {
public:
    DiagramacaoImpressao(GerenciadorImpressao& motor, ChaveDiagramacao chave, const ColecaoPtr<Acorde>& acordes,
                         const InstrumentoCordas& instrumento)
        : motor(motor), base(std::move(chave)), acordes(acordes), instrumento(instrumento)
    {
    }

    const SuperficieGravada& diagramar(int largura, int altura) override
    {
        ChaveDiagramacao nova = base;
        nova.largura = largura;
        nova.altura = altura;
        // No observer is passed, so informarProgresso never stops this layout: it finishes or
        // throws.
        motor.diagramar(std::move(nova), acordes, instrumento, nullptr);
        return *motor.paginas;
    }

private:
    GerenciadorImpressao& motor;
    const ChaveDiagramacao base;
    const ColecaoPtr<Acorde>& acordes;
    const InstrumentoCordas& instrumento;
};

void GerenciadorImpressao::verificarImpressora(DialogoImpressao& dialogo, int modo, int rotulo,
                                               const ColecaoPtr<Acorde>& acordes, const std::string& texto,
                                               const InstrumentoCordas& instrumento, bool teclado)
{
    tecladoDiagrama = teclado;
    try {
        // Without a printer nothing is printed.
        Impressora* impressora = dialogo.executar();
        if (impressora == nullptr)
            return;
        // The printer asks for the layout once it knows the page it prints on, before its
        // document begins: a layout error opens no document.
        DiagramacaoImpressao diagramacao(*this, chave(modo, rotulo, teclado, 0, 0, acordes, texto, instrumento),
                                         acordes, instrumento);
        impressora->imprimir(titulo, diagramacao);
    } catch (...) {
        Avisos::mostrarMensagem(Textos::getTexto("fmImpressao", "erroImpressora"), "");
    }
}

bool GerenciadorImpressao::visualizar(int modo, int rotulo, int pagina, int novoZoom,
                                      const ColecaoPtr<Acorde>& acordes, const std::string& texto,
                                      const InstrumentoCordas& instrumento, bool teclado)
{
    tecladoDiagrama = teclado;
    // The printer's page when one is known, else the default size.
    const int largura = larguraImpressora > 0 ? larguraImpressora : LarguraSemImpressora;
    const int altura = larguraImpressora > 0 ? alturaImpressora : AlturaSemImpressora;
    // False only when the observer stopped the layout.
    if (!diagramar(chave(modo, rotulo, teclado, largura, altura, acordes, texto, instrumento), acordes, instrumento,
                   acompanhamento))
        return false;
    // Both sizes scale from W by the same factor, so the page keeps its proportions.
    larguraVisualizacao = tamanhoVisualizacao(W, W, novoZoom);
    alturaVisualizacao = tamanhoVisualizacao(W, H, novoZoom);
    if (destino == nullptr)
        return true;
    int quantidade = getQuantidadePaginas();
    // Pages are 1-based here and 0-based in desenharPagina.
    int mostrada = std::clamp(pagina, 1, quantidade);
    destino->desenharPaginaVisualizacao(desenharPagina(mostrada - 1), quantidade, larguraVisualizacao,
                                        alturaVisualizacao, novoZoom * 0.01);
    return true;
}

bool GerenciadorImpressao::atualizarVisualizacao(int pagina, int novoZoom, bool teclado)
{
    tecladoDiagrama = teclado;
    // Replays the last mode and label type with the stored text and the current instrument.
    return visualizar(modoImpressao, tipoRotulo, pagina, novoZoom, getAcordes(), textoImpressao,
                      *GerenciadorInstrumentos::getInstancia()->getInstrumentoAtual(), teclado);
}

void GerenciadorImpressao::desenharPaginas(const ColecaoPtr<Acorde>& acordes, const std::string& texto,
                                           const InstrumentoCordas& instrumento)
{
    // A new surface for each layout; the title lines come first in every mode.
    paginas = std::make_unique<SuperficieGravada>();
    paginas->setLarguraCaneta(larguraCaneta);
    imprimirTitulo(titulo, alturaFonteTitulo);
    imprimirTitulo(enderecoWeb, alturaFonteEndereco);
    auto diagramas = [&] {
        lacuna();
        desenharDiagramas(acordes, instrumento);
        lacuna();
    };
    // Modes: 0 full text and diagrams; 1 lyrics; 2 chord lines; 3 diagrams only; 4 lyrics and
    // diagrams; 5 full text; 6 chord lines and diagrams.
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

// Vertical gap between sections.
void GerenciadorImpressao::lacuna() { y += W * 120 / 3000; }

// Measured in the font last set, so callers set their font first.
int GerenciadorImpressao::alturaDeA() { return paginas->medirTexto("A").altura; }

void GerenciadorImpressao::imprimirTitulo(const std::string& texto, int alturaFonte)
{
    paginas->setFonte(FonteTexto, alturaFonte);
    paginas->escreverTexto(W / 2 - paginas->medirTexto(texto).largura / 2, cortar(y), texto);
    y += alturaDeA() + W * 20 / 3000;
}

void GerenciadorImpressao::imprimirTexto(const std::string& original)
{
    // A blank between adjacent line feeds keeps empty lines through the cut below; a tab
    // prints as two blanks. One pass: a long sheet has many of both.
    std::string texto;
    texto.reserve(original.size() + original.size() / 8);
    for (char c : original) {
        // Example: "a\n\nb" becomes "a\n \nb". Without the blank, the empty line would be skipped
        // by the loop below and the gap would vanish.
        if (c == '\n' && !texto.empty() && texto.back() == '\n')
            texto += ' ';
        if (c == '\t')
            texto += "  ";
        else
            texto += c;
    }

    std::size_t inicio = 0;
    // <= also reads the text after the last line feed. When that is empty, the empty line is
    // skipped.
    while (inicio <= texto.size()) {
        fracaoTexto = texto.empty() ? 1.0 : static_cast<double>(inicio) / static_cast<double>(texto.size());
        // No further line feed: the line runs to the end of the text.
        std::size_t fim = std::min(texto.find('\n', inicio), texto.size());
        std::string linha = texto.substr(inicio, fim - inicio);
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        inicio = fim + 1;
        if (linha.empty())
            continue;
        std::size_t corte;
        // Long lines wrap every CaracteresPorLinha characters, never cutting inside a UTF-8
        // character.
        while ((corte = bytesDosCaracteres(linha, CaracteresPorLinha)) < linha.size()) {
            imprimirLinha(linha.substr(0, corte), alturaFonteTexto);
            linha.erase(0, corte);
        }
        imprimirLinha(linha, alturaFonteTexto);
    }
}

void GerenciadorImpressao::imprimirLinha(const std::string& texto, int alturaFonte)
{
    informarProgresso();
    paginas->setFonte(FonteTexto, alturaFonte);
    // A page break comes before the line when its height no longer fits above the bottom margin.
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

int GerenciadorImpressao::getLarguraVisualizacao() const { return larguraVisualizacao; }

int GerenciadorImpressao::getAlturaVisualizacao() const { return alturaVisualizacao; }

int GerenciadorImpressao::getQuantidadeDiagramacoes() const { return quantidadeDiagramacoes; }

ImagemPagina GerenciadorImpressao::desenharPagina(int pagina) const
{
    ImagemPagina imagem;
    const int largura = larguraVisualizacao, altura = alturaVisualizacao;
    gdi::UniqueDC dc(gdi::CreateCompatibleDC(nullptr));
    gdi::UniqueBitmap bitmap(gdi::CreateBitmap(largura, altura));
    if (!dc || !bitmap)
        return imagem;
    {
        gdi::ScopedSelect<gdi::HBITMAP> selecao(dc.get(), bitmap.get());
        gdi::FillRect(dc.get(), gdi::RECT{0, 0, largura, altura}, gdi::Rgb(255, 255, 255));
        std::unique_ptr<gdi::Canvas> canvas = gdi::Canvas::Scaled(dc.get(), W, H);
        SuperficieGdi superficie(*canvas);
        paginas->reproduzir(pagina, superficie);
    }
    imagem.largura = largura;
    imagem.altura = altura;
    imagem.rgb = gdi::ReadPixelsRgb(bitmap.get());
    return imagem;
}

}
