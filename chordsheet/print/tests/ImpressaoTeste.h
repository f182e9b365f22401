#pragma once
// What the print tests share: the language the engine reads, the shipped chord base, a preview
// form and a print dialog that record instead of showing anything.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/vcl/Avisos.h"
#include "chordsheet/core/GerenciadorInstrumentos.h"
#include "chordsheet/core/Textos.h"
#include "chordsheet/core/Utilitarios.h"
#include "chordsheet/print/GerenciadorImpressao.h"
#include "chordsheet/tests/LinguaTeste.h"

namespace lyrabook_teste {

// Names the shipped chord base of that file name, as the language does.
inline void usarBase(lyrabook::TabelaTextos& textos, const std::string& arquivo)
{
    textos.definir("parametros", "nomeArquivoBaseAcordes",
                   std::filesystem::relative(std::string(VELORIN_BIN_DIR) + "/" + arquivo,
                                             lyrabook::getCaminhoModulo("Lyrabook.exe"))
                       .string());
}

// The shipped base of Brazilian chord names, as the Brazilian language names it.
inline void usarBaseBrasileira(lyrabook::TabelaTextos& textos) { usarBase(textos, "BaseAcordesViolao-pt_BR.dat"); }

inline lyrabook::TabelaTextos linguaImpressao()
{
    lyrabook::TabelaTextos textos = linguaInglesa();
    textos.definir("geral", "tituloAplicacao", "Lyrabook");
    textos.definir("parametros", "urlNorvane", "www.norvane.com");
    textos.definir("fmImpressao", "erroImpressora", "The chord sheet could not be printed.");
    usarBase(textos, "BaseAcordesViolao.dat");
    return textos;
}

// The preview form: keeps what the engine hands it.
struct VisualizacaoGravada : lyrabook::DestinoVisualizacao {
    void desenharPaginaVisualizacao(const lyrabook::ImagemPagina& pagina, int quantidade, int largura, int altura,
                                    double fator) override
    {
        imagem = pagina;
        quantidadePaginas = quantidade;
        larguraPagina = largura;
        alturaPagina = altura;
        fatorZoom = fator;
        ++vezes;
    }
    lyrabook::ImagemPagina imagem;
    int quantidadePaginas = 0, larguraPagina = 0, alturaPagina = 0, vezes = 0;
    double fatorZoom = 0;
};

// The print dialog: confirmed with the printer given, or cancelled (null).
struct DialogoGravado : lyrabook::DialogoImpressao {
    explicit DialogoGravado(lyrabook::Impressora* escolhida) : impressora(escolhida) {}
    lyrabook::Impressora* executar() override
    {
        ++vezes;
        return impressora;
    }
    lyrabook::Impressora* impressora;
    int vezes = 0;
};

inline lyrabook::GerenciadorImpressao& impressao() { return *lyrabook::GerenciadorImpressao::getInstancia(); }

inline const lyrabook::InstrumentoCordas& violao()
{
    return *lyrabook::GerenciadorInstrumentos::getInstancia()->getInstrumentoAtual();
}

// The chord list of the sheet's chords for the diagram instrument.
inline lyrabook::ColecaoPtr<lyrabook::Acorde> acordes(const std::vector<std::string>& nomes, bool teclado)
{
    impressao().limparAcordes();
    for (const std::string& nome : nomes)
        impressao().adicionarAcorde(nome);
    impressao().setInstrumentoDiagrama(teclado);
    return impressao().getAcordes();
}

}
