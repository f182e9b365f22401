// The core links nothing of the system but the base of its class library, and that base needs
// only the C and C++ runtimes, expat for XML and libjpeg for pictures: no wxWidgets below the
// program's forms.

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The DT_NEEDED names of a 64-bit ELF shared library, read through its section headers.
std::vector<std::string> bibliotecasNecessarias(const std::string& caminho)
{
    // A missing or unreadable file gives no bytes and so no names, which the test below turns into
    // a failure.
    std::ifstream arquivo(caminho, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
    std::vector<std::string> nomes;
    if (bytes.size() < sizeof(Elf64_Ehdr))
        return nomes;
    Elf64_Ehdr cabecalho;
    // memcpy copies the header out of the byte string without assuming its alignment.
    std::memcpy(&cabecalho, bytes.data(), sizeof cabecalho);
    // A header that would run past the end comes back zeroed. A zero sh_type never matches
    // SHT_DYNAMIC, so such headers are skipped, and so is an out-of-range sh_link, whose offset
    // then reads as 0.
    auto secao = [&](std::size_t i) {
        Elf64_Shdr s{};
        std::size_t inicio = cabecalho.e_shoff + i * sizeof(Elf64_Shdr);
        if (inicio + sizeof s <= bytes.size())
            std::memcpy(&s, bytes.data() + inicio, sizeof s);
        return s;
    };
    for (std::size_t i = 0; i < cabecalho.e_shnum; ++i) {
        Elf64_Shdr dinamica = secao(i);
        if (dinamica.sh_type != SHT_DYNAMIC)
            continue;
        // In an ELF dynamic section, sh_link is the index of the string table its entries point
        // into.
        Elf64_Shdr textos = secao(dinamica.sh_link);
        for (std::size_t d = 0; d + 1 <= dinamica.sh_size / sizeof(Elf64_Dyn); ++d) {
            Elf64_Dyn entrada;
            std::size_t inicio = dinamica.sh_offset + d * sizeof entrada;
            if (inicio + sizeof entrada > bytes.size())
                break;
            std::memcpy(&entrada, bytes.data() + inicio, sizeof entrada);
            // For DT_NEEDED, d_val is an offset into that string table. The bound check lets
            // c_str() read up to a terminator inside the bytes, or up to the string's own final
            // one.
            std::size_t nome = textos.sh_offset + entrada.d_un.d_val;
            if (entrada.d_tag == DT_NEEDED && nome < bytes.size())
                nomes.emplace_back(bytes.c_str() + nome);
        }
    }
    return nomes;
}

TEST(DependenciasTest, CoreAndClassLibraryBaseNeedNoToolkit)
{
    const std::vector<std::string> runtimes = {"libstdc++.so.6", "libm.so.6", "libgcc_s.so.1",
                                               "libc.so.6"};
    struct Caso {
        const char* biblioteca;
        std::vector<std::string> alemDosRuntimes;
    };
    // The core may link only the class library base on top of the runtimes, and that base may add
    // only expat and libjpeg.
    const Caso casos[] = {
        {"liblyrabook-core.so", {"liblyrabook-vcl.so"}},
        {"liblyrabook-vcl.so", {"libexpat.so.1", "libjpeg.so.62"}},
    };
    for (const Caso& caso : casos) {
        std::vector<std::string> permitidas = runtimes;
        permitidas.insert(permitidas.end(), caso.alemDosRuntimes.begin(), caso.alemDosRuntimes.end());
        std::vector<std::string> nomes =
            bibliotecasNecessarias(std::string(VELORIN_BIN_DIR) + "/" + caso.biblioteca);
        // An empty list means the file was not read or has no needed entries; either way the loop
        // below would pass with nothing checked.
        ASSERT_FALSE(nomes.empty()) << caso.biblioteca;
        for (const std::string& nome : nomes)
            EXPECT_NE(std::find(permitidas.begin(), permitidas.end(), nome), permitidas.end())
                << caso.biblioteca << " needs " << nome;
    }
}

}
