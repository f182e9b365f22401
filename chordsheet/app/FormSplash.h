#pragma once
// The about box: the language's picture ("fmEntrada"/"imgEntrada") on a blue ground, 250 x 250,
// captioned with the program's title. Without the picture the box stays empty.

#include <wx/dialog.h>

class wxStaticBitmap;

namespace lyrabook {

class FormSplash : public wxDialog {
public:
    explicit FormSplash(wxWindow* dono);

    // The picture shown; null when the language has none.
    wxStaticBitmap* getImagem() const { return imgEntrada; }

private:
    wxStaticBitmap* imgEntrada = nullptr;
};

}
