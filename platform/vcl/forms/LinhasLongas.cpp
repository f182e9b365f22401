/*
 * Hides the rest of over-long lines in a GTK text buffer with an invisible tag, and keeps them
 * that way while the text changes. substituir loads a whole text and tags it in one pass, while
 * the substituindo flag keeps the buffer's handlers idle. After that, the delete and insert
 * handlers re-tag only the lines an edit touched, and copy and cut put the hidden text on the
 * clipboard.
 */
#include "platform/vcl/forms/LinhasLongas.h"

#include <gtk/gtk.h>

namespace lyrabook {

LinhasLongas::LinhasLongas(GtkTextView* vista, std::size_t exibidos)
    : vista(vista), buffer(gtk_text_view_get_buffer(vista)),
      oculto(gtk_text_buffer_create_tag(buffer, nullptr, "invisible", TRUE, nullptr)), exibidos(exibidos)
{
    g_signal_connect(buffer, "delete-range", G_CALLBACK(aoApagar), this);
    g_signal_connect_after(buffer, "delete-range", G_CALLBACK(aposApagar), this);
    g_signal_connect_after(buffer, "insert-text", G_CALLBACK(aposInserir), this);
    g_signal_connect(vista, "copy-clipboard", G_CALLBACK(aoCopiar), this);
    g_signal_connect(vista, "cut-clipboard", G_CALLBACK(aoRecortar), this);
}

LinhasLongas::~LinhasLongas()
{
    g_signal_handlers_disconnect_by_data(buffer, this);
    g_signal_handlers_disconnect_by_data(vista, this);
}

std::size_t LinhasLongas::substituir(const std::string& texto)
{
    // The flag keeps the handlers off set_text, whose removal of the old text and insertion of the
    // new would otherwise re-tag lines first.
    substituindo = true;
    gtk_text_buffer_set_text(buffer, texto.data(), static_cast<gint>(texto.size()));
    substituindo = false;
    std::size_t encurtadas = 0;
    gint linha = 0;
    std::size_t caracteres = 0;
    // Runs to i == size so that a last line without an LF is checked too; characters are counted,
    // not bytes, because ocultarResto places its cut by character.
    for (std::size_t i = 0; i <= texto.size(); ++i) {
        if (i == texto.size() || texto[i] == '\n') {
            if (caracteres > exibidos) {
                ocultarResto(linha);
                ++encurtadas;
            }
            ++linha;
            caracteres = 0;
        } else if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80) {
            ++caracteres; // no continuation byte: a character begins
        }
    }
    return encurtadas;
}

void LinhasLongas::aoApagar(GtkTextBuffer* buffer, GtkTextIter* inicio, GtkTextIter* fim, LinhasLongas* linhas)
{
    // The deletion is stopped only when it starts in hidden text and that hidden run reaches its
    // end, so that it would remove hidden characters alone; a deletion that reaches visible text
    // goes ahead.
    if (linhas->substituindo || !gtk_text_iter_has_tag(inicio, linhas->oculto))
        return;
    GtkTextIter visivel = *inicio;
    gtk_text_iter_forward_to_tag_toggle(&visivel, linhas->oculto);
    if (gtk_text_iter_compare(&visivel, fim) >= 0)
        g_signal_stop_emission_by_name(buffer, "delete-range");
}

void LinhasLongas::aposApagar(GtkTextBuffer*, GtkTextIter* local, GtkTextIter* fim, LinhasLongas* linhas)
{
    if (linhas->substituindo)
        return;
    // Both iterators stay valid for the handlers after this one, though the tags change.
    const gint posicao = gtk_text_iter_get_offset(local);
    // After the deletion the two parts of the line are joined; the joined line's start is made
    // visible again, and local is rebuilt at the saved offset for later handlers.
    linhas->mostrarInicio(gtk_text_iter_get_line(local));
    gtk_text_buffer_get_iter_at_offset(linhas->buffer, local, posicao);
    *fim = *local;
}

