/*
 * Implements the exception family declared alongside. The two- and three-argument DException
 * constructors store the message, and the three-argument one also starts the trace with one
 * "Class::method" entry. Each subclass adds one detail field, read back by its getter.
 * FormatoInvalidoException and ErroConversao keep their own message, apart from DException.
 */
#include "chordsheet/core/DException.h"

namespace lyrabook {

DException::DException(const std::string& mensagem) : mensagem(mensagem) {}

DException::DException(const std::string& mensagem, const std::string& classe,
                       const std::string& metodo)
    : mensagem(mensagem)
{
    // The trace starts with the place that raised; later adicionarRastro calls append after it.
    adicionarRastro(classe, metodo);
}

// Only the message, never the trace; the pointer stays valid as long as the exception object does.
const char* DException::what() const noexcept { return mensagem.c_str(); }

std::string DException::getDescricao() const
{
    std::string descricao = mensagem;
    // With an empty trace the description is the message alone.
    for (const std::string& entrada : rastro)
        descricao += "\n\r" + entrada;
    return descricao;
}

std::string DException::getMensagem() const { return mensagem; }

void DException::adicionarRastro(const std::string& classe, const std::string& metodo)
{
    // Entries keep the order in which they were added.
    rastro.push_back(classe + "::" + metodo);
}

const std::vector<std::string>& DException::getRastro() const { return rastro; }

// The index is kept for getIndice; ColecaoPtr::getElement passes the index it refused.
OutOfBoundsException::OutOfBoundsException(const std::string& mensagem, int indice,
                                           const std::string& classe, const std::string& metodo)
    : DException(mensagem, classe, metodo), indice(indice)
{
}

int OutOfBoundsException::getIndice() const { return indice; }

IllegalArgumentException::IllegalArgumentException(const std::string& mensagem,
                                                   const std::string& argumento,
                                                   const std::string& classe,
                                                   const std::string& metodo)
    : DException(mensagem, classe, metodo), argumento(argumento)
{
}

std::string IllegalArgumentException::getArgumento() const { return argumento; }

NotFoundException::NotFoundException(const std::string& mensagem, const std::string& item,
                                     const std::string& classe, const std::string& metodo)
    : DException(mensagem, classe, metodo), item(item)
{
}

std::string NotFoundException::getItem() const { return item; }

// The file name becomes the item of NotFoundException, so getItem returns it.
FileNotFoundException::FileNotFoundException(const std::string& mensagem,
                                             const std::string& arquivo,
                                             const std::string& classe,
                                             const std::string& metodo)
    : NotFoundException(mensagem, arquivo, classe, metodo)
{
}

// Starts no trace; lerCodigo passes the whole chord name it could not read as the message.
DataFormatException::DataFormatException(const std::string& mensagem) : DException(mensagem) {}

std::string DataFormatException::getDados() const { return dados; }

// The message is this fixed prefix followed by whatever the caller passes; lerCodigo passes a
// localized text and the root it failed to find.
RaizNaoEncontradaException::RaizNaoEncontradaException(const std::string& texto)
    : DException("N\xC3\xA3o foi encontrada raiz para o acorde: " + texto)
{
}

ArquivoRecusadoException::ArquivoRecusadoException(const std::string& mensagem) : DException(mensagem) {}

FormatoInvalidoException::FormatoInvalidoException(const std::string& mensagem)
    : mensagem(mensagem)
{
}

const char* FormatoInvalidoException::what() const noexcept { return mensagem.c_str(); }

std::string FormatoInvalidoException::getMensagem() const { return mensagem; }

XMLParseException::XMLParseException(const std::string& mensagem, const std::string& elemento,
                                     const std::string& classe, const std::string& metodo)
    : DException(mensagem, classe, metodo), elemento(elemento)
{
}

// Drops the trace that the base class would append.
std::string XMLParseException::getDescricao() const { return getMensagem(); }

std::string XMLParseException::getElemento() const { return elemento; }

// The text is quoted in the message: abc gives "'abc' is not a valid integer value".
ErroConversao::ErroConversao(const std::string& texto)
    : mensagem("'" + texto + "' is not a valid integer value")
{
}

const char* ErroConversao::what() const noexcept { return mensagem.c_str(); }

std::string ErroConversao::getMensagem() const { return mensagem; }

}
