#pragma once
// One loaded language of the chord-sheet program: the texts of its language file (".idm") and
// the JPEG pictures of its picture file (".dat").
//
// The language file is INI-like: lines end in CR LF, LF or CR and are trimmed of blanks and
// control characters; empty lines are skipped. A line starting with '[' opens a section, named
// by the text between that '[' and the line's last character; sections are numbered from 1 in
// file order. Any other line is "key=value" (split at the first '='); every '#' in a value is
// a line break (CR LF). Key lines before the first section belong to section 0, which no name
// reaches. Look-ups are case-sensitive; the first section of a name and the first key of a
// section win. Text is UTF-8; a file that is not valid UTF-8 is read as Windows-1252.
//
// A picture key's value is "offset,length" in decimal: a byte range of the picture file.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/ImagemRGB.h"

namespace lyrabook {

class InteracaoIdiomas;

class Idioma {
public:
    // Reads the language file pasta + arquivoIdioma (pasta ends in '/'); raises
    // FileNotFoundException when it cannot be read. The picture file is only opened when a
    // picture is asked for. The interaction shows the damaged-file message and must outlive
    // the object.
    Idioma(const std::string& pasta, const std::string& arquivoIdioma,
           const std::string& arquivoImagens, InteracaoIdiomas& interacao);

    std::string getTexto(const std::string& secao, const std::string& chave) const;
    // Null without a message when the key is missing or empty; null after the damaged-file
    // message for a bad value, a missing or short picture file or a picture that won't decode.
    std::unique_ptr<ImagemRGB> getImagem(const std::string& secao, const std::string& chave);
    std::string getNomeIdioma() const;
    // The damaged-file message, at most once per language.
    void mostrarErroArquivo();

private:
    void lerArquivo(const std::string& caminho);
    void adicionarEntrada(const std::string& nome, const std::string& valor);

    // Composite names: a section "geral" gives "geral" -> "CS1", its key "x" gives
    // "CS1x" -> value. Kept in a map where the first entry of a name stays.
    std::map<std::string, std::string> entradas;
    std::string arquivoImagens;
    bool erroArquivoMostrado = false;
    InteracaoIdiomas& interacao;
};

// The fixed texts shown when the language files cannot serve.
extern const char* const TituloInternacionalizacao;       // "Internationalization"
extern const char* const MensagemSemArquivosIdioma;       // no language file found
extern const char* const MensagemNenhumIdiomaSelecionado; // nothing chosen
std::string mensagemArquivoIdiomaCorrompido();            // damaged file, with support contact

}
