#pragma once
// A spin button drawn as a vertical pair of arrow buttons, an up arrow above a down arrow, for
// the spin edits of the class library. The toolkit's own spin button draws "-" and "+" side
// by side, which reads backwards for a spin whose up button counts down (the print preview's
// pages). The upper button, and the Up key, send wxEVT_SPIN_UP; the lower button, and the Down
// key, wxEVT_SPIN_DOWN; a disabled pair is drawn grey and sends nothing, and so is an arrow
// disabled on its own (a spin at the end of its range).

#include <wx/control.h>

class wxDC;

namespace lyrabook {

class SetasVerticais : public wxControl {
public:
    SetasVerticais(wxWindow* dono, wxWindowID id);

    bool Enable(bool habilitar = true) override;
    // Each arrow on its own, within an enabled pair.
    void habilitarSetas(bool cima, bool baixo);
    // Draws both buttons on dc at the control's size (what painting shows).
    void desenhar(wxDC& dc) const;

protected:
    wxSize DoGetBestSize() const override;

private:
    enum class Botao { Nenhum, Cima, Baixo };

    Botao botaoEm(const wxPoint& ponto) const;
    bool isHabilitado(Botao botao) const;
    void enviar(Botao botao);

    Botao pressionado = Botao::Nenhum;
    bool cimaHabilitada = true;
    bool baixoHabilitada = true;
};

}
