// The chord-sheet program's language files with their picture files. The first two bytes give
// the length of the language file (little-endian); it follows, and the rest is its picture
// file. Texts and the pictures the shipped files name are read as the forms read them.

#include "chordsheet/core/DException.h"
#include "chordsheet/core/Idioma.h"
#include "chordsheet/core/InteracaoIdiomas.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>

namespace {

// Answers every question of the language manager without a window.
class SilentInteraction : public lyrabook::InteracaoIdiomas
{
public:
    void mostrarMensagem(const std::string&, const std::string&) override {}
    bool mostrarModal(lyrabook::ListaIdiomas&) override { return false; }
    void encerrarAplicacao() override {}
    bool isAplicacaoEncerrando() const override { return false; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t textLength = std::min<std::size_t>(size - 2, data[0] | data[1] << 8);
    fuzz::WriteScratchFile("language.idm", data + 2, textLength);
    fuzz::WriteScratchFile("language.dat", data + 2 + textLength, size - 2 - textLength);
    SilentInteraction interaction;
    try {
        lyrabook::Idioma language(fuzz::ScratchFolder(), "language.idm", "language.dat", interaction);
        language.getNomeIdioma();
        language.getTexto("geral", "tituloAplicacao");
        language.getImagem("fmEntrada", "imgEntrada");
        language.getImagem("geral", "tituloAplicacao");
    } catch (const lyrabook::DException&) {
    }
    return 0;
}
