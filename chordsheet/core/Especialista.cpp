/*
 * Turns chord names into CodigoAcorde values and back, and transposes names. Reading normalizes
 * sign characters, takes the root from the seventeen-name table and starts from a major triad. It
 * then reads an optional minor marker and matches the suffix against a grammar table chosen by the
 * language setting; each matched row sets or clears interval bits, until the name ends or a
 * separator is followed by a whole bass name. Naming goes the other way: root, third, suspension,
 * seventh, a parenthesized group of altered fifth and extensions, then "/bass". Transposition
 * steps root and bass along the table's up and down links and rewrites only their text, keeping
 * the suffix as written.
 */
#include "chordsheet/core/Especialista.h"

#include <cstring>
#include <vector>

#include "platform/vcl/Codificacao.h"
#include "chordsheet/core/DException.h"
#include "chordsheet/core/Textos.h"

namespace lyrabook {

namespace {

// Each note name with its pitch class and the Notas indexes of the names a semitone up and down;
// up steps land on sharps and down steps on flats, so C goes up to C# and down to B, and Db goes
// up to D.
struct Nota {
    const char* nome;
    int numero;
    int acima;
    int abaixo;
};

// The position in this table is the root and bass index stored in the code; enharmonic pairs share
// a number and both links.
const Nota Notas[17] = {
    {"C", 0, 1, 16},   {"C#", 1, 3, 0},   {"Db", 1, 3, 0},   {"D", 2, 4, 2},
    {"D#", 3, 6, 3},   {"Eb", 3, 6, 3},   {"E", 4, 7, 5},    {"F", 5, 8, 6},
    {"F#", 6, 10, 7},  {"Gb", 6, 10, 7},  {"G", 7, 11, 9},   {"G#", 8, 13, 10},
    {"Ab", 8, 13, 10}, {"A", 9, 14, 12},  {"A#", 10, 16, 13}, {"Bb", 10, 16, 13},
    {"B", 11, 0, 15},
};

// The root index fills bits 27 and up, so getRaiz needs no mask.
const int BitsRaiz = 27;
// Five bits holding bass index + 1; 0 means no bass, which getBaixo turns into -1.
const CodigoAcorde MascaraBaixo = 0x1F;

// Interval numbers.
const int SegundaMenor = 0, SegundaMaior = 1, TercaMenor = 2, TercaMaior = 3, Quarta = 4,
          QuintaDiminuta = 5, Quinta = 6, QuintaAumentada = 7, Sexta = 8, SetimaMenor = 9,
          SetimaMaior = 10, NonaMenor = 11, Nona = 12, NonaAumentada = 13, DecimaMaior = 14,
          Decima1Primeira = 15, Decima1PrimeiraAumentada = 16, Decima2Segunda = 17,
          Decima3TerceiraMenor = 18, Decima3Terceira = 19, Decima4QuartaMenor = 20,
          Decima4QuartaMaior = 21;

// An interval number and whether a match sets (true) or clears (false) its bit; effects are
// applied in order, so a later effect on the same bit wins.
struct Efeito {
    int numero;
    bool ligado;
};

// One row of a grammar: its tokens, tried in order, and what a match does to the code.
struct Regra {
    // Tried in order; within a row a longer token sharing a start with a shorter one comes first
    // (dim7 before dim).
    std::vector<const char*> tokens;
    std::vector<Efeito> efeitos;
    // A separator row has no effects; after it, lerCodigo tries the rest of the name as a bass
    // note.
    bool separador = false;
    // The diminished sign: a plain 7 right after it is its own diminished seventh ("Bº7").
    bool diminuto = false;
};

// Byte sequences compared as they stand; both diminished spellings are accepted on input, and
// acrescentarTerca writes the first.
const char* const Diminuto1 = "\xC2\xBA";
const char* const Diminuto2 = "\xC2\xB0";
const char* const MeioDiminuto = "\xC3\xB8";

// Any of these may stand between suffixes; "/" followed by a note name is also how the bass is
// read, as in C/E.
Regra separadores() { return {{"(", ")", ".", ",", "|", "/", "\\"}, {}, true}; }

Regra diminuto()
{
    // Clears the major third and the fifth and sets the minor third, diminished fifth and Sexta's
    // bit, which lies nine semitones above the root.
    return {{"dim7", "dim", "o", Diminuto1, Diminuto2},
            {{Sexta, true}, {TercaMaior, false}, {TercaMenor, true}, {Quinta, false},
             {QuintaDiminuta, true}},
            false,
            true};
}

Regra meioDiminuto()
{
    // Both tokens give minor third, diminished fifth and minor seventh, with the major third and
    // fifth cleared.
    return {{"half-dim", MeioDiminuto},
            {{TercaMaior, false}, {TercaMenor, true}, {Quinta, false}, {QuintaDiminuta, true},
             {SetimaMenor, true}}};
}

// "4" is the suspended fourth as musicians write it (A4, E7/4): the fourth replaces the third.
Regra quartaSuspensa() { return {{"4", "sus4", "sus"}, {{Quarta, true}, {TercaMaior, false}}}; }

// A sharp thirteenth sounds the minor seventh ("C7#13" is read as "C7(#13)").
Regra decimaTerceiraAumentada() { return {{"#13"}, {{Decima4QuartaMenor, true}}}; }

// procurarRegra takes the first row with a token at the position, so order decides: the
// major-seventh row precedes plain 7, the "b9"/"#9" rows precede "9" (their "9b", "9#" tokens),
// "omitt5" precedes the diminished "o", and the altered-fifth rows precede the bare "5".
const std::vector<Regra>& gramaticaBrasileira()
{
    static const std::vector<Regra> regras = {
        {{"sus9", "sus2"}, {{Nona, true}, {TercaMaior, false}}},
        quartaSuspensa(),
        {{"add4"}, {{Quarta, true}}},
        {{"b5", "5b", "-5", "5-"}, {{Quinta, false}, {QuintaDiminuta, true}}},
        {{"omitt5"}, {{Quinta, false}}},
        {{"+5", "5+", "5#", "#5", "aug5", "5aug", "aug"}, {{Quinta, false}, {QuintaAumentada, true}}},
        {{"5"}, {{TercaMaior, false}}},
        {{"6"}, {{Sexta, true}}},
        {{"7M", "M7", "7+", "+7", "7#", "#7", "7maj", "maj7"}, {{SetimaMaior, true}}},
        {{"7", "dom7"}, {{SetimaMenor, true}}},
        {{"b9", "9b", "-9", "9-"}, {{NonaMenor, true}}},
        {{"#9", "9#", "M9", "9M"}, {{NonaAumentada, true}}},
        {{"9", "add9", "2"}, {{Nona, true}}},
        {{"11#", "#11", "11+", "+11"}, {{Decima1PrimeiraAumentada, true}}},
        {{"11"}, {{Decima1Primeira, true}}},
        decimaTerceiraAumentada(),
        {{"13b", "b13", "13-", "-13"}, {{Decima3TerceiraMenor, true}}},
        {{"13"}, {{Decima3Terceira, true}}},
        diminuto(),
        meioDiminuto(),
        separadores(),
    };
    return regras;
}

// Differs from the Brazilian table: a bare 6 sets the thirteenth, a bare 9 also sets the minor
// seventh (add9 and 2 stay the ninth alone), and a flat thirteenth also clears the fifth.
const std::vector<Regra>& gramaticaInternacional()
{
    static const std::vector<Regra> regras = {
        {{"add4"}, {{Quarta, true}}},
        {{"sus9", "sus2"}, {{Nona, true}, {TercaMaior, false}}},
        quartaSuspensa(),
        {{"b5", "5b", "-5", "5-"}, {{Quinta, false}, {QuintaDiminuta, true}}},
        {{"omitt5"}, {{Quinta, false}}},
        {{"+5", "5+", "5#", "#5", "aug5", "5aug", "aug"}, {{Quinta, false}, {QuintaAumentada, true}}},
        {{"5"}, {{TercaMaior, false}}},
        {{"6"}, {{Decima3Terceira, true}}},
        {{"7M", "M7", "7+", "+7", "7#", "#7", "7maj", "maj7"}, {{SetimaMaior, true}}},
        {{"7", "dom7"}, {{SetimaMenor, true}}},
        {{"b9", "9b", "-9", "9-"}, {{NonaMenor, true}}},
        {{"#9", "9#", "M9", "9M"}, {{NonaAumentada, true}}},
        {{"9"}, {{Nona, true}, {SetimaMenor, true}}},
        {{"add9", "2"}, {{Nona, true}}},
        {{"11#", "#11", "11+", "+11"}, {{Decima1PrimeiraAumentada, true}}},
        {{"11"}, {{Decima1Primeira, true}}},
        decimaTerceiraAumentada(),
        {{"13b", "b13", "13-", "-13"}, {{Quinta, false}, {Decima3TerceiraMenor, true}}},
        {{"13"}, {{Decima3Terceira, true}}},
        diminuto(),
        meioDiminuto(),
        separadores(),
    };
    return regras;
}

bool comecaCom(const std::string& texto, std::size_t posicao, const char* token)
{
    // Case-sensitive; a token running past the end of the text compares unequal, which is how a
    // cut text from getTextoParaRegras hides longer tokens.
    return texto.compare(posicao, std::strlen(token), token) == 0;
}

bool isAcidente(char c) { return c == '#' || c == 'b'; }

// Length of the root text at the start of a chord name: the first character, with the second
// when it is '#' or 'b'.
std::size_t consumirAcidente(const std::string& nome)
{
    // An empty name gives an empty root, which getIndiceRaiz rejects, so the caller raises
    // RaizNaoEncontradaException.
    if (nome.empty())
        return 0;
    if (static_cast<unsigned char>(nome[0]) >= 0x80)
        return comprimentoCaractere(nome, 0); // no root; keep the character whole for the message
    // Bb7 gives a root of length 2, "Bb"; Am7 gives length 1.
    return nome.size() >= 2 && isAcidente(nome[1]) ? 2 : 1;
}

// Consumes "min" or "m" (but not the "m" of "maj"), making the third minor.
CodigoAcorde consumirMenor(const Especialista& especialista, const std::string& nome,
                           std::size_t& posicao, CodigoAcorde codigo)
{
    // Checked first so that Cmaj7 keeps its major third and leaves "maj7" for the major-seventh
    // row; the test is case-sensitive, so the M of CM7 is never minor.
    if (posicao >= nome.size() || comecaCom(nome, posicao, "major") || comecaCom(nome, posicao, "maj"))
        return codigo;
    // "min" is tested before "m" so that all three letters are consumed.
    std::size_t comprimento = comecaCom(nome, posicao, "min") ? 3 : comecaCom(nome, posicao, "m") ? 1 : 0;
    if (comprimento == 0)
        return codigo;
    posicao += comprimento;
    codigo = especialista.setIntervalo(codigo, TercaMaior, false);
    return especialista.setIntervalo(codigo, TercaMenor, true);
}

// Lowers ASCII letters only; other bytes compare as they are.
char minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Whole-string comparison without case, so "db" and "DB" both find Db, while a longer text such as
// "Db7" finds nothing.
bool iguaisSemCaixa(const std::string& a, const char* b)
{
    std::size_t n = std::strlen(b);
    if (a.size() != n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (minuscula(a[i]) != minuscula(b[i]))
            return false;
    }
    return true;
}

// The first row whose token stands at the position, and that token; null when none does.
const Regra* procurarRegra(const std::vector<Regra>& regras, const std::string& nome,
                           std::size_t posicao, std::string& token)
{
    // Rows are the outer loop, so an earlier row wins even when a later row has a longer token at
    // the same place.
    for (const Regra& regra : regras) {
        for (const char* candidato : regra.tokens) {
            if (comecaCom(nome, posicao, candidato)) {
                token = candidato;
                return &regra;
            }
        }
    }
    return nullptr;
}

// A plain 7 stands at the position: not the start of a major seventh's token.
bool setimaMenorEm(const std::vector<Regra>& regras, const std::string& nome, std::size_t posicao)
{
    std::string token;
    // Uses the same cut text as the main loop, so after the sign a "7#9" still counts as a plain
    // 7, while "7M" does not.
    return procurarRegra(regras, getTextoParaRegras(nome, posicao), posicao, token) != nullptr && token == "7";
}

// Minor third, diminished fifth and diminished seventh: written with the sign "º".
bool isDiminuto(const Especialista& e, CodigoAcorde codigo)
{
    // Sexta's bit stands here for the diminished seventh that the diminished row sets.
    return e.temIntervalo(codigo, TercaMenor) && e.temIntervalo(codigo, QuintaDiminuta) &&
           e.temIntervalo(codigo, Sexta);
}

bool temSetima(const Especialista& e, CodigoAcorde codigo)
{
    // Counts the diminished chord as having a seventh, so "Cº(9)" style ninths read as simple
    // ninths.
    return isDiminuto(e, codigo) || e.temIntervalo(codigo, SetimaMenor) || e.temIntervalo(codigo, SetimaMaior);
}

// A 9 written after a seventh ("C7M(9)"), after the sixth ("C6/9") or in parentheses ("C(9)",
// "Am(9)") is that chord's ninth, not a dominant ninth.
bool nonaSimples(const Especialista& e, const std::string& nome, std::size_t posicao,
                 const std::string& token, CodigoAcorde codigo, const std::string& anterior)
{
    // posicao > 0 guards the read of the character before the token.
    const bool entreParenteses = posicao > 0 && nome[posicao - 1] == '(';
    // Only the exact token 9 qualifies; when it does, lerCodigo sets the ninth alone and skips the
    // row's effects, so the international grammar adds no minor seventh to C7M(9).
    return token == "9" && (temSetima(e, codigo) || anterior == "6" || entreParenteses);
}

CodigoAcorde lerCodigo(const Especialista& especialista, const std::string& nome,
                       const std::vector<Regra>& regras)
{
    // "Am7" gives root text "A" and index 13; "xyz" gives "x", which raises
    // RaizNaoEncontradaException.
    std::string raiz = nome.substr(0, consumirAcidente(nome));
    int indiceRaiz = especialista.getIndiceRaiz(raiz);
    if (indiceRaiz < 0)
        throw RaizNaoEncontradaException(Textos::getTexto("exception", "raizAcorde") + raiz);

    // Every name starts as a major triad and suffixes only set or clear bits from there, so a bare
    // "C" is root C with major third and fifth.
    CodigoAcorde codigo = especialista.setRaiz(0, indiceRaiz);
    codigo = especialista.setIntervalo(codigo, Quinta, true);
    codigo = especialista.setIntervalo(codigo, TercaMaior, true);
    std::size_t posicao = raiz.size();
    codigo = consumirMenor(especialista, nome, posicao, codigo);

    // What the suffixes read so far tell about the next one: a few read differently by what
    // stands before them.
    bool inicioSufixo = true;  // nothing read since the root and the quality
    std::string anterior;      // the last suffix read; separators keep it
    while (posicao < nome.size()) {
        std::string token;
        // The cut text keeps a degree followed by an altered degree from forming a longer token:
        // in "C7#9" the text is "C7", so "7#" (major seventh) cannot match, "7" sets the minor
        // seventh and "#9" is read on the next pass.
        const Regra* encontrada = procurarRegra(regras, getTextoParaRegras(nome, posicao), posicao, token);
        // A lone "+" at the end or before "/" matches no token, since every "+" token has a digit;
        // it means an augmented fifth, as in "C+".
        if (encontrada == nullptr && isMaisDeAumentado(nome, posicao)) {
            codigo = especialista.setIntervalo(codigo, Quinta, false);
            codigo = especialista.setIntervalo(codigo, QuintaAumentada, true);
            ++posicao;
            inicioSufixo = false;
            anterior = "+";
            continue;
        }
        if (encontrada == nullptr)
            throw DataFormatException(nome);
        if (nonaSimples(especialista, nome, posicao, token, codigo, anterior)) {
            codigo = especialista.setIntervalo(codigo, Nona, true);
        } else {
            for (const Efeito& efeito : encontrada->efeitos)
                codigo = especialista.setIntervalo(codigo, efeito.numero, efeito.ligado);
        }
        // A bare 13 or 11 right after the root or the quality is a thirteenth or eleventh
        // chord, which holds the minor seventh (G13, Cm11).
        if (inicioSufixo && (token == "11" || token == "13"))
            codigo = especialista.setIntervalo(codigo, SetimaMenor, true);
        // In "Bº7" the 7 is consumed with the sign, because the row already set the diminished
        // seventh; a following "7M" is not a plain 7 and is read on its own.
        if (encontrada->diminuto && setimaMenorEm(regras, nome, posicao + token.size()))
            token += "7";
        posicao += token.size();
        inicioSufixo = false;
        if (encontrada->separador) {
            // The whole rest must be a note name: "C/E" sets bass E and ends the reading; in
            // "C(9)" the rest "9)" is none, so reading goes on after "(".
            int indiceBaixo = especialista.getIndiceRaiz(nome.substr(posicao));
            if (indiceBaixo >= 0)
                return especialista.setBaixo(codigo, indiceBaixo);
            continue;
        }
        anterior = token;
    }
    return codigo;
}

// Length of the bass text that ends a token whose code has a bass: the bass is always the
// whole rest of the name after a separator, one or two characters.
std::size_t comprimentoBaixo(const Especialista& especialista, const std::string& acorde)
{
    // "C7/Bb" ends in the note name "Bb", length 2; "C/E" ends in "/E", which is no note, so the
    // length is 1.
    if (acorde.size() >= 2 && especialista.getIndiceRaiz(acorde.substr(acorde.size() - 2)) >= 0)
        return 2;
    return 1;
}

struct Rotulo {
    int numero;
    const char* texto;
};

// The extensions written inside the group, in the order written.
const Rotulo Extensoes[] = {{Sexta, "6"},
                            {Nona, "9"},
                            {NonaAumentada, "#9"},
                            {NonaMenor, "b9"},
                            {Decima1Primeira, "11"},
                            {Decima1PrimeiraAumentada, "#11"},
                            {Decima3Terceira, "13"},
                            {Decima3TerceiraMenor, "b13"}};

// Appends "(" or "/" (when a group is already open) and the text.
void acrescentarNoGrupo(std::string& nome, bool& grupoAberto, const char* texto)
{
    // A code with minor seventh, ninth and thirteenth becomes "C7(9/13)".
    nome += grupoAberto ? "/" : "(";
    nome += texto;
    grupoAberto = true;
}

void acrescentarTerca(const Especialista& e, CodigoAcorde codigo, std::string& nome)
{
    // A major third writes nothing; for a diminished chord the sign takes the place of the "m".
    if (e.temIntervalo(codigo, TercaMenor))
        nome += isDiminuto(e, codigo) ? Diminuto1 : "m";
}

void acrescentarBaixo(const Especialista& e, CodigoAcorde codigo, std::string& nome)
{
    // Nothing is appended when the bass bits are 0.
    if (e.getBaixo(codigo) >= 0)
        nome += "/" + e.getNomeRaiz(e.getBaixo(codigo));
}

}

Especialista* Especialista::getInstancia()
{
    // Created on the first call and never deleted; a function-local static is initialized only
    // once.
    static Especialista* instancia = new Especialista();
    return instancia;
}

CodigoAcorde Especialista::getCodigoAcorde(const char* nome) const
{
    // A null pointer is read as the empty name, which raises RaizNaoEncontradaException.
    return getCodigoAcorde(std::string(nome == nullptr ? "" : nome));
}

CodigoAcorde Especialista::getCodigoAcorde(const std::string& nome) const
{
    // The grammar depends on the language setting at each call, so one name can give two codes:
    // "C6" sets the sixth in Brazilian Portuguese and the thirteenth otherwise.
    const std::string lido = lerSinaisAcidentes(nome);
    return Textos::isPortuguesBrasil() ? getCodigoAcordeBrasileiro(lido)
                                       : getCodigoAcordeInternacional(lido);
}

CodigoAcorde Especialista::getCodigoAcordeBrasileiro(const std::string& nome) const
{
    return lerCodigo(*this, nome, gramaticaBrasileira());
}

CodigoAcorde Especialista::getCodigoAcordeInternacional(const std::string& nome) const
{
    return lerCodigo(*this, nome, gramaticaInternacional());
}

std::string Especialista::getNomeAcorde(CodigoAcorde codigo) const
{
    return Textos::isPortuguesBrasil() ? getNomeAcordeBrasileiro(codigo)
                                       : getNomeAcordeInternacional(codigo);
}

std::string Especialista::getNomeAcordeBrasileiro(CodigoAcorde codigo) const
{
    std::string nome = getNomeRaiz(getRaiz(codigo));
    acrescentarTerca(*this, codigo, nome);
    bool suspensao = temIntervalo(codigo, Quarta);
    if (suspensao)
        nome += temIntervalo(codigo, TercaMaior) ? "add4" : "4";
    if (temIntervalo(codigo, SetimaMenor))
        nome += suspensao || isDiminuto(*this, codigo) ? "/7" : "7";
    else if (temIntervalo(codigo, SetimaMaior))
        nome += suspensao ? "/7M" : "7M";
    bool grupoAberto = false;
    // Only one altered fifth is written here; with both bits set the diminished one wins.
    if (temIntervalo(codigo, QuintaDiminuta))
        acrescentarNoGrupo(nome, grupoAberto, "b5");
    else if (temIntervalo(codigo, QuintaAumentada))
        acrescentarNoGrupo(nome, grupoAberto, "#5");
    // The diminished chord read from "Bº7" is written "Bº(b5/6)", its seventh's bit appearing as
    // 6.
    for (const Rotulo& extensao : Extensoes) {
        if (temIntervalo(codigo, extensao.numero))
            acrescentarNoGrupo(nome, grupoAberto, extensao.texto);
    }
    if (grupoAberto)
        nome += ")";
    acrescentarBaixo(*this, codigo, nome);
    return nome;
}

std::string Especialista::getNomeAcordeInternacional(CodigoAcorde codigo) const
{
    std::string nome = getNomeRaiz(getRaiz(codigo));
    acrescentarTerca(*this, codigo, nome);
    bool setimaMenor = temIntervalo(codigo, SetimaMenor);
    bool tercaMaior = temIntervalo(codigo, TercaMaior);
    // A minor third is the third of a ninth chord too: Cm7(9), Cmadd9.
    bool terca = tercaMaior || temIntervalo(codigo, TercaMenor);
    // The sign says the diminished fifth and seventh; a "6" would read as a thirteenth here.
    bool diminuto = isDiminuto(*this, codigo);
    bool suspensao = false;
    if (temIntervalo(codigo, Quarta)) {
        // A fourth with minor seventh and no third, as read from "C7sus4", is written "C4/7".
        nome += tercaMaior ? "add4" : setimaMenor ? "4" : "sus4";
        suspensao = true;
    } else if (temIntervalo(codigo, Nona)) {
        // A ninth without a fourth: no third gives "sus2", a third without the minor seventh gives
        // "add9", and with both the ninth is left to the group, as in "C7(9)".
        if (!terca) {
            nome += "sus2";
            suspensao = true;
        } else if (!setimaMenor) {
            nome += "add9";
            suspensao = true;
        }
    }
    if (setimaMenor)
        nome += suspensao || diminuto ? "/7" : "7";
    if (temIntervalo(codigo, SetimaMaior))
        nome += suspensao ? "/7M" : "7M";
    bool grupoAberto = false;
    // For the diminished chord the sign already says the flat fifth.
    if (temIntervalo(codigo, QuintaDiminuta) && !diminuto)
        acrescentarNoGrupo(nome, grupoAberto, "b5");
    if (temIntervalo(codigo, QuintaAumentada))
        acrescentarNoGrupo(nome, grupoAberto, "#5");
    for (const Rotulo& extensao : Extensoes) {
        if (!temIntervalo(codigo, extensao.numero))
            continue;
        // The ninth goes in the group only beside the minor seventh; otherwise "sus2" or "add9"
        // above stands for it.
        if (extensao.numero == Nona && !setimaMenor)
            continue;
        if (extensao.numero == Sexta && diminuto)
            continue;
        // A flat thirteenth is written only with the perfect fifth off, the state that the
        // international "b13" row leaves.
        if (extensao.numero == Decima3TerceiraMenor && temIntervalo(codigo, Quinta))
            continue;
        acrescentarNoGrupo(nome, grupoAberto, extensao.texto);
    }
    if (grupoAberto)
        nome += ")";
    acrescentarBaixo(*this, codigo, nome);
    return nome;
}

std::string Especialista::transporAcorde(const std::string& escrito, int semitons,
                                         DirecaoTransposicao direcao) const
{
    const std::string acorde = lerSinaisAcidentes(escrito);
    CodigoAcorde codigo = getCodigoAcorde(acorde);
    int raiz = getRaiz(codigo);
    int baixo = getBaixo(codigo);
    // A direction other than up or down, or a count of zero or less, moves nothing; the root is
    // still rewritten from the table, so "c7" comes back as "C7".
    for (int i = 0; i < semitons && (direcao == TransporAcima || direcao == TransporAbaixo); ++i) {
        // "C7/E" up 2: C to C# to D and E to F to F#; the suffix "7/" is kept, giving "D7/F#".
        raiz = direcao == TransporAcima ? getIndiceAcima(raiz) : getIndiceAbaixo(raiz);
        if (baixo >= 0)
            baixo = direcao == TransporAcima ? getIndiceAcima(baixo) : getIndiceAbaixo(baixo);
    }
    // The suffix is copied as written, not rebuilt from the code, so the user's spelling survives.
    std::size_t inicioSufixo = consumirAcidente(acorde);
    if (baixo < 0)
        return getNomeRaiz(raiz) + acorde.substr(inicioSufixo);
    // The bass ends the token; only it is replaced, so that a group written with "/" inside,
    // as in C7(9/13)/E, keeps its extensions.
    std::size_t fimSufixo = acorde.size() - comprimentoBaixo(*this, acorde);
    return getNomeRaiz(raiz) + acorde.substr(inicioSufixo, fimSufixo - inicioSufixo) +
           getNomeRaiz(baixo);
}

int Especialista::getRaiz(CodigoAcorde codigo) const { return static_cast<int>(codigo >> BitsRaiz); }

int Especialista::getBaixo(CodigoAcorde codigo) const
{
    // Bass bits of 0 give -1.
    return static_cast<int>(codigo & MascaraBaixo) - 1;
}

bool Especialista::temIntervalo(CodigoAcorde codigo, int numero) const
{
    // Reads bit 26 - numero as given, without the twin mapping that setIntervalo applies.
    if (numero < 0 || numero > Decima4QuartaMaior)
        return false;
    return ((codigo >> (26 - numero)) & 1u) != 0;
}

int Especialista::getNumeroRaiz(CodigoAcorde codigo) const { return getNumeroNota(getRaiz(codigo)); }

int Especialista::getIndiceRaiz(const std::string& raiz) const
{
    // First match in table order, without case; the whole text must equal the name.
    for (int i = 0; i < 17; ++i) {
        if (iguaisSemCaixa(raiz, Notas[i].nome))
            return i;
    }
    return -1;
}

std::string Especialista::getNomeRaiz(int indice) const
{
    // Empty text for an index outside 0-16.
    return indice >= 0 && indice < 17 ? Notas[indice].nome : "";
}

int Especialista::getNumeroNota(int indice) const
{
    // 0 for an index outside 0-16.
    return indice >= 0 && indice < 17 ? Notas[indice].numero : 0;
}

int Especialista::getIndiceAcima(int indice) const
{
    // An index outside 0-16 comes back unchanged, as in getIndiceAbaixo.
    return indice >= 0 && indice < 17 ? Notas[indice].acima : indice;
}

int Especialista::getIndiceAbaixo(int indice) const
{
    return indice >= 0 && indice < 17 ? Notas[indice].abaixo : indice;
}

CodigoAcorde Especialista::setRaiz(CodigoAcorde codigo, int indice) const
{
    // Clears bits 27-31 first, so the new index replaces the old one.
    CodigoAcorde semRaiz = codigo & ((1u << BitsRaiz) - 1);
    return semRaiz | (static_cast<CodigoAcorde>(indice) << BitsRaiz);
}

CodigoAcorde Especialista::setBaixo(CodigoAcorde codigo, int indice) const
{
    // An index of -1 stores 0, which removes the bass.
    return (codigo & ~MascaraBaixo) | (static_cast<CodigoAcorde>(indice + 1) & MascaraBaixo);
}

CodigoAcorde Especialista::setIntervalo(CodigoAcorde codigo, int numero, bool ligado) const
{
    // Twins fold onto the numbers that have bits, so the "#13" row, which sets 20, sets the minor
    // seventh's bit 17.
    switch (numero) {
    case SegundaMenor: numero = NonaMenor; break;
    case SegundaMaior: numero = Nona; break;
    case DecimaMaior: numero = TercaMaior; break;
    case Decima2Segunda: numero = Quinta; break;
    case Decima4QuartaMenor: numero = SetimaMenor; break;
    case Decima4QuartaMaior: numero = SetimaMaior; break;
    default: break;
    }
    // Numbers outside 0-21 leave the code unchanged.
    if (numero < 0 || numero > Decima4QuartaMaior)
        return codigo;
    CodigoAcorde bit = 1u << (26 - numero);
    return ligado ? (codigo | bit) : (codigo & ~bit);
}

std::string lerSinaisAcidentes(const std::string& nome)
{
    struct Sinal {
        const char* utf8;
        char letra;
    };
    // Each sign sequence becomes the single ASCII character paired with it.
    static const Sinal Sinais[] = {{"\xE2\x99\xAD", 'b'}, {"\xE2\x99\xAF", '#'}};
    // A sign before the root letter stays: read as 'b' it would itself be the root B.
    std::string lido = nome;
    for (const Sinal& sinal : Sinais) {
        // The search starts at byte 1 and resumes one past each replacement, which has already
        // shrunk the text.
        for (std::size_t i = lido.find(sinal.utf8, 1); i != std::string::npos; i = lido.find(sinal.utf8, i + 1))
            lido.replace(i, std::strlen(sinal.utf8), 1, sinal.letra);
    }
    return lido;
}

std::size_t getGrauAntesDeGrauAlterado(const std::string& nome, std::size_t posicao)
{
    // Altered degrees that may follow 9, 11 or 13; after a 7 only those whose first character
    // would also form a major-seventh token ("7#", "7+") count.
    static const char* const GrausAlterados[] = {"#5", "+5", "b5", "-5", "#9", "b9",
                                                 "-9", "#11", "+11", "b13", "-13", "#13"};
    // "7#9" returns 1, so the rules see the text only up to the 7; "7b9" returns 0.
    if (comecaCom(nome, posicao, "7")) {
        for (const char* grau : {"#5", "#9", "#11", "#13", "+5"}) {
            if (comecaCom(nome, posicao + 1, grau))
                return 1;
        }
        return 0;
    }
    // "9#11" returns 1, so "9#" (a sharp-ninth token) cannot match; "13b9" returns 2, so "13b"
    // cannot.
    for (const char* grau : {"9", "11", "13"}) {
        if (!comecaCom(nome, posicao, grau))
            continue;
        const std::size_t seguinte = posicao + std::strlen(grau);
        for (const char* alterado : GrausAlterados) {
            if (comecaCom(nome, seguinte, alterado))
                return seguinte - posicao;
        }
    }
    return 0;
}

bool isMaisDeAumentado(const std::string& nome, std::size_t posicao)
{
    // True for "C+" and "C+/E", false for "C+5", whose token is read by its row.
    return comecaCom(nome, posicao, "+") && (posicao + 1 == nome.size() || nome[posicao + 1] == '/');
}

std::string getTextoParaRegras(const std::string& nome, std::size_t posicao)
{
    const std::size_t grau = getGrauAntesDeGrauAlterado(nome, posicao);
    // The name is cut just after the degree; with 0 the whole name is used.
    return grau == 0 ? nome : nome.substr(0, posicao + grau);
}

std::string getNomeNota(int n)
{
    static const char* const nomes[12] = {"C",  "C#", "D",  "D#", "E",  "F",
                                          "F#", "G",  "G#", "A",  "A#", "B"};
    // Wraps any integer to 0-11, negatives too: -1 gives B, 14 gives D.
    return nomes[((n % 12) + 12) % 12];
}

std::string getNomeIntervalo(int n)
{
    // Labels by semitones above the root, 0 being the root itself ("T"), with the same wrap as
    // getNomeNota.
    static const char* const rotulos[12] = {"T", "b9", "9", "3m", "3M", "4",
                                            "b5", "5", "#5", "6", "7", "7M"};
    return rotulos[((n % 12) + 12) % 12];
}

}
