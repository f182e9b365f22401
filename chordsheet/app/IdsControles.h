#pragma once
// Ids of the chord-sheet program's menu items and controls, in one place.

#include <wx/defs.h>

namespace lyrabook {

enum IdControle {
    ID_MENU_NOVO = wxID_HIGHEST + 1,
    ID_MENU_ABRIR,
    ID_MENU_SALVAR,
    ID_MENU_SALVAR_COMO,
    ID_MENU_IMPRIMIR,
    ID_MENU_VISUALIZAR,
    ID_MENU_FECHAR,
    ID_MENU_COPIAR,
    ID_MENU_COLAR,
    ID_MENU_RECORTAR,
    ID_MENU_SELECIONAR_TUDO,
    ID_MENU_TRANSPOR_ACIMA,
    ID_MENU_TRANSPOR_ABAIXO,
    ID_MENU_INDICE,
    ID_MENU_SOBRE,
    ID_MEMO_TEXTO_CIFRA,
    ID_LISTA_IDIOMAS,
    ID_IMAGEM_ENTRADA,
};

}
