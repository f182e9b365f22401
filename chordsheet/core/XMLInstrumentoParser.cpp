#include "chordsheet/core/XMLInstrumentoParser.h"

#include <expat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/stat.h>
#include <vector>

#include "chordsheet/core/Codificacao.h"
#include "chordsheet/core/DException.h"
#include "chordsheet/core/Textos.h"
#include "chordsheet/core/Utilitarios.h"

namespace lyrabook {

namespace {

const char* const Classe = "XMLInstrumentoParser";
const char* const Metodo = "getInstrumento";

// One part of the document as the instrument reader sees it: start and end tags of elements
// that have content, and trimmed text that is not only white space. Empty-element tags and
// everything else are left out.
struct Parte {
    enum Tipo { Inicio, Fim, Conteudo } tipo;
    std::string nome;
    std::string texto;
};

struct Leitura {
    XML_Parser parser = nullptr;
    std::vector<Parte> partes;
    std::string textoPendente;
    std::string nomeAtual;
};

bool isEspaco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string aparar(const std::string& texto)
{
    std::size_t inicio = 0;
    std::size_t fim = texto.size();
    while (inicio < fim && isEspaco(texto[inicio]))
        ++inicio;
    while (fim > inicio && isEspaco(texto[fim - 1]))
        --fim;
    return texto.substr(inicio, fim - inicio);
}

void fecharTexto(Leitura& leitura)
{
    std::string texto = aparar(leitura.textoPendente);
    leitura.textoPendente.clear();
    if (!texto.empty())
        leitura.partes.push_back({Parte::Conteudo, leitura.nomeAtual, texto});
}

void XMLCALL aoIniciar(void* dados, const XML_Char* nome, const XML_Char**)
{
    auto& leitura = *static_cast<Leitura*>(dados);
    fecharTexto(leitura);
    leitura.nomeAtual = nome;
    leitura.partes.push_back({Parte::Inicio, nome, std::string()});
}

void XMLCALL aoTerminar(void* dados, const XML_Char* nome)
{
    auto& leitura = *static_cast<Leitura*>(dados);
    fecharTexto(leitura);
    // An empty-element tag ("<a/>") has an end event of no bytes of its own: drop both halves.
    if (XML_GetCurrentByteCount(leitura.parser) == 0 && !leitura.partes.empty() &&
        leitura.partes.back().tipo == Parte::Inicio && leitura.partes.back().nome == nome) {
        leitura.partes.pop_back();
        return;
    }
    leitura.nomeAtual = nome;
    leitura.partes.push_back({Parte::Fim, nome, std::string()});
}

void XMLCALL aoLerTexto(void* dados, const XML_Char* texto, int tamanho)
{
    static_cast<Leitura*>(dados)->textoPendente.append(texto, static_cast<std::size_t>(tamanho));
}

// A comment or processing instruction is a part of its own: text on either side of it is two
// content parts.
void XMLCALL aoComentar(void* dados, const XML_Char*) { fecharTexto(*static_cast<Leitura*>(dados)); }

void XMLCALL aoInstruir(void* dados, const XML_Char*, const XML_Char*)
{
    fecharTexto(*static_cast<Leitura*>(dados));
}

// Code point of a short UTF-8 sequence (at most three bytes, as Windows-1252 needs).
int pontoDeCodigo(const std::string& utf8)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    if (utf8.size() == 1)
        return byte(0);
    if (utf8.size() == 2)
        return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
}

// Files written on Windows may declare its ANSI code page; expat knows only the UTF and Latin-1
// encodings by itself.
int XMLCALL aoPedirCodificacao(void*, const XML_Char* nome, XML_Encoding* codificacao)
{
    std::string pedida;
    for (const XML_Char* c = nome; *c != 0; ++c)
        pedida += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
    if (pedida != "windows-1252" && pedida != "cp1252")
        return XML_STATUS_ERROR;
    for (int byte = 0; byte < 256; ++byte)
        codificacao->map[byte] = pontoDeCodigo(windows1252ParaUtf8(std::string(1, static_cast<char>(byte))));
    codificacao->data = nullptr;
    codificacao->convert = nullptr;
    codificacao->release = nullptr;
    return XML_STATUS_OK;
}

XMLParseException erroLeitura(const std::string& detalhe, const std::string& elemento)
{
    return XMLParseException(Textos::getTexto("exception", "parseError") + detalhe + ")",
                             elemento, Classe, Metodo);
}

std::vector<Parte> lerPartes(const std::string& caminho)
{
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo)
        throw erroLeitura(caminho, std::string());
    std::string bytes((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
    if (arquivo.bad())
        throw erroLeitura(caminho, std::string());

    std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr),
                                                                    XML_ParserFree);
    if (!parser)
        throw erroLeitura(caminho, std::string());
    Leitura leitura;
    leitura.parser = parser.get();
    XML_SetUserData(parser.get(), &leitura);
    XML_SetElementHandler(parser.get(), aoIniciar, aoTerminar);
    XML_SetCharacterDataHandler(parser.get(), aoLerTexto);
    XML_SetCommentHandler(parser.get(), aoComentar);
    XML_SetProcessingInstructionHandler(parser.get(), aoInstruir);
    XML_SetUnknownEncodingHandler(parser.get(), aoPedirCodificacao, nullptr);
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) ||
        XML_Parse(parser.get(), bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) ==
            XML_STATUS_ERROR) {
        std::string detalhe = caminho + ", " +
                              intParaString(static_cast<int>(XML_GetCurrentLineNumber(parser.get()))) +
                              ": " + XML_ErrorString(XML_GetErrorCode(parser.get()));
        throw erroLeitura(detalhe, leitura.nomeAtual);
    }
    return leitura.partes;
}

