// The real open and save dialogs, answered through the toolkit's modal hook before they show:
// the title the window manager gets (the program sets none, and they came out with an empty
// title bar).

#include <string>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/translation.h>

#include "platform/vcl/forms/DialogoArquivo.h"
#include "platform/wxhooks/testkit/GuiTestKit.h"

namespace {

using lyrabook::PedidoDialogoArquivo;

const ::testing::Environment* const gui = ::testing::AddGlobalTestEnvironment(new guitest::GuiEnvironment());

TEST(DialogoArquivoJanelaTest, OpenAndSaveDialogsHaveTheToolkitsStandardTitles)
{
    const struct {
        PedidoDialogoArquivo::Tipo tipo;
        wxString titulo;
    } casos[] = {
        {PedidoDialogoArquivo::Abrir, _("Open File")},
        {PedidoDialogoArquivo::Salvar, _("Save As")},
    };
    for (const auto& caso : casos) {
        guitest::ModalAnswers respostas;
        std::string titulo;
        respostas.Add([&](wxDialog& dialogo) {
            const gchar* texto = gtk_window_get_title(GTK_WINDOW(dialogo.GetHandle()));
            titulo = texto ? texto : "";
            return static_cast<int>(wxID_CANCEL);
        });
        const auto escolhido =
            lyrabook::mostrarDialogoArquivo(nullptr, {caso.tipo, "Text files (*.txt)|*.TXT|"});
        EXPECT_EQ(titulo, caso.titulo.utf8_str().data());
        EXPECT_FALSE(escolhido.has_value());
    }
}

}
