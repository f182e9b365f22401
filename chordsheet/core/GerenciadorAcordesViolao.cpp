/*
 * Keeps the guitar chord base together with a list of chord codes, one per base chord and in the
 * same order, and turns a chord name into a current chord and position. The constructor loads the
 * base, drops the names the expert cannot read while it fills the codes, and then starts an empty
 * composite chord. setAcordePorNome finds a chord or adds one. gerarPosicoes merges generated
 * positions into the base chord, or into the manager's own composite chord when the current
 * instrument is not served by the base. Every getter and setter shares indiceAcorde and
 * indicePosicao, which point into whichever list the current mode uses.
 */
#include "chordsheet/core/GerenciadorAcordesViolao.h"

#include <algorithm>

#include "platform/vcl/Avisos.h"
#include "chordsheet/core/DException.h"
#include "chordsheet/core/EscolhaPosicao.h"
#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/GeradorInstrumentoCordas.h"
#include "chordsheet/core/GerenciadorInstrumentos.h"
#include "chordsheet/core/PosicaoHarmonicaInstrumentoCordas.h"
#include "chordsheet/core/Textos.h"
#include "chordsheet/core/Utilitarios.h"

namespace lyrabook {

namespace {

// The instruments manager selects its built-in guitar when it is created, so the pointer it
// returns is already set on the first call.
const InstrumentoCordas& instrumentoAtual()
{
    return *GerenciadorInstrumentos::getInstancia()->getInstrumentoAtual();
}

// Creates an empty composite chord under the given name; gerarPosicoes fills in its positions
// later.
std::unique_ptr<AcordeComposto> novoComposto(const std::string& nome)
{
    return std::make_unique<AcordeComposto>(nome, ColecaoPtr<PosicaoHarmonica>());
}

}

// Created on the first call and never deleted.
GerenciadorAcordesViolao* GerenciadorAcordesViolao::getInstancia()
{
    static GerenciadorAcordesViolao* instancia = new GerenciadorAcordesViolao();
    return instancia;
}

GerenciadorAcordesViolao::GerenciadorAcordesViolao() : base(std::make_unique<BaseAcordesViolao>())
{
    // The order matters: the base must be loaded before its names are read, and
    // descartarNomesIlegiveis fills codigos in the same pass that removes names, which keeps
    // codigos index-aligned with the base.
    carregarBase();
    descartarNomesIlegiveis();
    acordeComposto = novoComposto("");
}

void GerenciadorAcordesViolao::carregarBase()
{
    // The base file sits in the program's executable folder, under the file name given by the
    // language texts.
    std::string caminho = getCaminhoModulo("Lyrabook.exe") +
                          Textos::getTexto("parametros", "nomeArquivoBaseAcordes");
    // Without its base the program still works on generated positions, so it says so once and
    // goes on: ending it here would skip the question about saving the user's sheet.
    try {
        base->carregarBase(caminho);
    } catch (const FileNotFoundException&) {
        Avisos::mostrarMensagem(Textos::getTexto("exception", "baseAcordesNaoEncontrada"), "");
    } catch (const DException& erro) {
        Avisos::mostrarMensagem(erro.getMensagem(), Textos::getTexto("geral", "tituloAplicacao"));
    }
}

void GerenciadorAcordesViolao::descartarNomesIlegiveis()
{
    const Especialista& especialista = *Especialista::getInstancia();
    std::string ignorados;
    // i advances only when a code was added. After delAcorde the next name moves into index i, so
    // it is checked without being skipped. Example: names A, ?, B, where ? is unreadable, leave A
    // and B at indexes 0 and 1 with their codes at 0 and 1.
    for (int i = 0; i < getNomes().getQuantidade();) {
        std::string nome = getNomes().getTexto(i);
        try {
            codigos.push_back(especialista.getCodigoAcorde(nome));
            ++i;
        } catch (const DException&) {
            // A replaced base may hold names of another grammar: they are left out, not raised
            // again at every later use of the manager.
            base->delAcorde(i);
            // Joins the names with ", " so a single message lists every dropped name.
            ignorados += (ignorados.empty() ? "" : ", ") + nome;
        }
    }
    if (!ignorados.empty())
        Avisos::mostrarMensagem(Textos::getTexto("baseAcordes", "nomesIgnorados") + ignorados,
                                Textos::getTexto("geral", "tituloAplicacao"));
}

// The comparison is case-sensitive; returns -1 when no base name matches.
int GerenciadorAcordesViolao::indiceExato(const std::string& nome) const
{
    for (int i = 0; i < getNomes().getQuantidade(); ++i) {
        if (getNomes().getTexto(i) == nome)
            return i;
    }
    return -1;
}

// Evaluated again at each call, so changing the instrument switches the mode without notifying
// this manager.
bool GerenciadorAcordesViolao::isModoComposto() const { return !instrumentoAtual().isBaseViolao(); }

// Works in three steps, in order: the exact name, then a base chord with the same code under
// another spelling, then a new chord appended to the base. The outer catch turns a name the expert
// cannot read into false.
bool GerenciadorAcordesViolao::setAcordePorNome(const std::string& nome)
{
    bool resultado = true;
    try {
        bool modoComposto = isModoComposto();
        // Exactly first: letter case tells chords apart ("CM7" is no "Cm7").
        int indice = indiceExato(nome);
        if (indice >= 0) {
            selecionar(indice, nome, modoComposto, resultado);
            return resultado;
        }

        // A name spelled differently from a base chord but with the same code selects that chord,
        // and the composite chord then takes the base's spelling.
        CodigoAcorde codigo = Especialista::getInstancia()->getCodigoAcorde(nome);
        auto encontrado = std::find(codigos.begin(), codigos.end(), codigo);
        if (encontrado != codigos.end()) {
            indice = static_cast<int>(encontrado - codigos.begin());
            selecionar(indice, getNomes().getTexto(indice), modoComposto, resultado);
            return resultado;
        }

        // Records the selection and the base size so that the failure path can undo every change
        // made below.
        int acordeAnterior = indiceAcorde;
        int posicaoAnterior = indicePosicao;
        std::unique_ptr<AcordeComposto> compostoAnterior;
        int quantidadeAnterior = base->getQuantidade();
        try {
            // The code is pushed before the chord is added to the base, so both hold the new chord
            // at the same last index; setAcorde checks against codigos.size() and needs the code
            // already there.
            codigos.push_back(codigo);
            setAcorde(static_cast<int>(codigos.size()) - 1);
            if (modoComposto) {
                compostoAnterior = std::move(acordeComposto);
                acordeComposto = novoComposto(nome);
            }
            // Kept under the name as written: naming the code again could give the name of
            // another chord ("C5" would become a second "C").
            AcordeComposto novo(nome, ColecaoPtr<PosicaoHarmonica>());
            base->adicionarAcorde(&novo);
            if (gerarPosicoes())
                return true;
        } catch (...) {
        }
        // Nothing could be made of the chord: everything goes back as it was before it came.
        if (compostoAnterior)
            acordeComposto = std::move(compostoAnterior);
        indiceAcorde = acordeAnterior;
        indicePosicao = posicaoAnterior;
        // Removes the base chord only if it was actually added, since an exception may come before
        // adicionarAcorde.
        if (base->getQuantidade() > quantidadeAnterior)
            base->delAcorde(base->getQuantidade() - 1);
        // Removes the code pushed above, which restores the alignment of codigos with the base.
        codigos.pop_back();
        return false;
    } catch (...) {
        return false;
    }
}

// In base mode, setting the index is all that is needed. In composite mode, the composite chord is
// rebuilt under the name; if generation fails, the previous composite chord is put back and
// resultado becomes false.
void GerenciadorAcordesViolao::selecionar(int indice, const std::string& nome, bool modoComposto,
                                          bool& resultado)
{
    setAcorde(indice);
    if (!modoComposto)
        return;
    std::unique_ptr<AcordeComposto> anterior = std::move(acordeComposto);
    acordeComposto = novoComposto(nome);
    if (!gerarPosicoes()) {
        acordeComposto = std::move(anterior);
        resultado = false;
    }
}

bool GerenciadorAcordesViolao::gerarPosicoes()
{
    try {
        bool modoComposto = isModoComposto();
        const Especialista& especialista = *Especialista::getInstancia();
        // In composite mode the code comes from the composite chord's name; in base mode it comes
        // from codigos at the current index. There at() raises on -1, and the outer catch then
        // returns false.
        CodigoAcorde codigo = modoComposto ? especialista.getCodigoAcorde(acordeComposto->getName())
                                           : codigos.at(static_cast<std::size_t>(indiceAcorde));
        ColecaoPtr<PosicaoHarmonica> geradas =
            GeradorInstrumentoCordas::getInstancia()->gerarPorCodigo(codigo);
        // Example: on a four-string instrument the placeholder gets strings {-1,-1,-1,-1} and
        // fingers {0,0,0,0}.
        if (geradas.size() == 0) {
            // The chord cannot be played here: a placeholder with no string played stands for it.
            std::size_t cordas = static_cast<std::size_t>(instrumentoAtual().getNumeroCordas());
            std::string nome = modoComposto ? acordeComposto->getName() : getNomes().getTexto(indiceAcorde);
            geradas.addElement(PosicaoHarmonicaInstrumentoCordas(nome,
                                                                 std::vector<int>(cordas, -1),
                                                                 std::vector<int>(cordas, 0)));
        }

        ColecaoPtr<PosicaoHarmonica>* lista =
            modoComposto ? acordeComposto->getPosicoes() : base->getAcorde(indiceAcorde)->getPosicoes();
        // Copies the list before anything is added, so each generated position is compared only
        // with the positions already there, not with others added in this loop.
        const ColecaoPtr<PosicaoHarmonica> existentes = *lista;
        for (int i = 0; i < geradas.size(); ++i) {
            const PosicaoHarmonica* gerada = geradas.getElement(i);
            bool repetida = false;
            for (int j = 0; j < existentes.size() && !repetida; ++j)
                repetida = gerada->equals(*existentes.getElement(j));
            if (repetida)
                continue;
            // Composite positions go straight into the chord's list; base positions are added
            // through the base's own method under the chord index.
            if (modoComposto)
                lista->addElement(*gerada);
            else
                base->addPosicao(indiceAcorde, gerada);
        }
        // Only the composite list is sorted; a base list keeps its order, with new positions
        // appended at the end.
        if (modoComposto)
            lista->sort();
        return true;
    } catch (...) {
        return false;
    }
}

// Rebuilds the composite chord only when the base chord's name or the instrument's name has
// changed since the last rebuild. Returns false when nothing changed or the rebuild fails. A
// successful rebuild selects position 0 again.
bool GerenciadorAcordesViolao::atualizarComposto()
{
    std::string nomeBase = getNomes().getTexto(indiceAcorde);
    std::string instrumento = instrumentoAtual().getName();
    // nomeInstrumento starts empty, so the first call with a named instrument rebuilds.
    if (nomeBase == acordeComposto->getName() && nomeInstrumento == instrumento)
        return false;
    nomeInstrumento = instrumento;
    return setAcordePorNome(nomeBase);
}

PosicaoHarmonica* GerenciadorAcordesViolao::getPosicaoAcordeAtual()
{
    if (isModoComposto()) {
        atualizarComposto();
        // The return value of atualizarComposto is ignored; the composite chord is read whether or
        // not it was rebuilt.
        return acordeComposto->getPosicoes()->getElement(indicePosicao);
    }
    const ColecaoPtr<PosicaoHarmonica>& posicoes = *base->getAcorde(indiceAcorde)->getPosicoes();
    // An index outside the base chord's list triggers one generation, which can extend the list
    // and make the index valid; the range is then checked again. Example: a chord with no stored
    // positions and index 0 gains at least the placeholder, so position 0 exists.
    if (indicePosicao < 0 || indicePosicao >= posicoes.size())
        gerarPosicoes();
    if (indicePosicao < 0 || indicePosicao >= posicoes.size())
        indiceInvalido(indicePosicao, "getPosicaoAcordeAtual()");
    return posicoes.getElement(indicePosicao);
}

void GerenciadorAcordesViolao::selecionarPosicaoQueSoaAcorde()
{
    // Read first, so that a missing chord raises before any state changes.
    CodigoAcorde codigo = getCodigoAcordeAtual();
    bool modoComposto = isModoComposto();
    // getPosicaoAcordeAtual brings the instrument's chord up to date first, selecting position
    // 0 again when it does: done here, the choice stands.
    if (modoComposto)
        atualizarComposto();
    const ColecaoPtr<PosicaoHarmonica>& posicoes =
        modoComposto ? *acordeComposto->getPosicoes() : *base->getAcorde(indiceAcorde)->getPosicoes();
    indicePosicao = escolherPosicao(posicoes, codigo, instrumentoAtual());
}

void GerenciadorAcordesViolao::verificarIndiceAcorde(int indice, const std::string& metodo) const
{
    // -1 passes as the no-chord value; every other index must fall within codigos, which has the
    // same size as the base.
    if (indice != -1 && (indice < 0 || indice >= static_cast<int>(codigos.size())))
        indiceInvalido(indice, metodo);
}

void GerenciadorAcordesViolao::indiceInvalido(int indice, const std::string& metodo) const
{
    throw OutOfBoundsException(Textos::getTexto("exception", "indiceInvalido"), indice,
                               "GerenciadorAcordesViolao", metodo);
}

void GerenciadorAcordesViolao::setAcorde(int indice)
{
    verificarIndiceAcorde(indice, "setAcorde(int)");
    indiceAcorde = indice;
    // A newly chosen chord always starts at position 0, even if its list is still empty.
    indicePosicao = 0;
}

void GerenciadorAcordesViolao::setAcorde(int indice, int posicao)
{
    verificarIndiceAcorde(indice, "setAcorde(int, int)");
    indiceAcorde = indice;
    int quantidade;
    // In composite mode the count comes from the existing composite chord, which is not rebuilt
    // here for the new index.
    if (isModoComposto()) {
        quantidade = acordeComposto->getPosicoes()->size();
    } else {
        const ColecaoPtr<PosicaoHarmonica>& posicoes = *base->getAcorde(indice)->getPosicoes();
        if (posicao < 0 || posicao >= posicoes.size())
            gerarPosicoes();
        quantidade = posicoes.size();
    }
    if (posicao < 0 || posicao >= quantidade)
        indiceInvalido(posicao, "setAcorde(int, int)");
    indicePosicao = posicao;
}

CodigoAcorde GerenciadorAcordesViolao::getCodigoAcordeAtual() const
{
    if (indiceAcorde < 0)
        indiceInvalido(indiceAcorde, "getCodigoAcordeAtual()");
    return codigos[static_cast<std::size_t>(indiceAcorde)];
}

std::string GerenciadorAcordesViolao::getNomeAcordeAtual() const
{
    return base->getAcorde(indiceAcorde)->getName();
}

void GerenciadorAcordesViolao::limparAcordeAtual()
{
    // Both indexes go to -1, so getCodigoAcordeAtual raises until a chord is chosen again.
    indiceAcorde = -1;
    indicePosicao = -1;
}

const ListaTextos& GerenciadorAcordesViolao::getNomes() const { return base->getNomes(); }

const BaseAcordes& GerenciadorAcordesViolao::getBase() const { return *base; }

const std::vector<CodigoAcorde>& GerenciadorAcordesViolao::getCodigos() const { return codigos; }

int GerenciadorAcordesViolao::getIndiceAcorde() const { return indiceAcorde; }

int GerenciadorAcordesViolao::getIndicePosicao() const { return indicePosicao; }

const AcordeComposto& GerenciadorAcordesViolao::getAcordeComposto() const { return *acordeComposto; }

}
