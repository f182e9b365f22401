#include "platform/vcl/forms/LinhasLongas.h"

#include <gtk/gtk.h>

namespace lyrabook {

LinhasLongas::LinhasLongas(GtkTextBuffer* buffer, std::size_t exibidos)
    : buffer(buffer), oculto(gtk_text_buffer_create_tag(buffer, nullptr, "invisible", TRUE, nullptr)),
      exibidos(exibidos)
{
    g_signal_connect(buffer, "delete-range", G_CALLBACK(aoApagar), this);
    g_signal_connect_after(buffer, "delete-range", G_CALLBACK(aposApagar), this);
    g_signal_connect_after(buffer, "insert-text", G_CALLBACK(aposInserir), this);
}

LinhasLongas::~LinhasLongas() { g_signal_handlers_disconnect_by_data(buffer, this); }

std::size_t LinhasLongas::substituir(const std::string& texto)
{
    substituindo = true;
    gtk_text_buffer_set_text(buffer, texto.data(), static_cast<gint>(texto.size()));
    substituindo = false;
    std::size_t encurtadas = 0;
    gint linha = 0;
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i <= texto.size(); ++i) {
        if (i == texto.size() || texto[i] == '\n') {
            if (caracteres > exibidos) {
                GtkTextIter inicio, fim;
                gtk_text_buffer_get_iter_at_line_offset(buffer, &inicio, linha, static_cast<gint>(exibidos));
                fim = inicio;
                gtk_text_iter_forward_to_line_end(&fim);
                gtk_text_buffer_apply_tag(buffer, oculto, &inicio, &fim);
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
    GtkTextIter inicio;
    gtk_text_buffer_get_iter_at_offset(linhas->buffer, &inicio,
                                       posicao - static_cast<gint>(g_utf8_strlen(texto, bytes)));
    for (gint linha = gtk_text_iter_get_line(&inicio); linha <= ultima; ++linha)
        linhas->mostrarInicio(linha);
    gtk_text_buffer_get_iter_at_offset(linhas->buffer, local, posicao);
}

void LinhasLongas::mostrarInicio(int linha)
{
    GtkTextIter inicio, fim;
    gtk_text_buffer_get_iter_at_line(buffer, &inicio, linha);
    // Most lines hide nothing: they are left as they are.
    GtkTextIter oculta = inicio;
    if (!gtk_text_iter_has_tag(&oculta, oculto) && !gtk_text_iter_forward_to_tag_toggle(&oculta, oculto))
        return;
    fim = inicio;
    if (static_cast<std::size_t>(gtk_text_iter_get_chars_in_line(&inicio)) > exibidos)
        gtk_text_iter_set_line_offset(&fim, static_cast<gint>(exibidos));
    else
        gtk_text_iter_forward_to_line_end(&fim);
    if (gtk_text_iter_compare(&oculta, &fim) < 0)
        gtk_text_buffer_remove_tag(buffer, oculto, &oculta, &fim);
}

}
