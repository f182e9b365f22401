#pragma once
// Sheet files: a chord sheet is stored as plain text, lyrics and chord lines exactly as typed,
// with no header. Texts in memory are UTF-8 with CR LF between lines.
//
// On disk every line break is CR LF (an LF of the text without its CR gets one). Reading turns
// CR LF into LF and then puts a CR before every bare LF, so files with CR LF, LF or CR CR LF
// line ends (the last what earlier versions wrote) all read back with CR LF. Reading stops at a
// Ctrl-Z (byte 26); a file that begins with a UTF-16 byte-order mark (either byte order) is read
// as UTF-16, one that is not valid UTF-8 as Windows-1252, and both are converted. Every sheet is
// saved as UTF-8. Print files written by the chord-document library are read the same way.

#include <cstdint>
#include <string>

namespace lyrabook {

// A chord sheet is a few kilobytes: a text longer than this is no sheet, and is not opened. The
// length is counted on the text as the program holds it (tamanhoCifra), not on the file, whose
// encoding and line ends may take more or fewer bytes: so a sheet the program opened and saved
// again always opens again.
constexpr std::uintmax_t TamanhoMaximoCifra = 2 * 1024 * 1024;

// The characters of the text, a line break (CR LF, LF or CR) counting as one.
std::uintmax_t tamanhoCifra(const std::string& texto);

class GerenciadorPersistencia {
public:
    static GerenciadorPersistencia* getInstancia();

    // Writes a text of any length. Replaces the file only once the whole text is written
    // (through a temporary file beside it), so a failure leaves any earlier file as it was.
    // Raises DException with the text ("geral", "erroPermissaoNegada") when the file cannot be
    // written at all and ("geral", "erroEspacoInsuficiente") when writing fails part-way.
    void salvar(const std::string& caminho, const std::string& texto) const;
    // Raises DException with the text ("geral", "erroPermissaoNegada") when the file cannot be
    // opened or read (a missing file included). Raises ArquivoRecusadoException with a reason of
    // its own: that same text for a file this user may not read; ("geral", "arquivoEhPasta"),
    // "arquivoEhPipe", "arquivoEhDispositivo" or "arquivoEspecial" (a socket) for a name that is
    // no plain file, found so without waiting and without opening it; and ("geral",
    // "arquivoMuitoGrande") when its text is longer than TamanhoMaximoCifra, or its file larger
    // than any such text can take.
    std::string carregar(const std::string& caminho) const;

private:
    GerenciadorPersistencia() = default;
};

}
