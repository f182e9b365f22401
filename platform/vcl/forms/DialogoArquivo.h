#pragma once
// The open and save dialogs. Filters are written as the class library wrote them,
// "description|pattern|description|pattern|", and match without regard to letter case (on GTK
// a pattern "*.TXT" would otherwise hide every "song.txt"). The program sets no title: each
// dialog has the toolkit's standard one, "Open File" or "Save As", translated by the toolkit
// where it can be. Every dialog goes through a hook so that tests choose a file without a
// window.

#include <functional>
#include <optional>
#include <string>

class wxWindow;

namespace lyrabook {

struct PedidoDialogoArquivo {
    enum Tipo { Abrir, Salvar } tipo;
    std::string filtro;
};

// The chosen path; nothing when the dialog was cancelled.
using GanchoDialogoArquivo = std::function<std::optional<std::string>(const PedidoDialogoArquivo&)>;

std::optional<std::string> mostrarDialogoArquivo(wxWindow* dono, const PedidoDialogoArquivo& pedido);
// Installs the hook (an empty one restores the real dialogs) and returns the previous one.
GanchoDialogoArquivo instalarGanchoDialogoArquivo(GanchoDialogoArquivo gancho);

// The filter as a wx wildcard whose patterns ignore letter case: "*.TXT" -> "*.[tT][xX][tT]".
// A trailing '|' is dropped; a pattern list "a;b" keeps its parts.
std::string curingaSemCaixa(const std::string& filtro);

}
