#pragma once
// Sheet files: a chord sheet is stored as plain text, lyrics and chord lines exactly as typed,
// with no header. Texts in memory are UTF-8 with CR LF between lines.
//
// On disk every LF of the text is written as CR LF, so the main form's CR LF line breaks are
// stored as CR CR LF; reading turns CR LF into LF and then puts a CR before every bare LF, so
// files with CR LF, LF or CR CR LF line ends all read back with CR LF. Reading stops at a byte
// 26 (Ctrl-Z), and a file that is not valid UTF-8 is read as Windows-1252 and converted.
// Print files written by the chord-document library are read the same way.

#include <string>

namespace lyrabook {

class GerenciadorPersistencia {
public:
    static GerenciadorPersistencia* getInstancia();

    // Replaces the file only once the whole text is written (through a temporary file beside
    // it), so a failure leaves any earlier file as it was. Raises DException with the text
    // ("geral", "erroPermissaoNegada") when the file cannot be written at all and
    // ("geral", "erroEspacoInsuficiente") when writing fails part-way.
    void salvar(const std::string& caminho, const std::string& texto) const;
    // Raises DException with the text ("geral", "erroPermissaoNegada") when the file cannot be
    // opened or read (a missing file included).
    std::string carregar(const std::string& caminho) const;

private:
    GerenciadorPersistencia() = default;
};

}
