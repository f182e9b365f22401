#pragma once
// The print engine: lays a chord sheet out on pages and hands them to a printer, or renders
// them as pictures for the preview. A page shows the program's title and web-address text,
// then, by print mode, the sheet's text (whole, lyric lines or chord lines, in pieces of 70
// characters) and a diagram of every chord of the sheet, fretted or keyboard.
//
// Every measure derives from the page width W in pixels, most as whole three-thousandths of
// it. Measures cut to whole pixels do not scale, so a sheet laid out on a small page breaks
// elsewhere than on the printer's: the preview lays the sheet out on the page of the printer,
// as printing does, and shows its pages scaled to about 733 pixels wide at 100 % whatever the
// printer. Without a usable printer it takes a page of 2400 x 3141 pixels as the printer's.
//
// The engine draws straight through onto a recording surface; the printer replays the pages
// (a toolkit printer asks for them one by one), the preview rasterises the one it shows. A
// layout is kept until the print options, the printer's page, the text, the chords or the
// instrument change: turning pages or zooming lays nothing out again.
//
// Print modes (the print options' check boxes): 0 lyrics, chords and diagrams; 1 lyric lines;
// 2 chord lines; 3 diagrams; 4 lyric lines and diagrams; 5 lyrics and chords; 6 chord lines
// and diagrams; any other (-1: nothing ticked) the title lines only. Label styles of the
// diagrams: 0 fingers, 1 note names, 2 intervals.
//
// The two chord lists, one fretted position and one keyboard position per chord of the sheet,
// are told apart by chord code, and each position carries the chord's name as the sheet wrote it.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chordsheet/core/Acorde.h"
#include "chordsheet/core/ColecaoPtr.h"
#include "chordsheet/core/CodigoAcorde.h"
#include "chordsheet/print/Impressora.h"
#include "chordsheet/print/SuperficieGravada.h"

namespace lyrabook {

class InstrumentoCordas;
class PosicaoHarmonicaInstrumentoCordas;
class PosicaoHarmonicaTeclado;

class GerenciadorImpressao {
public:
    static constexpr int LarguraSemImpressora = 2400;
    static constexpr int AlturaSemImpressora = 3141;
    static constexpr int CaracteresPorLinha = 70;

    // Created on the first call: reads the title and web-address texts of the language.
    static GerenciadorImpressao* getInstancia();

    void setTexto(const std::string& texto);
    std::string getTexto() const;
    // Adds the chord to both lists unless a chord of the same code is there; a name the chord
    // managers cannot handle is simply missing from that list. The fretted position is the one
    // the guitar chord manager chooses to show (the first that sounds the chord's third and
    // altered fifth). The diagram bears the name as the sheet wrote it, "♭" and "♯" written
    // 'b' and '#'.
    void adicionarAcorde(const std::string& nomeEscrito);
    // A copy of the keyboard list when keyboard diagrams are set, else of the fretted list.
    ColecaoPtr<Acorde> getAcordes() const;
    void limparAcordes();
    void setInstrumentoDiagrama(bool teclado);
    bool isInstrumentoDiagramaTeclado() const;

    // The page of the printer the preview imitates; 0 x 0 when there is no usable printer.
    void setPaginaImpressora(int largura, int altura);
    // The preview form; null for none (the pages are then only laid out).
    void setDestinoVisualizacao(DestinoVisualizacao* destino);

    // Told how the preview's layouts go, and able to stop them; null for none.
    void setAcompanhamento(AcompanhamentoDiagramacao* acompanhamento);

    // Shows the print dialog and, when confirmed, prints, laid out on the page the printer
    // prints on. Any failure shows the printer error message once; the printer's document is
    // never left open.
    void verificarImpressora(DialogoImpressao& dialogo, int modo, int rotulo, const ColecaoPtr<Acorde>& acordes,
                             const std::string& texto, const InstrumentoCordas& instrumento, bool teclado);
    // Lays the pages out (unless the last layout was made of the same) and hands page pagina
    // (clamped to the pages there are), scaled to the zoom, to the preview form. False when the
    // layout was stopped: then nothing is shown and no layout is kept. Raises what the layout
    // raises.
    bool visualizar(int modo, int rotulo, int pagina, int zoom, const ColecaoPtr<Acorde>& acordes,
                    const std::string& texto, const InstrumentoCordas& instrumento, bool teclado);
    // visualizar again with the stored mode, label style, print text and chords.
    bool atualizarVisualizacao(int pagina, int zoom, bool teclado);

    // The last layout, and its measures (of the page laid out on).
    const SuperficieGravada& getPaginas() const;
    int getQuantidadePaginas() const;
    int getLarguraPagina() const;
    int getAlturaPagina() const;
    int getMargem() const;
    int getUnidadeDiagrama() const;
    int getAlturaLinhaDiagramas() const;
    // The size of a preview page at the last zoom: about 733 pixels wide at 100 %.
    int getLarguraVisualizacao() const;
    int getAlturaVisualizacao() const;
    // How many layouts were made since the program started.
    int getQuantidadeDiagramacoes() const;
    // Page i (0-based) of the last layout as a preview picture, white under the drawing.
    ImagemPagina desenharPagina(int pagina) const;
    // How many diagrams each row takes, in order, for n chords on the current page.
    std::vector<int> distribuirDiagramas(int quantidade) const;

