/*
 * Searches the current string instrument for voicings of one chord. gerarPorCodigo turns a chord
 * code into note numbers and hands them to gerar. prepararAcorde copies the chord notes and the
 * instrument's strings, frets, span and tuning into fields that every later step reads, so it must
 * run before candidatos, completar, contarDedos, getNota or any filter. gerar then builds
 * candidates string by string from the bass, drops those needing more than four fingers, applies
 * the note rules and the restriction's optional filters in turn, and wraps each survivor that has
 * a fingering in a position with its first fingering. The fields hold one chord at a time, so each
 * new gerar replaces the previous chord's state.
 */
#include "chordsheet/core/GeradorInstrumentoCordas.h"

#include <algorithm>
#include <memory>

#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/Fingering.h"
#include "chordsheet/core/GerenciadorInstrumentos.h"
#include "chordsheet/core/PosicaoHarmonicaInstrumentoCordas.h"

namespace lyrabook {

namespace {

constexpr int MaximoExtensoes = 6;
// gerar drops any candidate for which contarDedos counts more fingers than this.
constexpr int MaximoDedos = 4;
// A position id holds at most six strings and frets up to 14.
constexpr int MaximoCordas = 6;
constexpr int MaximoCasas = 14;

// Note 1-12 (C 12) of each of the 17 root spellings C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B.
const int NotaDaRaiz[17] = {12, 1, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 8, 9, 10, 10, 11};

// Interval numbers that give extension notes, with their distance in semitones from the root.
const struct {
    int intervalo;
    int distancia;
} Extensoes[] = {{0, 13},  {1, 14},  {4, 5},   {8, 9},   {11, 13}, {12, 14},
                 {13, 15}, {15, 17}, {16, 18}, {18, 20}, {19, 21}};

// For non-negative x, maps onto 1-12 with multiples of 12 read as 12: 26 gives 2, 24 gives 12.
int norm(int x)
{
    int nota = x % 12;
    return nota == 0 ? 12 : nota;
}

// Indices outside 0-16 give 0 instead of reading past the table.
int notaDaRaiz(int indice) { return indice >= 0 && indice < 17 ? NotaDaRaiz[indice] : 0; }

}

GeradorInstrumentoCordas* GeradorInstrumentoCordas::getInstancia()
{
    static GeradorInstrumentoCordas* instancia = new GeradorInstrumentoCordas();
    return instancia;
}

ColecaoPtr<PosicaoHarmonica> GeradorInstrumentoCordas::gerarPorCodigo(CodigoAcorde codigo)
{
    const Especialista& especialista = *Especialista::getInstancia();
    auto tem = [&](int numero) { return especialista.temIntervalo(codigo, numero); };

    int indiceRaiz = especialista.getRaiz(codigo);
    int indiceBaixo = especialista.getBaixo(codigo);
    int notaRaiz = notaDaRaiz(indiceRaiz);
    // With no bass (index below 0) the root is the bass, so the search starts each voicing on the
    // root.
    int notaBaixo = notaDaRaiz(indiceBaixo < 0 ? indiceRaiz : indiceBaixo);

    // Offsets from the root, 0 when the chord lacks that tone. For the third and fifth, norm(root
    // + 0) makes a missing tone equal to the root, which passaNotas relies on; a missing seventh
    // is passed as 0 instead. Root 9 with tem(2) gives t = 3 and a third of norm(12) = 12.
    int t = tem(2) ? 3 : (tem(3) || tem(14)) ? 4 : 0;
    int q = tem(5) ? 6 : (tem(6) || tem(17)) ? 7 : tem(7) ? 8 : 0;
    int s = (tem(9) || tem(20)) ? 10 : (tem(10) || tem(21)) ? 11 : tem(8) ? 9 : 0;

    std::vector<int> notasExtensao;
    // Each interval present adds root plus its distance: root 12 with interval 1 gives norm(26) =
    // 2. Intervals 0 and 11 share distance 13, so both together add the same note twice.
    for (const auto& extensao : Extensoes) {
        if (tem(extensao.intervalo))
            notasExtensao.push_back(norm(notaRaiz + extensao.distancia));
    }

    return gerar(especialista.getNomeAcorde(codigo), notaRaiz, norm(notaRaiz + t),
                 norm(notaRaiz + q), s > 0 ? norm(notaRaiz + s) : 0, notaBaixo,
                 notasExtensao.data(), static_cast<int>(notasExtensao.size()));
}

void GeradorInstrumentoCordas::prepararAcorde(const std::string& nomeAcorde, int notaRaiz,
                                              int notaTerca, int notaQuinta, int notaSetima,
                                              int notaBaixo, const int* notasExtensao,
                                              int quantasExtensoes)
{
    nome = nomeAcorde;
    raiz = notaRaiz;
    terca = notaTerca;
    quinta = notaQuinta;
    setima = notaSetima;
    baixo = notaBaixo;
    // Room for six extension notes: more than that cannot be voiced with one note per string
    // beside root, third and fifth, so the rest are not asked for.
    numeroExtensoes = notasExtensao == nullptr ? 0 : std::clamp(quantasExtensoes, 0, MaximoExtensoes);
    extensoes.assign(notasExtensao, notasExtensao + numeroExtensoes);

    // The instrument is read on each call, so a change of current instrument applies from the next
    // search on.
    const InstrumentoCordas& instrumento =
        *GerenciadorInstrumentos::getInstancia()->getInstrumentoAtual();
    numeroCordas = instrumento.getNumeroCordas();
    ultimaCorda = numeroCordas - 1;
    // Frets above the id's range are left out of the search; they could not be told apart.
    numeroCasas = std::min(instrumento.getNumeroCasas(), MaximoCasas);
    // The widest gap completar allows between pressed frets.
    distancia = instrumento.getDistancia();
    afinacao = instrumento.getAfinacao();
}

ColecaoPtr<PosicaoHarmonica> GeradorInstrumentoCordas::gerar(const std::string& nomeAcorde,
                                                             int notaRaiz, int notaTerca,
                                                             int notaQuinta, int notaSetima,
                                                             int notaBaixo,
                                                             const int* notasExtensao,
                                                             int quantasExtensoes)
{
    prepararAcorde(nomeAcorde, notaRaiz, notaTerca, notaQuinta, notaSetima, notaBaixo,
                   notasExtensao, quantasExtensoes);
    ColecaoPtr<PosicaoHarmonica> resultado;
    // An instrument file may give fewer tuning entries than strings (no pitches to search on)
    // or more strings than a position id holds.
    if (numeroCordas < 4 || numeroCordas > MaximoCordas ||
        static_cast<int>(afinacao.size()) < numeroCordas || numeroCasas < 0)
        return resultado;

    // Starting on string 0, candidatos tries every string as the lowest played one.
    std::vector<Candidato> lista = candidatos(baixo, 0);
    lista = filtrar(lista, [&](const Candidato& c) { return contarDedos(c) <= MaximoDedos; });
    lista = filtrarNotas(lista);
    if (!restricao.isPermiteUnissonos())
        lista = filtrarUnissonos(lista);
    if (!restricao.isPermiteSemitons())
        lista = filtrarSemitons(lista);
    // Modes 1 and 2 both forbid muted strings above the lowest played one; mode 3 keeps only
    // candidates matching a pattern; any other mode adds no filter.
    if (restricao.getModo() == 1 || restricao.getModo() == 2)
        lista = filtrarAbafamentoGrave(lista);
    else if (restricao.getModo() == 3)
        lista = filtrarPadroes(lista);

    for (const Candidato& candidato : lista) {
        // Candidates for which Fingering finds no fingering are dropped; otherwise only its first
        // fingering is used.
        Fingering fingering(candidato);
        if (fingering.getDedilhados().empty())
            continue;
        PosicaoHarmonicaInstrumentoCordas posicao(nome, candidato, fingering.getDedilhados().front());
        resultado.addElement(&posicao);
    }
    return resultado;
}

int GeradorInstrumentoCordas::getNota(int corda, int casa) const
{
    // Pitch class of a stopped string: tuning 40 at fret 3 gives norm(43) = 7, never 0.
    return norm(casa + afinacao[corda]);
}

bool GeradorInstrumentoCordas::isNotaAcorde(int nota) const
{
    // A caller holding a raw remainder may pass 0 for C. Since 0 becomes 12 first, a seventh of 0
    // (no seventh) can never match.
    if (nota == 0)
        nota = 12;
    return nota == raiz || nota == terca || nota == quinta || nota == baixo || nota == setima ||
           std::find(extensoes.begin(), extensoes.end(), nota) != extensoes.end();
}

std::vector<Candidato> GeradorInstrumentoCordas::candidatos(int nota, int corda) const
{
    // e may be negative, as C++ % keeps the dividend's sign; r is the lowest fret 0-11 that sounds
    // nota and quantas counts the frets r, r + 12 ... on the neck. Tuning 40, nota 5, 14 frets: e
    // = -11, r12 = 1, r = 1, quantas = 1 + 0 + 1 = 2, frets 1 and 13. Tuning 40, nota 4: e = 0, r
    // = 0, quantas = 1 + 1 + 0 = 2, frets 0 and 12.
    int e = (nota - afinacao[corda]) % 12;
    int r12 = e + 12;
    int r = r12 % 12;
    int quantas = numeroCasas / 12 + (e == 0 ? 1 : 0) + (numeroCasas % 12 >= r12 ? 1 : 0);

    std::vector<Candidato> estes;
    for (int i = 0; i < quantas; ++i) {
        // Every string starts undecided (numeroCasas + 1) so completar can tell it from a muted
        // one; strings below corda are muted so that corda is the lowest played.
        Candidato candidato(numeroCordas, numeroCasas + 1);
        std::fill(candidato.begin(), candidato.begin() + corda, -1);
        candidato[corda] = r + 12 * i;
        estes.push_back(std::move(candidato));
    }
    if (corda == ultimaCorda)
        return estes;
    // Candidates whose lowest played string is higher are placed before this string's own.
    std::vector<Candidato> resultado = candidatos(nota, corda + 1);
    std::vector<Candidato> completos = completar(estes, corda + 1);
    resultado.insert(resultado.end(), std::make_move_iterator(completos.begin()),
                     std::make_move_iterator(completos.end()));
    return resultado;
}

std::vector<Candidato> GeradorInstrumentoCordas::completar(const std::vector<Candidato>& lista,
                                                           int primeira) const
{
    std::vector<Candidato> atuais = lista;
    for (int corda = primeira; corda <= ultimaCorda; ++corda) {
        std::vector<Candidato> proximos;
        for (const Candidato& candidato : atuais) {
            // Only pressed frets count; open, muted and undecided strings are ignored. With none
            // pressed, maior -1 and menor numeroCasas + 1 give de 0 and ate numeroCasas, the whole
            // neck.
            int maior = -1;
            int menor = numeroCasas + 1;
            for (int casa : candidato) {
                if (casa >= 1 && casa <= numeroCasas) {
                    maior = std::max(maior, casa);
                    menor = std::min(menor, casa);
                }
            }
            // A new fret must lie within distancia of both the highest and the lowest pressed
            // fret, so pressed frets never span more than distancia: frets 3 and 5 with distancia
            // 3 allow 2 to 6.
            int de = std::max(maior - distancia, 0);
            int ate = std::min(menor + distancia, numeroCasas);

            Candidato continuacao = candidato;
            // Muting the string is always an option, so no candidate is lost at any step and the
            // list only grows.
            continuacao[corda] = -1;
            proximos.push_back(continuacao);
            // The open string lies outside the span but needs no finger; when de is 0 the loop
            // below already tries it.
            if (de > 0 && isNotaAcorde(getNota(corda, 0))) {
                continuacao[corda] = 0;
                proximos.push_back(continuacao);
            }
            for (int casa = de; casa <= ate; ++casa) {
                if (isNotaAcorde(getNota(corda, casa))) {
                    continuacao[corda] = casa;
                    proximos.push_back(continuacao);
                }
            }
        }
        atuais = std::move(proximos);
    }
    return atuais;
}

int GeradorInstrumentoCordas::contarDedos(const Candidato& candidato) const
{
    int menor = numeroCasas + 1;
    for (int casa : candidato) {
        if (casa >= 1 && casa <= numeroCasas)
            menor = std::min(menor, casa);
    }
    int dedos = 0;
    bool solta = false;
    bool pestana = false;
    // Walks from the last string to the first. The first string met on the lowest fret takes the
    // barre finger; later ones on that fret share it until an open string has been met, after
    // which each costs its own finger. Frets [-1, 3, 5, 5, 3, 0]: the open string, then 3 (barre,
    // 1), 5 (2), 5 (3), 3 after an open string (4); with the last string muted instead, the count
    // is 3.
    for (int corda = static_cast<int>(candidato.size()) - 1; corda >= 0; --corda) {
        int casa = candidato[corda];
        if (casa == 0) {
            solta = true;
        } else if (casa >= 1 && casa <= numeroCasas) {
            if (casa != menor) {
                ++dedos;
            } else if (!pestana) {
                ++dedos;
                pestana = true;
            } else if (solta) {
                ++dedos;
            }
        }
    }
    return dedos;
}

bool GeradorInstrumentoCordas::isTocada(int casa) const
{
    // Open strings (0) count as played; muted (-1) and undecided ones do not.
    return casa != -1 && casa != numeroCasas + 1;
}

template <class Regra>
std::vector<Candidato> GeradorInstrumentoCordas::filtrar(const std::vector<Candidato>& lista,
                                                         Regra regra) const
{
    std::vector<Candidato> aprovados;
    std::copy_if(lista.begin(), lista.end(), std::back_inserter(aprovados), regra);
    return aprovados;
}

bool GeradorInstrumentoCordas::passaNotas(const Candidato& candidato) const
{
    int tocadas = 0;
    int vezesRaiz = 0;
    int vezesTerca = 0;
    int vezesQuinta = 0;
    int vezesSetima = 0;
    // One counter per extension, in the order the extensions were given.
    std::vector<int> vezesExtensao(extensoes.size(), 0);
    for (int corda = 0; corda < static_cast<int>(candidato.size()); ++corda) {
        if (!isTocada(candidato[corda]))
            continue;
        ++tocadas;
        int nota = getNota(corda, candidato[corda]);
        // Each tone counts on its own: without a third, the root also counts as the third.
        vezesRaiz += nota == raiz;
        vezesTerca += nota == terca;
        vezesQuinta += nota == quinta;
        vezesSetima += nota == setima;
        for (std::size_t i = 0; i < extensoes.size(); ++i)
            vezesExtensao[i] += nota == extensoes[i];
    }

    int distintas = (vezesRaiz > 0) + (vezesTerca > 0) + (vezesQuinta > 0) + (vezesSetima > 0);
    // Every extension must sound at least once and at most this many times, or the candidate is
    // rejected at once; each adds one to distintas, duplicates included.
    const int limiteExtensao = restricao.getMaximoRepeticoes(4);
    for (int vezes : vezesExtensao) {
        if (vezes < 1 || vezes > limiteExtensao)
            return false;
        ++distintas;
    }
    // The bass is not checked here, since candidatos put it on the lowest played string. A missing
    // third or fifth equals the root, so a played root makes that count non-zero too and adds to
    // distintas again. vezesSetima stays 0 when setima is 0, because getNota never returns 0.
    return tocadas >= restricao.getMinimoCordas() && distintas >= restricao.getMinimoNotas() &&
           vezesRaiz <= restricao.getMaximoRepeticoes(0) &&
           vezesTerca <= restricao.getMaximoRepeticoes(1) &&
           vezesQuinta <= restricao.getMaximoRepeticoes(2) &&
           vezesSetima <= restricao.getMaximoRepeticoes(4) && vezesRaiz > 0 &&
           (vezesTerca > 0 || restricao.isTercaOpcional()) &&
           (vezesQuinta > 0 || restricao.isQuintaOpcional()) && (vezesSetima > 0 || setima == 0);
}

std::vector<Candidato> GeradorInstrumentoCordas::filtrarNotas(const std::vector<Candidato>& lista) const
{
    return filtrar(lista, [&](const Candidato& c) { return passaNotas(c); });
}

std::vector<int> GeradorInstrumentoCordas::alturas(const Candidato& candidato) const
{
    std::vector<int> resultado;
    for (int corda = 0; corda < static_cast<int>(candidato.size()); ++corda) {
        if (isTocada(candidato[corda]))
            resultado.push_back(afinacao[corda] + candidato[corda]);
    }
    return resultado;
}

std::vector<Candidato> GeradorInstrumentoCordas::filtrarUnissonos(
    const std::vector<Candidato>& lista) const
{
    return filtrar(lista, [&](const Candidato& c) {
        std::vector<int> a = alturas(c);
        // Sorting puts equal pitches side by side, so any pitch played twice rejects the
        // candidate.
        std::sort(a.begin(), a.end());
        return std::adjacent_find(a.begin(), a.end()) == a.end();
    });
}

std::vector<Candidato> GeradorInstrumentoCordas::filtrarSemitons(
    const std::vector<Candidato>& lista) const
{
    return filtrar(lista, [&](const Candidato& c) {
        // Rejects two pitches exactly one apart, such as 44 and 45; 44 and 57 pass, since octaves
        // are kept.
        std::vector<int> a = alturas(c);
        for (int x : a) {
            if (std::find(a.begin(), a.end(), x + 1) != a.end())
                return false;
        }
        return true;
    });
}

std::vector<Candidato> GeradorInstrumentoCordas::filtrarAbafamentoGrave(
    const std::vector<Candidato>& lista) const
{
    return filtrar(lista, [&](const Candidato& c) {
        // Strings before the first played one may be muted; from it on every string must be
        // played. A candidate with no played string passes.
        auto primeiraTocada = std::find_if(c.begin(), c.end(), [&](int casa) { return isTocada(casa); });
        return std::all_of(primeiraTocada, c.end(), [&](int casa) { return isTocada(casa); });
    });
}

std::vector<Candidato> GeradorInstrumentoCordas::filtrarPadroes(const std::vector<Candidato>& lista) const
{
    // Read once, before filtering. With no patterns, no candidate passes.
    const std::vector<std::string> padroes = restricao.getPadroes();
    return filtrar(lista, [&](const Candidato& c) {
        return std::any_of(padroes.begin(), padroes.end(), [&](const std::string& padrao) {
            // Character i rules string i: 'x' demands it unplayed, any other character demands it
            // played. Strings past the shorter of the two are not compared, so an empty pattern
            // accepts every candidate.
            for (std::size_t corda = 0; corda < c.size() && corda < padrao.size(); ++corda) {
                if ((padrao[corda] == 'x') == isTocada(c[corda]))
                    return false;
            }
            return true;
        });
    });
}

const RestricaoAcordes& GeradorInstrumentoCordas::getRestricao() const { return restricao; }

}