// A decimal integer that fits 32 bits, with an optional sign and nothing else.
bool lerInteiro(const std::string& texto, int& valor)
{
    std::size_t i = (!texto.empty() && (texto[0] == '-' || texto[0] == '+')) ? 1 : 0;
    if (i == texto.size())
        return false;
    for (std::size_t j = i; j < texto.size(); ++j) {
        if (texto[j] < '0' || texto[j] > '9')
            return false;
    }
    errno = 0;
    long long numero = std::strtoll(texto.c_str(), nullptr, 10);
    if (errno == ERANGE || numero < INT_MIN || numero > INT_MAX)
        return false;
    valor = static_cast<int>(numero);
    return true;
}

int inteiroDoElemento(const Parte& parte)
{
    int valor = 0;
    if (!lerInteiro(parte.texto, valor))
        throw erroLeitura(parte.nome, parte.nome);
    return valor;
}

int inteiroConvertido(const std::string& texto)
{
    int valor = 0;
    if (!lerInteiro(texto, valor))
        throw ErroConversao(texto);
    return valor;
}

bool isValor(const std::string& nome)
{
    return nome == "nome" || nome == "descricao" || nome == "numeroCordas" ||
           nome == "numeroCasas" || nome == "distancia" || nome == "som";
}

}

XMLInstrumentoParser* XMLInstrumentoParser::getInstancia()
{
    static XMLInstrumentoParser* instancia = new XMLInstrumentoParser();
    return instancia;
}

InstrumentoCordas* XMLInstrumentoParser::getInstrumento(const std::string& caminho, int indice)
{
    struct stat info;
    if (caminho.empty() || ::stat(caminho.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        throw FileNotFoundException(
            Textos::getTexto("exception", "baseInstrumentosNaoEncontrada") + caminho + "'",
            caminho, Classe, Metodo);

    std::vector<Parte> partes = lerPartes(caminho);

    std::string aberto;
    std::string nome;
    std::string descricao;
    int numeroCordas = 0;
    int numeroCasas = 0;
    int distancia = 0;
    int som = 0;
    std::vector<int> afinacao;
    int pendentes = 0;
    int contador = 0;
    std::unique_ptr<InstrumentoCordas> resultado;

    for (const Parte& parte : partes) {
        const std::string& n = parte.nome;
        switch (parte.tipo) {
        case Parte::Inicio:
            if ((aberto.empty() && n == "instrumento") ||
                (aberto == "instrumento" && isValor(n)) ||
                (aberto == "instrumento" && n == "afinacao" && numeroCordas > 3) ||
                (aberto == "afinacao" && n == "frequencia"))
                aberto = n;
            break;
        case Parte::Conteudo:
            if (aberto == "nome") {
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
                --pendentes;
                afinacao.push_back(inteiroDoElemento(parte));
            }
            break;
        case Parte::Fim:
            if (n == "instrumento") {
                aberto.clear();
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
    return resultado.release();
}

}
