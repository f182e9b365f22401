// The sheet's text area under a display: a line too long to lay out in good time is shown by
// its start, and the whole of it stays in the text however the line is edited.

#include <algorithm>
#include <string>

#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <wx/frame.h>

#include "platform/vcl/forms/AreaTexto.h"
#include "platform/wxhooks/testkit/GuiTestKit.h"

namespace {

using lyrabook::AreaTexto;

const ::testing::Environment* const gui = ::testing::AddGlobalTestEnvironment(new guitest::GuiEnvironment());

const std::size_t Exibidos = AreaTexto::CaracteresExibidos;

std::string acordes(std::size_t caracteres)
{
    std::string linha;
    while (linha.size() < caracteres)
        linha += "C   G/B   Am7   F7M   ";
    return linha.substr(0, caracteres);
}

// "la" under that many combining acute accents.
std::string acentos(std::size_t quantos)
{
    std::string linha = "la";
    for (std::size_t i = 0; i < quantos; ++i)
        linha += "\xCC\x81";
    return linha;
}

class AreaTextoTest : public ::testing::Test {
protected:
    AreaTextoTest() : janela(new wxFrame(nullptr, wxID_ANY, "area", wxDefaultPosition, wxSize(600, 300)))
    {
        area = new AreaTexto(janela, wxID_ANY, "Lucida Console", 10);
        janela->Show();
        guitest::Flush();
    }
    ~AreaTextoTest() override
    {
        janela->Destroy();
        guitest::Flush();
    }

    GtkTextView* vista() const { return GTK_TEXT_VIEW(gtk_bin_get_child(GTK_BIN(area->GetHandle()))); }
    GtkTextBuffer* buffer() const { return gtk_text_view_get_buffer(vista()); }

    // Whether the toolkit draws the character at that line and column.
    bool mostrado(int linha, int coluna) const
    {
        GtkTextIter iter;
        gtk_text_buffer_get_iter_at_line_offset(buffer(), &iter, linha, coluna);
        GtkTextAttributes* atributos = gtk_text_view_get_default_attributes(vista());
        gtk_text_iter_get_attributes(&iter, atributos);
        const bool visivel = !atributos->invisible;
        gtk_text_attributes_unref(atributos);
        return visivel;
    }

    void caretEm(int linha, int coluna)
    {
        GtkTextIter iter;
        gtk_text_buffer_get_iter_at_line_offset(buffer(), &iter, linha, coluna);
        gtk_text_buffer_place_cursor(buffer(), &iter);
    }

    void selecionar(int linha, int coluna, int ateLinha, int ateColuna)
    {
        GtkTextIter inicio, fim;
        gtk_text_buffer_get_iter_at_line_offset(buffer(), &inicio, linha, coluna);
        gtk_text_buffer_get_iter_at_line_offset(buffer(), &fim, ateLinha, ateColuna);
        gtk_text_buffer_select_range(buffer(), &inicio, &fim);
    }

    int colunaDoCaret() const
    {
        GtkTextIter iter;
        gtk_text_buffer_get_iter_at_mark(buffer(), &iter, gtk_text_buffer_get_insert(buffer()));
        return gtk_text_iter_get_line_offset(&iter);
    }

    // A key as the user presses it, through the view's key bindings.
    void tecla(guint tecla) { gtk_bindings_activate(G_OBJECT(vista()), tecla, GdkModifierType(0)); }
    // Text typed at the caret, as the view inserts it (Enter types a line feed).
    void digitar(const char* texto) { gtk_text_buffer_insert_interactive_at_cursor(buffer(), texto, -1, TRUE); }

    // The width the view lays its widest line out in.
    double larguraDoTexto() const
    {
        return gtk_adjustment_get_upper(gtk_scrollable_get_hadjustment(GTK_SCROLLABLE(vista())));
    }

