#pragma once
// A file with given bytes in a fresh folder of its own, removed with the object.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "chordsheet/core/Textos.h"

namespace lyrabook_teste {

// The whole file's bytes; empty when it cannot be read.
inline std::string lerArquivo(const std::string& caminho)
{
    std::ifstream arquivo(caminho, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
}

class ArquivoTeste {
public:
    explicit ArquivoTeste(const std::string& bytes, const std::string& nome = "instrumentos.xml")
        : pasta(std::filesystem::temp_directory_path() /
                ("lyrabook-" + std::to_string(std::random_device()())))
    {
        std::filesystem::create_directories(pasta);
        std::ofstream(caminho(nome), std::ios::binary) << bytes;
        arquivo = caminho(nome);
    }
    ~ArquivoTeste() { std::filesystem::remove_all(pasta); }
    ArquivoTeste(const ArquivoTeste&) = delete;
    ArquivoTeste& operator=(const ArquivoTeste&) = delete;

    const std::string& getCaminho() const { return arquivo; }
    std::string caminho(const std::string& nome) const { return (pasta / nome).string(); }

private:
    std::filesystem::path pasta;
    std::string arquivo;
};

// The texts the instrument reader and manager read, in English.
inline void definirTextosInstrumentos(lyrabook::TabelaTextos& textos)
{
    textos.definir("exception", "baseInstrumentosNaoEncontrada", "Instrument file not found: '");
    textos.definir("exception", "parseError", "Error reading the instrument file (");
    textos.definir("exception", "indiceInvalido", "Invalid instrument index: '");
    textos.definir("geral", "violaoPadrao", "Guitar");
    textos.definir("geral", "descricaoViolaoPadrao", "Six-string guitar");
    textos.definir("geral", "cavaquinhoPadrao", "Cavaquinho");
    textos.definir("geral", "descricaoCavaquinhoPadrao", "Four-string cavaquinho");
}

}
