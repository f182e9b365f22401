#pragma once
// Sheet files: a chord sheet is stored as plain text, lyrics and chord lines exactly as typed,
// with no header. Texts in memory are UTF-8 with CR LF between lines.
//
// On disk every LF of the text is written as CR LF, so the main form's CR LF line breaks are
// stored as CR CR LF; reading turns CR LF into LF and then puts a CR before every bare LF, so
// files with CR LF, LF or CR CR LF line ends all read back with CR LF. Reading stops at a
// Ctrl-Z (byte 26); a file that begins with a UTF-16 byte-order mark (either byte order) is read
// as UTF-16, one that is not valid UTF-8 as Windows-1252, and both are converted. Every sheet is
// saved as UTF-8. Print files written by the chord-document library are read the same way.

#include <cstdint>
#include <string>

namespace lyrabook {

// A chord sheet is a few kilobytes: a larger file is no sheet, and is refused before it is read.
constexpr std::uintmax_t TamanhoMaximoCifra = 2 * 1024 * 1024;

class GerenciadorPersistencia {
public:
    static GerenciadorPersistencia* getInstancia();

    // Replaces the file only once the whole text is written (through a temporary file beside
    // it), so a failure leaves any earlier file as it was. Raises DException with the text
    // ("geral", "erroPermissaoNegada") when the file cannot be written at all and
    // ("geral", "erroEspacoInsuficiente") when writing fails part-way.
    void salvar(const std::string& caminho, const std::string& texto) const;
    // Raises DException with the text ("geral", "erroPermissaoNegada") when the file cannot be
    // opened or read (a missing file, a folder, a pipe or a device included), and with
    // ("geral", "arquivoMuitoGrande") when it holds more than TamanhoMaximoCifra bytes.
    std::string carregar(const std::string& caminho) const;

private:
    GerenciadorPersistencia() = default;
};

}
