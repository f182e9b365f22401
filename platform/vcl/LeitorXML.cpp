/*
 * Reads a whole file into memory and gives it to expat in one call, collecting start, end and
 * content parts through callbacks that share a Leitura record. Character data may arrive in pieces
 * and is buffered in textoPendente until the next tag, comment or instruction closes it, so each
 * content part is one trimmed run. A parse failure becomes ErroLeituraXML carrying the path, the
 * line, expat's reason and the last tag name.
 */
#include "platform/vcl/LeitorXML.h"

#include <expat.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/vcl/Codificacao.h"

namespace lyrabook {

namespace {

// Reached by every callback through expat's user data; parser lets the end handler ask for the
// byte count of the current event.
struct Leitura {
    XML_Parser parser = nullptr;
    std::vector<ParteXML> partes;
    std::string textoPendente;
    // Name of the latest start or end tag: becomes the name of the next text part and the element
    // of a parse error.
    std::string nomeAtual;
};

bool isEspaco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Trims only ASCII space, tab, LF and CR.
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
        leitura.partes.push_back({ParteXML::Conteudo, leitura.nomeAtual, texto});
}

void XMLCALL aoIniciar(void* dados, const XML_Char* nome, const XML_Char**)
{
    auto& leitura = *static_cast<Leitura*>(dados);
    // Pending text is closed before the tag is added, so order holds: "<a>x<b>" gives Inicio a,
    // Conteudo a "x", Inicio b.
    fecharTexto(leitura);
    leitura.nomeAtual = nome;
    leitura.partes.push_back({ParteXML::Inicio, nome, std::string()});
}

void XMLCALL aoTerminar(void* dados, const XML_Char* nome)
{
    auto& leitura = *static_cast<Leitura*>(dados);
    fecharTexto(leitura);
    // An empty-element tag ("<a/>") has an end event of no bytes of its own: drop both halves.
    if (XML_GetCurrentByteCount(leitura.parser) == 0 && !leitura.partes.empty() &&
        leitura.partes.back().tipo == ParteXML::Inicio && leitura.partes.back().nome == nome) {
        // Dropped only when the start is still the last part; "<a></a>" has end-tag bytes of its
        // own and keeps both parts. After a dropped pair nomeAtual stays the name that the start
        // set.
        leitura.partes.pop_back();
        return;
    }
    leitura.nomeAtual = nome;
    leitura.partes.push_back({ParteXML::Fim, nome, std::string()});
}

void XMLCALL aoLerTexto(void* dados, const XML_Char* texto, int tamanho)
{
    // One run of text may come in several calls; the pieces are joined here.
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
    // E.g. "é" is 0xC3 0xA9: (0x03 << 6) | 0x29 = 0xE9.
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

}

ErroLeituraXML::ErroLeituraXML(const std::string& detalhe, const std::string& elemento)
    : std::runtime_error("XML error: " + detalhe), detalhe(detalhe), elemento(elemento)
{
}

std::vector<ParteXML> lerPartesXML(const std::string& caminho)
{
    std::ifstream arquivo(caminho, std::ios::binary);
    // A file that cannot be opened or read throws with the path alone and no element.
    if (!arquivo)
        throw ErroLeituraXML(caminho, std::string());
    std::string bytes((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
    if (arquivo.bad())
        throw ErroLeituraXML(caminho, std::string());

    // The deleter frees the parser on every path, including the throws below.
    std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr),
                                                                    XML_ParserFree);
    if (!parser)
        throw ErroLeituraXML(caminho, std::string());
    Leitura leitura;
    // Must be set before parsing, since aoTerminar reads the byte count through it.
    leitura.parser = parser.get();
    XML_SetUserData(parser.get(), &leitura);
    XML_SetElementHandler(parser.get(), aoIniciar, aoTerminar);
    XML_SetCharacterDataHandler(parser.get(), aoLerTexto);
    XML_SetCommentHandler(parser.get(), aoComentar);
    XML_SetProcessingInstructionHandler(parser.get(), aoInstruir);
    XML_SetUnknownEncodingHandler(parser.get(), aoPedirCodificacao, nullptr);
    // XML_Parse takes an int length, so larger files are refused before the call; otherwise the
    // whole buffer goes in one final call.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) ||
        XML_Parse(parser.get(), bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) ==
            XML_STATUS_ERROR) {
        // Reads as "path, 12: reason", with expat's line of the failure.
        std::string detalhe = caminho + ", " +
                              std::to_string(XML_GetCurrentLineNumber(parser.get())) +
                              ": " + XML_ErrorString(XML_GetErrorCode(parser.get()));
        throw ErroLeituraXML(detalhe, leitura.nomeAtual);
    }
    return leitura.partes;
}

}
