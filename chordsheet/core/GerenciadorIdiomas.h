#pragma once
// The chord-sheet program's language files: which of the program folder's ".idm" files belong
// to it ("codAplicacao" exactly "Lyrabook" and a non-empty "nomeIdioma" in the section
// "EspecificacaoIdioma"), which one is loaded, and the texts and pictures of that one. The
// singleton serves as the core's text source (Textos) from its creation on.

#include <memory>
#include <string>
#include <vector>

#include "chordsheet/core/Idioma.h"
#include "platform/vcl/ImagemRGB.h"
#include "chordsheet/core/InteracaoIdiomas.h"
#include "chordsheet/core/ListaIdiomas.h"
#include "chordsheet/core/Textos.h"

namespace lyrabook {

class GerenciadorIdiomas : public FonteTextos {
public:
    // Created on the first call with the running program's folder and the installed
    // interaction; installs itself as the text source. Never destroyed.
    static GerenciadorIdiomas* getInstancia();
    // The interaction the singleton will use (not owned; must live for the process). Install it
    // before the first getInstancia; null puts the default back.
    static void instalarInteracao(InteracaoIdiomas* interacao);
    // The folder (ending in '/') the singleton will scan; empty, the default, is the running
    // program's folder. Set it before the first getInstancia.
    static void instalarPasta(const std::string& pasta);

    // Scans pasta (ending in '/') for language files, in name order. With none accepted, shows
    // the "No language files were found" message and asks the application to end.
    GerenciadorIdiomas(const std::string& pasta, InteracaoIdiomas& interacao);

    // The language of that display name (case-insensitive), else the user's choice; null when
    // nothing was chosen (the application has then been asked to end). A language file that
    // cannot be read raises FileNotFoundException.
    Idioma* selecionarIdioma(const std::string& nomeIdioma);
    bool escolherIdioma();
    // Null for an index outside the lists.
    Idioma* carregarIdioma(int indice);

    std::string getTexto(const std::string& secao, const std::string& chave) const override;
    std::unique_ptr<ImagemRGB> getImagem(const std::string& secao, const std::string& chave);
    Idioma* getIdioma() const { return idiomaAtual.get(); }

    const std::vector<std::string>& getNomesIdiomas() const { return nomesIdiomas; }
    const std::vector<std::string>& getNomesArquivos() const { return nomesArquivos; }
    int getIndiceIdiomaCarregado() const { return indiceCarregado; }

private:
    std::string pasta;
    InteracaoIdiomas& interacao;
    std::unique_ptr<Idioma> idiomaAtual;
    std::vector<std::string> nomesIdiomas;
    std::vector<std::string> nomesArquivos;
    int indiceCarregado = -1;
    ListaIdiomas lista;
};

}