void LinhasLongas::aposInserir(GtkTextBuffer*, GtkTextIter* local, char* texto, int bytes, LinhasLongas* linhas)
{
    if (linhas->substituindo)
        return;
    const gint posicao = gtk_text_iter_get_offset(local); // the end of the inserted text
    const gint ultima = gtk_text_iter_get_line(local);
    const glong inseridos = g_utf8_strlen(texto, bytes);
    const bool colagem = static_cast<std::size_t>(inseridos) > linhas->exibidos;
    GtkTextIter inicio;
    // The insertion ends at local, so it starts its character count back: 3 characters ending at
    // offset 10 started at offset 7.
    gtk_text_buffer_get_iter_at_offset(linhas->buffer, &inicio, posicao - static_cast<gint>(inseridos));
    bool encurtou = false;
    // Each line the insertion spans shows its start again, as after Enter before a hidden rest;
    // only a paste then hides rests.
    for (gint linha = gtk_text_iter_get_line(&inicio); linha <= ultima; ++linha) {
        linhas->mostrarInicio(linha);
        if (colagem && linhas->caracteres(linha) > linhas->exibidos) {
            linhas->ocultarResto(linha);
            encurtou = true;
        }
    }
    gtk_text_buffer_get_iter_at_offset(linhas->buffer, local, posicao);
    if (encurtou && linhas->aviso)
        linhas->aviso();
}

void LinhasLongas::aoCopiar(GtkTextView*, LinhasLongas* linhas)
{
    if (linhas->copiarComOculto())
        g_signal_stop_emission_by_name(linhas->vista, "copy-clipboard");
}

void LinhasLongas::aoRecortar(GtkTextView*, LinhasLongas* linhas)
{
    if (!linhas->copiarComOculto())
        return;
    g_signal_stop_emission_by_name(linhas->vista, "cut-clipboard");
    // The selection is deleted as an interactive edit, so the view's editable setting decides
    // whether it goes.
    gtk_text_buffer_delete_selection(linhas->buffer, TRUE, gtk_text_view_get_editable(linhas->vista));
}

bool LinhasLongas::copiarComOculto()
{
    GtkTextIter inicio, fim;
    if (!gtk_text_buffer_get_selection_bounds(buffer, &inicio, &fim))
        return false;
    GtkTextIter oculta;
    if (!primeiroOculto(inicio, fim, oculta))
        return false; // the toolkit's own copy holds all of it
    gchar* texto = gtk_text_buffer_get_text(buffer, &inicio, &fim, TRUE);
    gtk_clipboard_set_text(gtk_widget_get_clipboard(GTK_WIDGET(vista), GDK_SELECTION_CLIPBOARD), texto, -1);
    g_free(texto);
    return true;
}

std::size_t LinhasLongas::caracteres(int linha) const
{
    GtkTextIter inicio, fim;
    gtk_text_buffer_get_iter_at_line(buffer, &inicio, linha);
    fim = inicio;
    // An empty line already stands at its end, and moving forward from there would reach the next
    // line's end.
    if (!gtk_text_iter_ends_line(&fim))
        gtk_text_iter_forward_to_line_end(&fim);
    return static_cast<std::size_t>(gtk_text_iter_get_offset(&fim) - gtk_text_iter_get_offset(&inicio));
}

void LinhasLongas::ocultarResto(int linha)
{
    GtkTextIter inicio, fim;
    // With exibidos 4096, a 5000-character line hides characters 4096 to 4999, up to its line end.
    gtk_text_buffer_get_iter_at_line_offset(buffer, &inicio, linha, static_cast<gint>(exibidos));
    fim = inicio;
    gtk_text_iter_forward_to_line_end(&fim);
    gtk_text_buffer_apply_tag(buffer, oculto, &inicio, &fim);
}

void LinhasLongas::mostrarInicio(int linha)
{
    GtkTextIter inicio, fim;
    gtk_text_buffer_get_iter_at_line(buffer, &inicio, linha);
    fim = inicio;
    if (caracteres(linha) > exibidos)
        gtk_text_iter_set_line_offset(&fim, static_cast<gint>(exibidos));
    else
        gtk_text_iter_forward_to_line_end(&fim);
    GtkTextIter oculta;
    if (primeiroOculto(inicio, fim, oculta)) // most lines hide nothing, and are left as they are
        gtk_text_buffer_remove_tag(buffer, oculto, &oculta, &fim);
}

bool LinhasLongas::primeiroOculto(const GtkTextIter& inicio, const GtkTextIter& fim, GtkTextIter& oculta) const
{
    oculta = inicio;
    // An iterator inside a tagged run already stands on hidden text; otherwise the next toggle is
    // where hidden text starts, and no toggle means nothing hidden follows.
    if (!gtk_text_iter_has_tag(&oculta, oculto) && !gtk_text_iter_forward_to_tag_toggle(&oculta, oculto))
        return false;
    return gtk_text_iter_compare(&oculta, &fim) < 0;
}

}
