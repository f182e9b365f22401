#pragma once
// A flat scan of an XML document in the manner of the class library's XML scanner: the start and
// end tags of elements that have content and the trimmed texts that are not only white space,
// in document order. Empty-element tags ("<a/>"), attributes, comments and processing
// instructions give no part; a comment or instruction between two texts splits them. Read with
// expat; a document that declares Windows-1252 is read as such.

#include <stdexcept>
#include <string>
#include <vector>

namespace lyrabook {

struct ParteXML {
    enum Tipo { Inicio, Fim, Conteudo } tipo;
    std::string nome; // the element's name; for a text, the name of the last tag before it
    std::string texto;
};

// A document that cannot be read or is not well-formed XML.
class ErroLeituraXML : public std::runtime_error {
public:
    // detalhe: the path, or "path, line: reason"; elemento: the last tag seen, if any.
    ErroLeituraXML(const std::string& detalhe, const std::string& elemento);
    const std::string& getDetalhe() const { return detalhe; }
    const std::string& getElemento() const { return elemento; }

private:
    std::string detalhe;
    std::string elemento;
};

// The parts of the whole file; raises ErroLeituraXML.
std::vector<ParteXML> lerPartesXML(const std::string& caminho);

}