    // The lines of the text (each ending in '\n') that are empty or lyrics, respectively empty,
    // chords or a tuning.
    static std::string getLinhasLetra(const std::string& texto);
    static std::string getLinhasAcordes(const std::string& texto);
    // Roman label of a fret ("" for 0); a fret beyond the table gets its decimal number.
    static std::string getNumeroRomano(int casa);
    static int getCasaInicial(const PosicaoHarmonicaInstrumentoCordas& posicao,
                              const InstrumentoCordas& instrumento);

private:
    // What a layout is made of: the same again gives the same pages.
    struct ChaveDiagramacao {
        int modo = -1;
        int rotulo = 0;
        bool teclado = false;
        int largura = 0;
        int altura = 0;
        const InstrumentoCordas* instrumento = nullptr;
        std::vector<std::string> acordes;  // each chord's name and shape
        std::string texto;
        bool operator==(const ChaveDiagramacao& outra) const;
    };
    class DiagramacaoImpressao;

    GerenciadorImpressao();

    bool existeAcorde(CodigoAcorde codigo) const;
    ChaveDiagramacao chave(int modo, int rotulo, bool teclado, int largura, int altura,
                           const ColecaoPtr<Acorde>& acordes, const std::string& texto,
                           const InstrumentoCordas& instrumento) const;
    // Lays the pages out unless the last layout was made of the same; false when stopped.
    bool diagramar(ChaveDiagramacao nova, const ColecaoPtr<Acorde>& acordes, const InstrumentoCordas& instrumento,
                   AcompanhamentoDiagramacao* acompanhando);
    void calcularMetricas(bool teclado, int larguraPagina, int alturaPagina);
    void desenharPaginas(const ColecaoPtr<Acorde>& acordes, const std::string& texto,
                         const InstrumentoCordas& instrumento);
    // Tells the observer how the layout goes, now and then; raises to stop when it says so.
    void informarProgresso();
    void novaPagina();
    void lacuna();
    void imprimirTitulo(const std::string& texto, int alturaFonte);
    void imprimirTexto(const std::string& texto);
    void imprimirLinha(const std::string& texto, int alturaFonte);

    void desenharDiagramas(const ColecaoPtr<Acorde>& acordes, const InstrumentoCordas& instrumento);
    void desenharLinhaDiagramas(const std::vector<const Acorde*>& linha, const InstrumentoCordas& instrumento);
    void desenharDiagramaViolao(const PosicaoHarmonicaInstrumentoCordas& posicao, double x,
                                const InstrumentoCordas& instrumento);
    void desenharGrade(const PosicaoHarmonicaInstrumentoCordas& posicao, double x, double e,
                       const InstrumentoCordas& instrumento);
    void desenharRotulos(const PosicaoHarmonicaInstrumentoCordas& posicao, double x, double e, double s,
                         double f, const InstrumentoCordas& instrumento);
    void desenharRotulo(double x, double y, const std::string& rotulo, double diametro);
    void desenharDiagramaTeclado(const PosicaoHarmonicaTeclado& posicao, double x);
    int alturaDeA();

    std::string titulo;
    std::string enderecoWeb;
    std::string textoImpressao;
    ColecaoPtr<Acorde> acordesViolao;
    ColecaoPtr<Acorde> acordesTeclado;
    std::vector<CodigoAcorde> codigosAcordes;
    std::set<std::string> nomesRecebidos;
    bool tecladoDiagrama = true;
    int larguraImpressora = 0;
    int alturaImpressora = 0;
    DestinoVisualizacao* destino = nullptr;
    AcompanhamentoDiagramacao* acompanhamento = nullptr;

    std::unique_ptr<SuperficieGravada> paginas;
    ChaveDiagramacao feita;  // what the pages were made of
    bool diagramada = false;
    int quantidadeDiagramacoes = 0;
    AcompanhamentoDiagramacao* acompanhando = nullptr;  // of the layout under way
    int linhasDesdeInforme = 0;
    double fracaoTexto = 0;
    int modoImpressao = -1;
    int tipoRotulo = 0;
    int larguraVisualizacao = 0;
    int alturaVisualizacao = 0;
    int W = 0;
    int H = 0;
    int margemEsquerda = 0, margemDireita = 0, margemTopo = 0, margemBase = 0;
    double alturaLinhaDiagramas = 0;  // R
    double unidadeDiagrama = 0;       // U
    double alturaRotulo = 0;          // r
    int alturaFonteTexto = 0, alturaFonteTitulo = 0, alturaFonteEndereco = 0;
    int alturaTecla = 0, larguraTeclaBranca = 0, alturaTeclaPreta = 0, larguraTeclaPreta = 0;
    int tamanhoMarcador = 0;
    int larguraCaneta = 2;
    double y = 0;
};

}
