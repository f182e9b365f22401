#pragma once
// Helpers of the language tests: a scratch folder of files, a recorder in place of the user
// interface, and small JPEG pictures made in code.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/vcl/ImagemRGB.h"
#include "chordsheet/core/InteracaoIdiomas.h"
#include "chordsheet/core/ListaIdiomas.h"

namespace lyrabook_teste {

class PastaIdiomas {
public:
    PastaIdiomas()
        : pasta(std::filesystem::temp_directory_path() /
                ("lyrabook-idiomas-" + std::to_string(std::random_device()())))
    {
        std::filesystem::create_directories(pasta);
    }
    ~PastaIdiomas() { std::filesystem::remove_all(pasta); }
    PastaIdiomas(const PastaIdiomas&) = delete;
    PastaIdiomas& operator=(const PastaIdiomas&) = delete;

    void gravar(const std::string& nome, const std::string& bytes) const
    {
        std::ofstream(pasta / nome, std::ios::binary) << bytes;
    }
    // A language file of the program with that display name.
    void gravarIdioma(const std::string& nomeArquivo, const std::string& nomeIdioma,
                      const std::string& codAplicacao = "Lyrabook") const
    {
        gravar(nomeArquivo, "[EspecificacaoIdioma]\r\nnomeIdioma=" + nomeIdioma +
                                "\r\ncodAplicacao=" + codAplicacao + "\r\n[geral]\r\ntexto=" +
                                nomeIdioma + "\r\n");
    }
    // The folder, ending in '/'.
    std::string getCaminho() const { return pasta.string() + "/"; }

private:
    std::filesystem::path pasta;
};

// Records every message and end request; answers the chooser from a queue (no answer: Cancel).
class InteracaoGravada : public lyrabook::InteracaoIdiomas {
public:
    struct Resposta {
        bool ok;
        int selecao;
    };
    struct Exibicao {
        std::vector<std::string> nomes;
        int selecionado;
    };

    void mostrarMensagem(const std::string& texto, const std::string& titulo) override
    {
        mensagens.push_back({texto, titulo});
    }
    bool mostrarModal(lyrabook::ListaIdiomas& lista) override
    {
        exibicoes.push_back({lista.getNomes(), lista.getIndiceSelecionado()});
        if (respostas.empty())
            return false;
        Resposta resposta = respostas.front();
        respostas.pop_front();
        lista.selecionar(resposta.selecao);
        return resposta.ok;
    }
    void encerrarAplicacao() override { ++pedidosEncerramento; }
    bool isAplicacaoEncerrando() const override { return pedidosEncerramento > 0; }

    std::vector<std::pair<std::string, std::string>> mensagens;
    std::vector<Exibicao> exibicoes;
    std::deque<Resposta> respostas;
    int pedidosEncerramento = 0;
};

// A JPEG picture of one colour.
inline std::string jpegDeCor(int largura, int altura, std::uint8_t r, std::uint8_t g,
                             std::uint8_t b)
{
    lyrabook::ImagemRGB imagem(largura, altura);
    for (std::size_t i = 0; i + 2 < imagem.getBytes().size(); i += 3) {
        imagem.getBytes()[i] = r;
        imagem.getBytes()[i + 1] = g;
        imagem.getBytes()[i + 2] = b;
    }
    return lyrabook::codificarJPEG(imagem);
}

}
