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

#include <cstddef>
#include <string>

typedef struct _GtkTextBuffer GtkTextBuffer;
typedef struct _GtkTextIter GtkTextIter;
typedef struct _GtkTextTag GtkTextTag;

namespace lyrabook {

class LinhasLongas {
public:
    LinhasLongas(GtkTextBuffer* buffer, std::size_t exibidos);
    ~LinhasLongas();
    LinhasLongas(const LinhasLongas&) = delete;
    LinhasLongas& operator=(const LinhasLongas&) = delete;

    // Puts the text (UTF-8 with LF line ends) in place of the buffer's and hides the rest of
    // each line longer than exibidos characters; how many lines those are.
    std::size_t substituir(const std::string& texto);

private:
    static void aoApagar(GtkTextBuffer*, GtkTextIter* inicio, GtkTextIter* fim, LinhasLongas* linhas);
    static void aposApagar(GtkTextBuffer*, GtkTextIter* local, GtkTextIter* fim, LinhasLongas* linhas);
    static void aposInserir(GtkTextBuffer*, GtkTextIter* local, char* texto, int bytes, LinhasLongas* linhas);
    // Makes the line's first exibidos characters visible (what an edit brought there).
    void mostrarInicio(int linha);

    GtkTextBuffer* buffer;
    GtkTextTag* oculto;
    std::size_t exibidos;
    bool substituindo = false;
};

}
