// The chord diagrams at the end of a printed sheet: rows centred on the page over as many pages
// as needed, a fretted diagram (strings and frets, a circle on every played string) or a
// keyboard diagram (two octaves, a circle on every key played), each circle labelled with a
// finger, a note name or an interval. Methods of the print engine, drawing on its pages.

#include <algorithm>
#include <cmath>

#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/InstrumentoCordas.h"
#include "chordsheet/core/PosicaoHarmonicaInstrumentoCordas.h"
#include "chordsheet/core/PosicaoHarmonicaTeclado.h"
#include "chordsheet/core/Teclado.h"
#include "chordsheet/core/Utilitarios.h"
#include "chordsheet/print/GerenciadorImpressao.h"
#include "chordsheet/print/Medidas.h"

namespace lyrabook {

using namespace medidas;

namespace {

const char* const FonteNome = "Times New Roman";
const char* const FonteRotulo = "Arial";
// Indexed by fret number. Fret 0 maps to an empty label, so a shape at the nut prints no numeral.
const char* const NumerosRomanos[] = {"",   "I",   "II",   "III", "IV", "V",   "VI",   "VII",
                                      "VIII", "IX", "X",   "XI",  "XII", "XIII", "XIV", "XV"};
constexpr int TeclasDesenhadas = 25;  // two octaves, C to C

// Pitch classes counted from C = 0. The five listed classes are the sharps, the black keys.
bool isTeclaPreta(int classe)
{
    return classe == 1 || classe == 3 || classe == 6 || classe == 8 || classe == 10;
}

// Roots spelled with a flat. For every other root the keyboard labels use sharps.
bool isRaizBemol(const std::string& raiz)
{
    return raiz == "Db" || raiz == "Eb" || raiz == "Gb" || raiz == "Ab" || raiz == "Bb";
}

}

std::string GerenciadorImpressao::getNumeroRomano(int casa)
{
    // 16 entries, covering frets 0 to XV.
    constexpr int quantidade = static_cast<int>(sizeof NumerosRomanos / sizeof NumerosRomanos[0]);
    if (casa >= 0 && casa < quantidade)
        return NumerosRomanos[casa];
    // Negative frets also fall through to plain digits.
    return std::to_string(casa);  // an instrument of more frets than the table names
}

// Returns 0 when the highest fret over the strings is at most 4, so the shape is drawn from the
// nut. Otherwise it returns the lowest fret above 0, capped at the instrument's fret count. Muted
// (negative) and open strings never count as lowest. Example: {-1,3,5,5,5,3} gives highest 5, so
// the result is 3; {0,2,2,1,0,0} gives 0. Strings beyond either the shape or the instrument are
// ignored.
int GerenciadorImpressao::getCasaInicial(const PosicaoHarmonicaInstrumentoCordas& posicao,
                                         const InstrumentoCordas& instrumento)
{
    std::vector<int> casas = posicao.getCasas();
    std::size_t cordas = std::min(casas.size(), static_cast<std::size_t>(instrumento.getNumeroCordas()));
    int maior = -1;
    for (std::size_t i = 0; i < cordas; ++i)
        maior = std::max(maior, casas[i]);
    if (maior <= 4)
        return 0;
    int menor = maior;
    for (std::size_t i = 0; i < cordas; ++i) {
        if (casas[i] > 0)
            menor = std::min(menor, casas[i]);
    }
    return std::min(menor, instrumento.getNumeroCasas());
}

std::vector<int> GerenciadorImpressao::distribuirDiagramas(int quantidade) const
{
    std::vector<int> linhas;
    if (quantidade <= 0)
        return linhas;
    double largura = W - margemEsquerda - margemDireita;
    // Each keyboard diagram takes U of width and each fretted one 1.8 U; a row holds at least one.
    int porLinha = cortar(std::floor(largura / (tecladoDiagrama ? unidadeDiagrama : 1.8 * unidadeDiagrama)));
    porLinha = std::max(porLinha, 1);
    // Example: 10 diagrams with 4 per row need 3 rows. base is 3 and the remainder is 1, so the
    // rows are {4,3,3}.
    int quantasLinhas = static_cast<int>(std::ceil(static_cast<double>(quantidade) / porLinha));
    if (quantasLinhas < 2)
        return {quantidade};
    // Rows differ by at most one diagram, the longer ones first.
    int base = quantidade / quantasLinhas;
    for (int i = 0; i < quantasLinhas; ++i)
        linhas.push_back(base + (i < quantidade - base * quantasLinhas ? 1 : 0));
    return linhas;
}

void GerenciadorImpressao::desenharDiagramas(const ColecaoPtr<Acorde>& acordes, const InstrumentoCordas& instrumento)
{
    int proximo = 0;
    // Rows take the chords in collection order; proximo runs through them once.
    for (int tamanho : distribuirDiagramas(acordes.size())) {
        informarProgresso();
        // A row starts a new page when 1.8 row heights no longer fit above the bottom margin.
        if ((H - margemBase) - 1.8 * alturaLinhaDiagramas < y)
            novaPagina();
        std::vector<const Acorde*> linha;
        for (int i = 0; i < tamanho; ++i)
            linha.push_back(acordes.getElement(proximo++));
        desenharLinhaDiagramas(linha, instrumento);
        y += 1.8 * alturaLinhaDiagramas;
    }
}

void GerenciadorImpressao::desenharLinhaDiagramas(const std::vector<const Acorde*>& linha,
                                                  const InstrumentoCordas& instrumento)
{
    const double U = unidadeDiagrama;
    const int k = static_cast<int>(linha.size());
    // An eighth of U, spent on each side of a keyboard diagram.
    const int a = cortar(U * 0.125);
    double x;
    double passo;
    if (tecladoDiagrama) {
        // Centres k keyboard diagrams of width U plus both side gaps. The step is the 15 drawn
        // white keys plus the same gaps.
        x = cortar(W / 2 - (2 * a + U) * k * 0.5);
        passo = 15 * larguraTeclaBranca + 2 * a;
    } else {
        // Centred on 1.8 U a diagram, and stepped by as much: a step of 1.6 U left no room
        // for a fret label (VIII) between a diagram and the markers of the one before it.
        x = cortar(W / 2 - k * 9 * U * 0.2 * 0.5);
        passo = cortar(9 * U * 0.2);
    }
    for (const Acorde* acorde : linha) {
        if (tecladoDiagrama) {
            // A chord of the other kind draws nothing but still takes its slot, since x advances
            // for every element.
            if (auto teclado = dynamic_cast<const PosicaoHarmonicaTeclado*>(acorde))
                desenharDiagramaTeclado(*teclado, x);
        } else if (auto violao = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(acorde)) {
            desenharDiagramaViolao(*violao, x, instrumento);
        }
        x += passo;
    }
}

void GerenciadorImpressao::desenharDiagramaViolao(const PosicaoHarmonicaInstrumentoCordas& posicao, double x,
                                                  const InstrumentoCordas& instrumento)
{
    const double R = alturaLinhaDiagramas;
    const double U = unidadeDiagrama;
    const double f = 0.2 * R;
    const double s = 0.2 * U;
    const int m = 10;  // the label gap of a printed page: the preview shows the printed layout

    // The name font must be set before measuring, because the name is centred over the first U
    // using its measured width.
    paginas->setFonte(FonteNome, cortar(3 * alturaRotulo * 0.5));
    const std::string nome = posicao.getName();
    paginas->escreverTexto(cortar(x + U * 0.5 - paginas->medirTexto(nome).largura / 2), cortar(cortar(y) + f / 3),
                           nome);
    const int base = getCasaInicial(posicao, instrumento);
    const std::string romano = getNumeroRomano(base);
    const int alturaA = alturaDeA();
    // e is the top of the grid: below the name by the height of "A", a fifth of the row and the
    // gap m.
    const double e = cortar(alturaA + cortar(y) + f + m);
    // The numeral is right-aligned to the gap m left of the circles on the lowest string, level
    // with the first fret space.
    paginas->escreverTexto(cortar(x - s / 2 - m - paginas->medirTexto(romano).largura),
                           cortar(e + f / 2 - alturaA / 2), romano);
    // The label font is set here for the grid and the circles drawn below.
    paginas->setFonte(FonteRotulo, cortar(alturaRotulo));
    desenharGrade(posicao, x, e, instrumento);
    desenharRotulos(posicao, x, e, s, f, instrumento);
}

void GerenciadorImpressao::desenharGrade(const PosicaoHarmonicaInstrumentoCordas&, double x, double e,
                                         const InstrumentoCordas& instrumento)
{
    const double f = 0.2 * alturaLinhaDiagramas;
    const double s = 0.2 * unidadeDiagrama;
    const int cordas = instrumento.getNumeroCordas();
    paginas->setLarguraCaneta(larguraCaneta);
    // Six lines bound five fret spaces, each a fifth of the row height, so the grid is one row
    // height tall, matching the strings.
    for (int i = 0; i < 6; ++i)
        paginas->linha(cortar(x), cortar(e + i * f), cortar(x + (cordas - 1) * s), cortar(e + i * f));
    // The lowest string, at the left, is the thickest.
    paginas->setLarguraCaneta(larguraCaneta + 5);
    for (int i = 0; i < cordas; ++i) {
        paginas->linha(cortar(x + i * s), cortar(e), cortar(x + i * s), cortar(e + alturaLinhaDiagramas));
        // Sets the width for the next string: the second gets 5, the third 4.4, the fourth 3.8,
        // and so on down by 0.6.
        paginas->setLarguraCaneta(cortar(5 - 0.6 * i));
    }
}

void GerenciadorImpressao::desenharRotulos(const PosicaoHarmonicaInstrumentoCordas& posicao, double x, double e,
                                           double s, double f, const InstrumentoCordas& instrumento)
{
    // Circles of diameter s start half a step left of their string, so they are centred on it.
    const double x0 = x - s / 2;
    const int base = getCasaInicial(posicao, instrumento);
    // The first drawn space stands for fret base. With base 3, deslocamento is 2 and fret 3 sits
    // at e + f − f/2, the middle of the first space.
    const int deslocamento = base > 0 ? base - 1 : 0;
    const std::vector<int> casas = posicao.getCasas();
    const std::vector<int> dedos = posicao.getDedos();
    const std::vector<int> afinacao = instrumento.getAfinacao();
    // The loops below index all four vectors, so the count is the shortest of them and the
    // instrument's strings.
    const int cordas = std::min({static_cast<int>(casas.size()), static_cast<int>(dedos.size()),
                                 static_cast<int>(afinacao.size()), instrumento.getNumeroCordas()});

    // Intervals count from the root as the highest string playing it sounds; a shape that
    // plays no root counts from the root's pitch class.
    const Especialista& especialista = *Especialista::getInstancia();
    const int classeRaiz = classeDe(especialista.getNumeroRaiz(especialista.getCodigoAcorde(posicao.getName())));
    int tonica = classeRaiz;
    // Only a string with finger 0 to 4 and a fret inside the instrument's range may supply the
    // root.
    for (int t = cordas - 1; t >= 0; --t) {
        int nota = afinacao[t] + casas[t];
        if (dedos[t] >= 0 && dedos[t] <= 4 && casas[t] >= 0 && casas[t] <= instrumento.getNumeroCasas() &&
            classeDe(nota) == classeRaiz) {
            tonica = nota;
            break;
        }
    }

    for (int t = cordas - 1; t >= 0; --t) {
        // Muted strings get no circle.
        if (casas[t] < 0)
            continue;
        const int nota = afinacao[t] + casas[t];
        std::string rotulo;
        // Label type 0 shows fingers, with an open string left blank; type 1 shows note names; any
        // other value shows intervals.
        if (tipoRotulo == 0)
            rotulo = dedos[t] == 0 ? "" : std::to_string(dedos[t]);
        else if (tipoRotulo == 1)
            rotulo = getNomeNota(classeDe(nota));
        else
            rotulo = getNomeIntervalo(classeDe(nota - tonica));
        const double xCorda = x0 + t * s;
        // Finger 0 draws its circle above the nut. Fingers 1 to 5 draw it in their fret space, and
        // any other finger value draws nothing.
        if (dedos[t] == 0)
            desenharRotulo(xCorda, e - s, rotulo, s);
        else if (dedos[t] >= 1 && dedos[t] <= 5)
            desenharRotulo(xCorda, e + (casas[t] - deslocamento) * f - f / 2 - s / 2, rotulo, s);
    }
}

void GerenciadorImpressao::desenharRotulo(double x, double yRotulo, const std::string& rotulo, double diametro)
{
    paginas->setLarguraCaneta(larguraCaneta);
    // (x, yRotulo) is the top-left of the circle's square.
    paginas->elipse(cortar(x), cortar(yRotulo), cortar(x + diametro), cortar(yRotulo + diametro));
    const double escala = tipoRotulo == 0 ? 1.0 : tipoRotulo == 1 ? 0.8 : 0.7;
    paginas->setFonte(FonteRotulo, cortar(alturaRotulo * escala));
    // Centred vertically by the height of "0", so labels of any letters sit on one line.
    paginas->escreverTexto(cortar(x + diametro * 0.5 - paginas->medirTexto(rotulo).largura / 2),
                           cortar(yRotulo + diametro * 0.5 - paginas->medirTexto("0").altura / 2), rotulo);
}

void GerenciadorImpressao::desenharDiagramaTeclado(const PosicaoHarmonicaTeclado& posicao, double x)
{
    const double U = unidadeDiagrama;
    const int kw = larguraTeclaBranca;
    const std::string nome = posicao.getName();
    paginas->setFonte(FonteNome, cortar(alturaRotulo * 2.3));
    paginas->escreverTexto(cortar(x + U * 0.5 - paginas->medirTexto(nome).largura / 2), cortar(y), nome);
    const int y1 = cortar(alturaDeA() * 1.5 + cortar(y));

    // Each white key overlaps the next by one unit so neighbouring borders coincide.
    for (int k = 0; k < 15; ++k)
        paginas->retangulo(cortar(x + k * kw), y1, cortar(x + (k + 1) * kw + 1), y1 + alturaTecla);
    // Offset that centres a black key on the border between white keys j and j+1.
    const int g = kw - larguraTeclaPreta / 2 + 1;
    for (int j = 0; j < 14; ++j) {
        // No black key sits after the third and seventh white key of each octave: E–F and B–C.
        if (j % 7 == 2 || j % 7 == 6)
            continue;
        paginas->setPincel(CorPreta, true);
        paginas->preencherRetangulo(cortar(x + j * kw + g), y1, cortar(x + j * kw + g + larguraTeclaPreta),
                                    y1 + alturaTeclaPreta);
    }
    paginas->setFonte(FonteRotulo, cortar(alturaRotulo));
    paginas->setPincel(CorBranca, true);

    // Note names follow the spelling of the root: Bb7 reads Ab where A#7 reads G#.
    const std::string raiz = getRaizTexto(nome);
    const bool sustenidos = !isRaizBemol(raiz);
    bool sustenidoRaiz = true;
    const int classeRaiz = getIndiceNota(raiz, sustenidoRaiz);
    const int d = tamanhoMarcador;
    // Offset that centres a marker of size d within a white key.
    const int q = (kw - d) / 2 + 1;
    for (int i = 0; i < 5; ++i) {
        const int k = posicao.getTecla(i);
        // Keys count from the first drawn C; five slots are read, each possibly empty.
        if (k < 0 || k >= TeclasDesenhadas)
            continue;  // an empty slot, or a key the drawn keyboard does not have
        const int classe = k % 12;
        // Positions in half white keys. Below class 5 (C to E) a key sits at k halves; from F on
        // at k+1 halves, and one white key is added per full octave. Examples: C#=1 gives kw/2;
        // F=5 gives 3 kw; B=11 gives 6 kw; the upper C=12 gives 6 kw + kw = 7 kw.
        const int esquerda = cortar(x + q) + (classe < 5 ? (k * kw) / 2 : ((k + 1) * kw) / 2) +
                             (2 * (k / 12) * kw) / 2;
        // Markers sit 40 % down a black key and 75 % down a white one, below the black keys' ends.
        const int topo = cortar(y1 + alturaTecla * (isTeclaPreta(classe) ? 0.4 : 0.75));
        paginas->setPincel(CorBranca, true);
        paginas->elipse(esquerda, topo, esquerda + d, topo + d);
        std::string rotulo;
        double escala = 1.0;
        if (tipoRotulo == 0) {
            rotulo = std::to_string(i + 1);
        } else if (tipoRotulo == 1) {
            rotulo = getNomeNotaTeclado(classe, sustenidos);
            escala = rotulo.size() == 1 ? 0.8 : 0.75;
        } else {
            rotulo = getNomeIntervaloTeclado(classeDe(k - classeRaiz));
            // The three-letter interval is drawn smaller to fit its circle.
            escala = rotulo == "b13" ? 0.6 : 0.7;
        }
        paginas->setFonte(FonteRotulo, cortar(alturaRotulo * escala));
        paginas->setPincel(CorBranca, false);
        TamanhoTexto tamanho = paginas->medirTexto(rotulo);
        paginas->escreverTexto(esquerda + (d - tamanho.largura) / 2, topo + (d - tamanho.altura) / 2, rotulo);
    }
}

}
