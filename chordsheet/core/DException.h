#pragma once
// The chord-sheet program's exception family. Every error of the program's own logic is raised
// as one of these, by value, and caught by reference; the forms show getMensagem() to the user.
// An exception carries a message and a trace of the places ("Class::method") that raised it.

#include <exception>
#include <string>
#include <vector>

namespace lyrabook {

class DException : public std::exception {
public:
    DException() = default;
    explicit DException(const std::string& mensagem);
    DException(const std::string& mensagem, const std::string& classe, const std::string& metodo);
    ~DException() override = default;

    const char* what() const noexcept override;
    // The message, then for each trace entry a line feed, a carriage return and the entry.
    virtual std::string getDescricao() const;

    std::string getMensagem() const;
    void adicionarRastro(const std::string& classe, const std::string& metodo);
    const std::vector<std::string>& getRastro() const;

private:
    std::string mensagem;
    std::vector<std::string> rastro;
};

class OutOfBoundsException : public DException {
public:
    OutOfBoundsException(const std::string& mensagem, int indice, const std::string& classe,
                         const std::string& metodo);
    int getIndice() const;

private:
    int indice;
};

class IllegalArgumentException : public DException {
public:
    IllegalArgumentException(const std::string& mensagem, const std::string& argumento,
                             const std::string& classe, const std::string& metodo);
    std::string getArgumento() const;

private:
    std::string argumento;
};

class NotFoundException : public DException {
public:
    NotFoundException() = default;
    NotFoundException(const std::string& mensagem, const std::string& item,
                      const std::string& classe, const std::string& metodo);
    std::string getItem() const;

private:
    std::string item;
};

class FileNotFoundException : public NotFoundException {
public:
    FileNotFoundException(const std::string& mensagem, const std::string& arquivo,
                          const std::string& classe, const std::string& metodo);
};

class DataFormatException : public DException {
public:
    explicit DataFormatException(const std::string& mensagem);
    std::string getDados() const;

private:
    std::string dados;
};

// A chord name whose root is none of the seventeen note names.
class RaizNaoEncontradaException : public DException {
public:
    explicit RaizNaoEncontradaException(const std::string& texto);
};

// A sheet file refused for a reason the user can act on, which its message names: a file that
// cannot be read for want of rights, a folder, a pipe or a device, a text too long. Wherever the
// file came from (the command line too) the message says more than "not a valid chord sheet".
class ArquivoRecusadoException : public DException {
public:
    explicit ArquivoRecusadoException(const std::string& mensagem);
};

// A fault in the instrument file: carries the name of the XML part where it was found. Its
// description is the message alone, without the trace.
class XMLParseException : public DException {
public:
    XMLParseException(const std::string& mensagem, const std::string& elemento,
                      const std::string& classe, const std::string& metodo);
    std::string getDescricao() const override;
    std::string getElemento() const;

private:
    std::string elemento;
};

// A text that should hold a decimal integer and does not. Like the class library's own
// conversion error it stands outside the DException family, so the forms show their generic
// "invalid file" text for it.
class ErroConversao : public std::exception {
public:
    explicit ErroConversao(const std::string& texto);
    const char* what() const noexcept override;
    std::string getMensagem() const;

private:
    std::string mensagem;
};

// The keyboard side's error for a chord name it cannot use. Deliberately outside the
// DException family: it carries one message and no trace.
class FormatoInvalidoException : public std::exception {
public:
    explicit FormatoInvalidoException(const std::string& mensagem);
    const char* what() const noexcept override;
    std::string getMensagem() const;

private:
    std::string mensagem;
};

}
