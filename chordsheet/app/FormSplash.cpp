/*
 * Builds the about box on a blue ground, 250 by 250 client pixels, with the language's picture at
 * its top-left corner when there is one; Escape closes it.
 */
#include "chordsheet/app/FormSplash.h"

#include <wx/statbmp.h>

#include "chordsheet/app/Fachada.h"
#include "chordsheet/app/IdsControles.h"
#include "platform/vcl/forms/ImagemWx.h"
#include "platform/wxhooks/CloseOnEscape.h"
#include "platform/wxhooks/WindowOnScreen.h"

namespace lyrabook {

FormSplash::FormSplash(wxWindow* dono)
    : wxDialog(dono, wxID_ANY,
               wxString::FromUTF8(textoIdioma("geral", "tituloAplicacao")),
               wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    SetClientSize(250, 250);
    SetBackgroundColour(wxColour(33, 100, 173));
    // The picture goes out of scope here; the bitmap made from it is what the control keeps.
    if (auto imagem = Fachada::getInstancia()->getImagem("fmEntrada", "imgEntrada"))
        imgEntrada = new wxStaticBitmap(this, ID_IMAGEM_ENTRADA, wxBitmap(paraWxImage(*imagem)),
                                        wxPoint(0, 0));
    win::CentreWhenFramed(*this, wxCENTRE_ON_SCREEN);
    win::CloseOnEscape(*this);
}

}
