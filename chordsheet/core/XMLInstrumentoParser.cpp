/*
 * Reads the whole instrument file into a flat list of XML parts, then walks that list once as a
 * small state machine. The name of the element currently open (`aberto`) decides where each text
 * part goes. Integer fields pass through lerInteiro. A bad string count or frequency raises
 * XMLParseException, while bad frets, span or sound raise ErroConversao. An InstrumentoCordas is
 * built only when the closing instrumento tag of the requested index is reached. The parser object
 * has no state of its own: everything lives in locals of getInstrumento.
 */
#include "chordsheet/core/XMLInstrumentoParser.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <vector>

#include "chordsheet/core/DException.h"
#include "chordsheet/core/Textos.h"
#include "chordsheet/core/Utilitarios.h"
#include "platform/vcl/LeitorXML.h"

namespace lyrabook {

namespace {

const char* const Classe = "XMLInstrumentoParser";
const char* const Metodo = "getInstrumento";

XMLParseException erroLeitura(const std::string& detalhe, const std::string& elemento)
{
    // The localized prefix, the detail and a closing parenthesis make the message; the method
    // named is always getInstrumento.
    return XMLParseException(Textos::getTexto("exception", "parseError") + detalhe + ")",
                             elemento, Classe, Metodo);
}

// A decimal integer that fits 32 bits, with an optional sign and nothing else.
bool lerInteiro(const std::string& texto, int& valor)
{
    // One leading sign is skipped. An empty text or a lone sign leaves i equal to the size and
    // fails: "" gives i=0=size, and "-" gives i=1=size.
    std::size_t i = (!texto.empty() && (texto[0] == '-' || texto[0] == '+')) ? 1 : 0;
    if (i == texto.size())
        return false;
    for (std::size_t j = i; j < texto.size(); ++j) {
        if (texto[j] < '0' || texto[j] > '9')
            return false;
    }
    // The digit loop above means strtoll consumes the whole text, so only range can fail. errno is
    // reset so a stale ERANGE cannot fail a good read. "3000000000" fits long long but exceeds
    // INT_MAX, so it returns false.
    errno = 0;
    long long numero = std::strtoll(texto.c_str(), nullptr, 10);
    if (errno == ERANGE || numero < INT_MIN || numero > INT_MAX)
        return false;
    valor = static_cast<int>(numero);
    return true;
}

// Used for the string count and the frequencies. A failure raises XMLParseException naming the
// element as both detail and element.
int inteiroDoElemento(const ParteXML& parte)
{
    int valor = 0;
    if (!lerInteiro(parte.texto, valor))
        throw erroLeitura(parte.nome, parte.nome);
    return valor;
}

// Used for frets, span and sound. A failure raises ErroConversao carrying the raw text.
int inteiroConvertido(const std::string& texto)
{
    int valor = 0;
    if (!lerInteiro(texto, valor))
        throw ErroConversao(texto);
    return valor;
}

// The six scalar children of an instrument. Their close returns the state to instrumento.
bool isValor(const std::string& nome)
{
    return nome == "nome" || nome == "descricao" || nome == "numeroCordas" ||
           nome == "numeroCasas" || nome == "distancia" || nome == "som";
}

}

XMLInstrumentoParser* XMLInstrumentoParser::getInstancia()
{
    // Created on the first call and never freed. A function-local static is initialized once even
    // with concurrent first calls.
    static XMLInstrumentoParser* instancia = new XMLInstrumentoParser();
    return instancia;
}

InstrumentoCordas* XMLInstrumentoParser::getInstrumento(const std::string& caminho, int indice)
{
    struct stat info;
    // An empty path, a path stat cannot read and a directory all count as no file.
    if (caminho.empty() || ::stat(caminho.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        throw FileNotFoundException(
            Textos::getTexto("exception", "baseInstrumentosNaoEncontrada") + caminho + "'",
            caminho, Classe, Metodo);

    std::vector<ParteXML> partes;
    try {
        // The document is parsed in full before the walk, so damaged XML after the wanted
        // instrument still raises.
        partes = lerPartesXML(caminho);
    } catch (const ErroLeituraXML& erro) {
        throw erroLeitura(erro.getDetalhe(), erro.getElemento());
    }

    // Holds the innermost recognised open element; empty means outside any instrument. A start
    // that is not allowed at the current level leaves it unchanged, so later text is still
    // credited to the enclosing recognised element.
    std::string aberto;
    std::string nome;
    std::string descricao;
    int numeroCordas = 0;
    int numeroCasas = 0;
    int distancia = 0;
    int som = 0;
    std::vector<int> afinacao;
    // pendentes is set from numeroCordas and lowered per frequency. contador numbers the
    // instruments as their closing tags are met.
    int pendentes = 0;
    int contador = 0;
    std::unique_ptr<InstrumentoCordas> resultado;

    for (const ParteXML& parte : partes) {
        const std::string& n = parte.nome;
        switch (parte.tipo) {
        case ParteXML::Inicio:
            // afinacao is entered only once a numeroCordas above 3 has been read, in this
            // instrument or an earlier one.
            if ((aberto.empty() && n == "instrumento") ||
                (aberto == "instrumento" && isValor(n)) ||
                (aberto == "instrumento" && n == "afinacao" && numeroCordas > 3) ||
                (aberto == "afinacao" && n == "frequencia"))
                aberto = n;
            break;
        case ParteXML::Conteudo:
            if (aberto == "nome") {
                // Each text part replaces the earlier value of its field.
                nome = parte.texto;
            } else if (aberto == "descricao") {
                descricao = parte.texto;
            } else if (aberto == "numeroCordas") {
                numeroCordas = inteiroDoElemento(parte);
                pendentes = numeroCordas;
            } else if (aberto == "numeroCasas") {
                numeroCasas = inteiroConvertido(parte.texto);
            } else if (aberto == "distancia") {
                distancia = inteiroConvertido(parte.texto);
            } else if (aberto == "som") {
                som = inteiroConvertido(parte.texto);
            } else if (aberto == "frequencia") {
                // The closing of afinacao below returns to instrumento only when this count has
                // come back to zero.
                --pendentes;
                afinacao.push_back(inteiroDoElemento(parte));
            }
            break;
        case ParteXML::Fim:
            // Closing an instrument resets the state, keeps a copy only for the wanted index, and
            // empties only the tuning. The walk goes on, so a conversion error in a later
            // instrument still raises.
            if (n == "instrumento") {
                aberto.clear();
                // A negative index never matches and so ends in OutOfBoundsException.
                if (contador == indice)
                    resultado = std::make_unique<InstrumentoCordas>(
                        nome, descricao, numeroCordas, numeroCasas, distancia, som, afinacao, false);
                afinacao.clear();
                ++contador;
            } else if (isValor(n) && aberto == n) {
                aberto = "instrumento";
            } else if (n == "afinacao" && aberto == n && pendentes == 0) {
                aberto = "instrumento";
            } else if (n == "frequencia" && aberto == n) {
                aberto = "afinacao";
            }
            break;
        }
    }

    if (!resultado)
        throw OutOfBoundsException(Textos::getTexto("exception", "indiceInvalido") +
                                       intParaString(indice) + "'",
                                   indice, Classe, Metodo);
    // Ownership passes to the caller.
    return resultado.release();
}

}
