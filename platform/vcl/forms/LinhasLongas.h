#pragma once
// Lines of a GTK text buffer too long for its view to lay out in good time are shown by their
// start. GTK shapes and lays out a line whole each time it draws it: a line of megabytes, or a
// letter under thousands of combining accents, kept a program busy from seconds to minutes.
//
// What lies past the first `exibidos` characters of such a line carries an invisible tag, and
// only that: the characters stay in the buffer, come out with its text, go with a selection that
// spans them, and the caret passes over them. While the text is edited every line goes on
// showing its start: a line split before its hidden rest (Enter at its visible end), or one
// whose visible start was deleted, shows the start of what was hidden. The hidden rest alone is
// never deleted (Delete at a shortened line's visible end does nothing): nobody sees what would go.
// Text typed into a line is shown however long the line grows; an insertion longer than
// `exibidos` characters (a paste) is shown as a new text is, and the owner is told. Copy and
// Cut put the hidden rest on the clipboard too (the toolkit's own give other programs only the
// visible text).

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

typedef struct _GtkTextBuffer GtkTextBuffer;
typedef struct _GtkTextIter GtkTextIter;
typedef struct _GtkTextTag GtkTextTag;
typedef struct _GtkTextView GtkTextView;

namespace lyrabook {

class LinhasLongas {
public:
    // Of the view's buffer as it is now (the owner's freezing swaps in another for a while).
    LinhasLongas(GtkTextView* vista, std::size_t exibidos);
    ~LinhasLongas();
    LinhasLongas(const LinhasLongas&) = delete;
    LinhasLongas& operator=(const LinhasLongas&) = delete;

    // Puts the text (UTF-8 with LF line ends) in place of the buffer's and hides the rest of
    // each line longer than exibidos characters; how many lines those are.
    std::size_t substituir(const std::string& texto);
    // Called when an insertion has left lines shown by their start.
    void aoEncurtarInserindo(std::function<void()> aviso) { this->aviso = std::move(aviso); }

private:
    static void aoApagar(GtkTextBuffer*, GtkTextIter* inicio, GtkTextIter* fim, LinhasLongas* linhas);
    static void aposApagar(GtkTextBuffer*, GtkTextIter* local, GtkTextIter* fim, LinhasLongas* linhas);
    static void aposInserir(GtkTextBuffer*, GtkTextIter* local, char* texto, int bytes, LinhasLongas* linhas);
    static void aoCopiar(GtkTextView*, LinhasLongas* linhas);
    static void aoRecortar(GtkTextView*, LinhasLongas* linhas);
    // Puts the selection on the clipboard when it holds hidden text; false when it does not.
    bool copiarComOculto();
    // Makes the line's first exibidos characters visible (what an edit brought there).
    void mostrarInicio(int linha);
    // Hides what lies past the line's first exibidos characters.
    void ocultarResto(int linha);
    // Of the line, without its line end.
    std::size_t caracteres(int linha) const;
    // Where the first hidden character between inicio and fim is; false when there is none.
    bool primeiroOculto(const GtkTextIter& inicio, const GtkTextIter& fim, GtkTextIter& oculta) const;

    GtkTextView* vista;
    GtkTextBuffer* buffer;
    GtkTextTag* oculto;
    std::size_t exibidos;
    bool substituindo = false;
    std::function<void()> aviso;
};

}