    wxFrame* janela;
    AreaTexto* area;
};

TEST_F(AreaTextoTest, ALineLongerThanTheViewLaysOutIsShownByItsStartAndKeptWhole)
{
    const struct {
        const char* caso;
        std::string linha;
        std::size_t caracteres; // of the line
    } casos[] = {
        {"short", acordes(100), 100},
        {"as long as is shown", acordes(Exibidos), Exibidos},
        {"a character longer", acordes(Exibidos + 1), Exibidos + 1},
        {"a chord line of 100,000", acordes(100000), 100000},
        {"a letter under 20,000 accents", acentos(20000), 20002},
    };
    for (const auto& caso : casos) {
        const std::string texto = "Intro\r\n" + caso.linha + "\r\nla la\r\n";
        ASSERT_TRUE(area->setTexto(texto)) << caso.caso;
        const bool encurtada = caso.caracteres > Exibidos;
        EXPECT_EQ(area->getLinhasEncurtadas(), encurtada ? 1u : 0u) << caso.caso;
        EXPECT_TRUE(area->getTexto() == texto) << caso.caso << ": the whole text comes back";
        EXPECT_TRUE(mostrado(1, static_cast<int>(std::min(caso.caracteres, Exibidos)) - 1)) << caso.caso;
        if (encurtada) {
            EXPECT_FALSE(mostrado(1, static_cast<int>(Exibidos))) << caso.caso;
            EXPECT_FALSE(mostrado(1, static_cast<int>(caso.caracteres) - 1)) << caso.caso;
        }
        EXPECT_TRUE(mostrado(2, 0)) << caso.caso;
        guitest::Flush(); // a user does something between two texts: the view lays this one out
    }

    // What the view lays out of the long chord line is as wide as its start, not as the line.
    const std::string inicio = acordes(Exibidos);
    area->setTexto("Intro\r\n" + inicio);
    ASSERT_TRUE(guitest::RunUntil([&] { return larguraDoTexto() > area->GetTextExtent(inicio.substr(0, 1000)).x; }));
    const double larguraDoInicio = larguraDoTexto();
    area->setTexto("Intro\r\n" + acordes(100000));
    guitest::Flush(); // until the view's idle layout has nothing left to do
    EXPECT_LE(larguraDoTexto(), larguraDoInicio + 1);
}

// The hidden rest of a line goes only with what the user sees go: Delete at the visible end does
// nothing, text typed there is shown, a line split there shows the start of what was hidden, and
// a selection across it takes it along.
TEST_F(AreaTextoTest, EditingAShortenedLineKeepsItsRest)
{
    const std::string longa = acordes(Exibidos + 1000);
    area->setTexto("Intro\r\n" + longa + "\r\nla la");
    caretEm(1, 10);
    tecla(GDK_KEY_End);
    EXPECT_EQ(colunaDoCaret(), static_cast<int>(Exibidos)) << "the end of what is shown";

    tecla(GDK_KEY_Delete);
    EXPECT_TRUE(area->getTexto() == "Intro\r\n" + longa + "\r\nla la") << "nothing unseen deleted";

    digitar("Z");
    EXPECT_TRUE(mostrado(1, static_cast<int>(Exibidos)));
    digitar("\n");
    const std::string esperado =
        "Intro\r\n" + longa.substr(0, Exibidos) + "Z\r\n" + longa.substr(Exibidos) + "\r\nla la";
    EXPECT_TRUE(area->getTexto() == esperado);
    EXPECT_TRUE(mostrado(2, 0)) << "the rest, now a line of its own, shows its start";
    EXPECT_TRUE(mostrado(2, 999));

    // Backspace at the start of that line joins it again, every character of it in view.
    tecla(GDK_KEY_BackSpace);
    EXPECT_TRUE(area->getTexto() == "Intro\r\n" + longa.substr(0, Exibidos) + "Z" + longa.substr(Exibidos) + "\r\nla la");
    EXPECT_TRUE(mostrado(1, static_cast<int>(Exibidos) + 500));
}

TEST_F(AreaTextoTest, DeletingAroundAShortenedLine)
{
    const std::string longa = acordes(Exibidos + 1000);
    const std::string texto = "Intro\r\n" + longa + "\r\nla la";
    // Its visible start deleted, the line shows what followed it.
    area->setTexto(texto);
    selecionar(1, 0, 1, 100);
    EXPECT_TRUE(gtk_text_buffer_delete_selection(buffer(), TRUE, TRUE));
    EXPECT_TRUE(area->getTexto() == "Intro\r\n" + longa.substr(100) + "\r\nla la");
    EXPECT_TRUE(mostrado(1, static_cast<int>(Exibidos) - 1));
    EXPECT_FALSE(mostrado(1, static_cast<int>(Exibidos)));

    // A selection from inside what is shown to the next line takes the hidden rest with it.
    area->setTexto(texto);
    selecionar(1, 10, 2, 3);
    EXPECT_TRUE(gtk_text_buffer_delete_selection(buffer(), TRUE, TRUE));
    EXPECT_TRUE(area->getTexto() == "Intro\r\n" + longa.substr(0, 10) + "la");

    area->setTexto(texto);
    area->SelectAll();
    EXPECT_TRUE(gtk_text_buffer_delete_selection(buffer(), TRUE, TRUE));
    EXPECT_EQ(area->getTexto(), "");
}

// Typing into a line shows what is typed however long the line grows; a paste of a long line
// is shown by its start, as an opened sheet is, and the owner is told once the paste is over.
TEST_F(AreaTextoTest, APastedLongLineIsShownByItsStartAndTypingNever)
{
    int avisos = 0;
    area->aoEncurtarColando([&] { ++avisos; });
    area->setTexto("Intro\r\n" + acordes(Exibidos));
    caretEm(1, static_cast<int>(Exibidos));
    for (int i = 0; i < 10; ++i)
        digitar("x");
    EXPECT_TRUE(mostrado(1, static_cast<int>(Exibidos) + 9));

    caretEm(0, 5);
    const std::string colada = acordes(10000);
    digitar((" " + colada + "\nla").c_str());
    EXPECT_TRUE(area->getTexto() == "Intro " + colada + "\r\nla\r\n" + acordes(Exibidos) + "xxxxxxxxxx");
    EXPECT_TRUE(mostrado(0, static_cast<int>(Exibidos) - 1));
    EXPECT_FALSE(mostrado(0, static_cast<int>(Exibidos)));
    EXPECT_TRUE(mostrado(1, 1));
    EXPECT_TRUE(mostrado(2, static_cast<int>(Exibidos) + 9)) << "a line it did not touch stays as it was";
    EXPECT_EQ(avisos, 0) << "not from inside the insertion";
    guitest::Flush();
    EXPECT_EQ(avisos, 1);
}

// Copy and Cut give other programs the whole of a shortened line, not only what is shown.
TEST_F(AreaTextoTest, CopyAndCutTakeTheHiddenRestAlong)
{
    const std::string longa = acordes(Exibidos + 1000);
    area->setTexto("Intro\r\n" + longa + "\r\nla la");
    GtkClipboard* clipboard = gtk_widget_get_clipboard(GTK_WIDGET(vista()), GDK_SELECTION_CLIPBOARD);
    auto copiado = [&] {
        gchar* texto = gtk_clipboard_wait_for_text(clipboard);
        const std::string resultado = texto != nullptr ? texto : "";
        g_free(texto);
        return resultado;
    };

    area->SelectAll();
    area->Copy();
    EXPECT_TRUE(copiado() == "Intro\n" + longa + "\nla la");

    selecionar(1, 100, 2, 2);
    area->Cut();
    EXPECT_TRUE(copiado() == longa.substr(100) + "\nla");
    EXPECT_TRUE(area->getTexto() == "Intro\r\n" + longa.substr(0, 100) + " la");

    // A selection of shown text only is copied by the toolkit as ever.
    selecionar(0, 0, 0, 5);
    area->Copy();
    EXPECT_EQ(copiado(), "Intro");
}

}
