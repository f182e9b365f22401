// The chord-sheet program's path from a sheet file's bytes to the text its text area receives:
// the size limit, the encodings (UTF-8, Windows-1252, UTF-16 with a byte-order mark, either
// order), Ctrl-Z and the line ends. Besides the sanitizers it fails on text the text area could
// not take (not UTF-8), on a text far larger than its file, on line ends that do not come back
// from the text area as they went in, and on a save that does not read back as what it saved.

#include "chordsheet/core/DException.h"
#include "chordsheet/core/GerenciadorPersistencia.h"
#include "fuzz/FuzzSupport.h"
#include "platform/vcl/Codificacao.h"
#include "platform/vcl/QuebrasLinha.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lyrabook;
    const GerenciadorPersistencia& sheets = *GerenciadorPersistencia::getInstancia();
    std::string text;
    try {
        text = sheets.carregar(fuzz::WriteScratchFile("sheet.txt", data, size));
    } catch (const DException&) {
        return 0;
    }
    // Three bytes for a Windows-1252 byte at most, and a CR before each LF.
    if (text.size() > 6 * size)
        fuzz::Fail("a text of " + std::to_string(text.size()) + " bytes from a file of " + std::to_string(size));
    if (!isUtf8Valido(text))
        fuzz::Fail("a text that is not UTF-8, which the text area would refuse whole");
    const std::string area = paraQuebrasLf(text);
    if (paraQuebrasLf(paraQuebrasCrLf(area)) != area)
        fuzz::Fail("line ends that change on their way back from the text area");
    const std::string saved = fuzz::ScratchFolder() + "saved.txt";
    sheets.salvar(saved, text);
    if (sheets.carregar(saved) != text)
        fuzz::Fail("a saved sheet that does not read back as the text saved");
    return 0;
}
