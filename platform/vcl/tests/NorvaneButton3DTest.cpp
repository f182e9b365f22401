// The class library's 3-D button: where its text stands as centring, placing, pictures and
// fonts change; what each state draws; and left clicks in both styles through synthetic mouse
// events, with the click reaching the form; and both states as the button paints them in a
// window on the screen (button3d-released.png, button3d-pressed.png beside the test
// executable, left for a person to look at too).

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/settings.h>

#include "platform/vcl/forms/NorvaneButton3D.h"
#include "platform/wxhooks/testkit/GuiTestKit.h"

namespace {

using lyrabook::FonteTexto;
using lyrabook::TNorvaneButton3D;
using lyrabook::TNorvaneButton3DStyle;
using lyrabook::bsDropWhenPressed;
using lyrabook::bsHoldWhenPressed;

// Registered at static initialisation, so gtest sets the environment up before any test of this
// program runs.
const ::testing::Environment* const gui = ::testing::AddGlobalTestEnvironment(new guitest::GuiEnvironment());

FonteTexto fonte(int altura, const wxColour& cor)
{
    // wxSize(0, altura) asks for a pixel height and lets the font choose the width.
    return {wxFont(wxFontInfo(wxSize(0, altura)).FaceName("Liberation Sans").Bold()), cor};
}

// A raised face (or a sunken one): a vertical gradient with a two-pixel bevel, light at the
// top left when raised and at the bottom right when sunken.
wxBitmap face(wxSize tamanho, const wxColour& claro, const wxColour& escuro, bool afundada)
{
    // Depth 24, as in esperado, so both sides of a comparison are built the same way.
    wxBitmap imagem(tamanho, 24);
    wxMemoryDC dc(imagem);
    // A sunken face swaps the two colours, so it is darker at the top instead of the bottom.
    dc.GradientFillLinear(wxRect(tamanho), afundada ? escuro : claro, afundada ? claro : escuro, wxSOUTH);
    const wxColour luz(afundada ? wxColour(10, 20, 60) : wxColour(170, 200, 240));
    const wxColour sombra(afundada ? wxColour(170, 200, 240) : wxColour(10, 20, 60));
    // Two rings, borda 0 the outer; direita + 1 because DrawLine leaves out its end point, and the
    // bottom line must reach the right column.
    for (int borda = 0; borda < 2; ++borda) {
        const int direita = tamanho.x - 1 - borda, base = tamanho.y - 1 - borda;
        dc.SetPen(wxPen(luz));
        dc.DrawLine(borda, borda, direita, borda);
        dc.DrawLine(borda, borda, borda, base);
        dc.SetPen(wxPen(sombra));
        dc.DrawLine(borda, base, direita + 1, base);
        dc.DrawLine(direita, borda, direita, base);
    }
    // The bitmap is deselected before it is returned, so it can be drawn and converted elsewhere.
    dc.SelectObject(wxNullBitmap);
    return imagem;
}

// The corner pixel (0, 0) gets the light pen: 170, 200, 240 on this raised face and 10, 20, 60 on
// the sunken one, which is what canto tells apart.
wxBitmap solta(wxSize tamanho) { return face(tamanho, wxColour(110, 150, 210), wxColour(40, 70, 140), false); }
wxBitmap pressionada(wxSize tamanho) { return face(tamanho, wxColour(90, 130, 190), wxColour(30, 55, 120), true); }

wxSize medir(const std::string& texto, const wxFont& letra)
{
    // A 1 x 1 bitmap only gives the DC something to measure text with.
    wxBitmap folha(1, 1);
    wxMemoryDC dc(folha);
    dc.SetFont(letra);
    return dc.GetTextExtent(wxString::FromUTF8(texto));
}

// What a state must show: the picture, then the text in the shade font a pixel below and to
// the right when shaded, then the text itself at the point.
wxImage esperado(const wxBitmap& imagem, const std::string& texto, const FonteTexto* sombra,
                 const FonteTexto& letra, wxPoint ponto)
{
    // Builds the frame the button should show, step by step: picture at 0,0, then shade, then
    // text.
    wxBitmap quadro(imagem.GetSize(), 24);
    {
        wxMemoryDC dc(quadro);
        dc.DrawBitmap(imagem, 0, 0);
        // Transparent, so DrawText paints only the glyphs and not a box of background behind them.
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        if (sombra) {
            dc.SetFont(sombra->fonte);
            dc.SetTextForeground(sombra->cor);
            dc.DrawText(wxString::FromUTF8(texto), ponto + wxPoint(1, 1));
        }
        dc.SetFont(letra.fonte);
        dc.SetTextForeground(letra.cor);
        dc.DrawText(wxString::FromUTF8(texto), ponto);
    }
    return quadro.ConvertToImage();
}

// What the button shows now; an invalid picture when it shows none.
wxImage mostrado(const TNorvaneButton3D& botao)
{
    // GetBitmap is the picture the control shows now; it is invalid after the button cleared it
    // without drawing.
    const wxBitmap quadro = botao.GetBitmap();
    return quadro.IsOk() ? quadro.ConvertToImage() : wxImage();
}

bool mesmaImagem(const wxImage& a, const wxImage& b)
{
    // Compares only the RGB bytes, alpha aside; two invalid images never count as equal.
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize()
        && std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

// The corner pixel tells the raised face from the sunken one.
wxColour canto(const wxImage& imagem) { return wxColour(imagem.GetRed(0, 0), imagem.GetGreen(0, 0), imagem.GetBlue(0, 0)); }

class Button3DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        janela = new wxFrame(nullptr, wxID_ANY, "Button3D", wxDefaultPosition, wxSize(320, 160));
        painel = new wxPanel(janela);
        painel->SetBackgroundColour(wxColour(33, 100, 173));
    }
    void TearDown() override
    {
        // The button goes now, with the handlers a test bound to it; the frame goes later.
        delete botao;
        // Destroy only schedules a top-level window's deletion; Flush follows so it can happen
        // before the next test builds its frame.
        janela->Destroy();
        guitest::Flush();
    }

    TNorvaneButton3D* novoBotao()
    {
        // Each case gets a fresh button with the defaults; deleting the null pointer of the first
        // call does nothing.
        delete botao;
        botao = new TNorvaneButton3D(painel, wxID_ANY, wxPoint(20, 20));
        return botao;
    }

    wxFrame* janela = nullptr;
    wxPanel* painel = nullptr;
    TNorvaneButton3D* botao = nullptr;
};

TEST_F(Button3DTest, TextStandsWhereCentringAndPlacingPutIt)
{
    const FonteTexto letra = fonte(16, *wxRED);
    // vazio measures the empty text: where a picture was set before any text, centring was done
    // for "" and stays so.
    const wxSize vazio = medir("", letra.fonte), ok = medir("OK", letra.fonte), longo = medir("Chord sheet", letra.fonte);
    const wxBitmap larga = solta(wxSize(121, 41));
    // Narrower and lower than the long text by odd amounts: its halves truncate toward zero.
    const wxBitmap estreita = solta(wxSize(longo.x - 5, longo.y - 3));
    // Keeps the narrow picture from a zero or negative size.
    ASSERT_GT(longo.x, 5);
    ASSERT_GT(longo.y, 3);

    using Passos = std::function<void(TNorvaneButton3D&)>;
    const struct {
        const char* nome;
        Passos passos;
        wxSize tamanho;
        int x, y;
        bool centradoX, centradoY;
    } casos[] = {
        {"a text centres on a new button's 100 x 27", [&](TNorvaneButton3D& b) { b.SetText("OK"); },
         {100, 27}, (100 - ok.x) / 2, (27 - ok.y) / 2, true, true},
        {"the released picture sizes the button and centres the text on it",
         [&](TNorvaneButton3D& b) {
             // Centred first on the default 100 x 27, then again on 121 x 41 when the picture
             // comes.
             b.SetText("OK");
             b.SetImagemSolta(larga);
         },
         {121, 41}, (121 - ok.x) / 2, (41 - ok.y) / 2, true, true},
        {"placing x switches off the centring of x only",
         [&](TNorvaneButton3D& b) {
             b.SetImagemSolta(larga);
             // Switches off x centring, so the later SetText recentres y only.
             b.SetTextX(7);
             b.SetText("Chord sheet");
         },
         {121, 41}, 7, (41 - longo.y) / 2, false, true},
        {"placing y switches off the centring of y only",
         [&](TNorvaneButton3D& b) {
             b.SetImagemSolta(larga);
             b.SetTextY(-3);
             b.SetText("Chord sheet");
         },
         {121, 41}, (121 - longo.x) / 2, -3, true, false},
        {"centring switched on again moves nothing by itself",
         [&](TNorvaneButton3D& b) {
             b.SetImagemSolta(larga);
             b.SetTextX(7);
             // x stays 7; y is still what the picture centred for the empty text, (41 - vazio.y) /
             // 2.
             b.SetTextCenteredX(true);
         },
         {121, 41}, 7, (41 - vazio.y) / 2, true, true},
        {"centring switched on again takes effect with the next text",
         [&](TNorvaneButton3D& b) {
             b.SetImagemSolta(larga);
             b.SetTextX(7);
             b.SetTextCenteredX(true);
             b.SetText("OK");
         },
         {121, 41}, (121 - ok.x) / 2, (41 - ok.y) / 2, true, true},
        {"with one axis off only the other follows a new text",
         [&](TNorvaneButton3D& b) {
             b.SetImagemSolta(larga);
             // y keeps the picture's centring of the empty text; only x follows "Chord sheet".
             b.SetTextCenteredY(false);
             b.SetText("Chord sheet");
         },
         {121, 41}, (121 - longo.x) / 2, (41 - vazio.y) / 2, true, false},
        {"with centring off neither text nor picture moves it",
         [&](TNorvaneButton3D& b) {
             // Switches both axes off; the text stays at its initial 0, 0.
             b.SetTextCentered(false);
             b.SetText("OK");
             b.SetImagemSolta(larga);
         },
         {121, 41}, 0, 0, false, false},
        {"a text larger than the button starts before it",
         [&](TNorvaneButton3D& b) {
             // The picture is longo.x - 5 wide, so x = -5 / 2 = -2 (toward zero, not -3), and y =
             // -3 / 2 = -1.
             b.SetText("Chord sheet");
             b.SetImagemSolta(estreita);
         },
         estreita.GetSize(), -2, -1, true, true},
        {"a new font does not move the text",
         [&](TNorvaneButton3D& b) {
             b.SetImagemSolta(larga);
             b.SetText("OK");
             // The position stays what the 16-pixel "OK" was centred at, though the text is now 30
             // pixels high.
             b.SetTextFont(fonte(30, *wxRED));
         },
         {121, 41}, (121 - ok.x) / 2, (41 - ok.y) / 2, true, true},
        {"an empty released picture sizes the button to nothing",
         [&](TNorvaneButton3D& b) {
             b.SetImagemSolta(larga);
             // wxNullBitmap is 0 x 0, so centring on it gives minus half of the empty text's
             // extent.
             b.SetImagemSolta(wxNullBitmap);
         },
         {0, 0}, -vazio.x / 2, -vazio.y / 2, true, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TNorvaneButton3D& b = *novoBotao();
        // Set before each case's steps, so the button measures with the same font as the expected
        // values.
        b.SetTextFont(letra);
        caso.passos(b);
        // The size must be the picture's, since DoGetBestSize keeps whatever size the button was
        // given.
        EXPECT_EQ(b.GetSize(), caso.tamanho);
        EXPECT_EQ(b.GetTextX(), caso.x);
        EXPECT_EQ(b.GetTextY(), caso.y);
        EXPECT_EQ(b.GetTextCenteredX(), caso.centradoX);
        EXPECT_EQ(b.GetTextCenteredY(), caso.centradoY);
        EXPECT_EQ(b.GetTextCentered(), caso.centradoX && caso.centradoY);
    }
}

TEST_F(Button3DTest, EachStateDrawsItsPictureAndTheTextWhereItBelongs)
{
    const FonteTexto letra = fonte(18, wxColour(20, 20, 50));
    // Unless told otherwise, the shade is the platform's default font in white.
    const FonteTexto sombraPadrao{wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT), *wxWHITE};
    // Pictures of the same size with different colours, so the two states give different frames.
    const wxBitmap cima = solta(wxSize(121, 41)), baixo = pressionada(wxSize(121, 41));

    using Passos = std::function<void(TNorvaneButton3D&)>;
    const struct {
        const char* nome;
        Passos passos;
        const wxBitmap* imagem;  // null: the button shows no picture
        // How far, in both x and y, the text is drawn beyond GetTextX and GetTextY.
        int afundamento;
        bool sombreado;
        bool pressionado;
    } casos[] = {
        {"released", [](TNorvaneButton3D&) {}, &cima, 0, false, false},
        {"pressed, the text one pixel deeper", [](TNorvaneButton3D& b) { b.SetPressed(true); }, &baixo, 1, false, true},
        {"pressed with depth 4",
         [](TNorvaneButton3D& b) {
             b.SetTextDepth(4);
             b.SetPressed(true);
         },
         &baixo, 4, false, true},
        {"a static text stays where it was",
         [](TNorvaneButton3D& b) {
             b.SetTextDepth(4);
             // A static text is drawn at its place even pressed, so the expected sinking is 0
             // despite depth 4.
             b.SetTextStatic(true);
             b.SetPressed(true);
         },
         &baixo, 0, false, true},
        {"shaded released", [](TNorvaneButton3D& b) { b.SetTextShaded(true); }, &cima, 0, true, false},
        {"shaded pressed",
         [](TNorvaneButton3D& b) {
             b.SetTextShaded(true);
             b.SetPressed(true);
         },
         &baixo, 1, true, true},
        {"the pressed picture, set, shows pressed while the state stays released",
         [&](TNorvaneButton3D& b) { b.SetImagemPressionada(baixo); }, &baixo, 1, false, false},
        {"the released picture, set, shows released while the state stays pressed",
         [&](TNorvaneButton3D& b) {
             // The state is pressed, yet setting the released picture draws it released, with no
             // sinking.
             b.SetPressed(true);
             b.SetImagemSolta(cima);
         },
         &cima, 0, false, true},
        {"pressed without a pressed picture shows nothing",
         [&](TNorvaneButton3D& b) {
             // Clears the pressed picture the common setup gave, so pressing has nothing to draw.
             b.SetImagemPressionada(wxNullBitmap);
             b.SetPressed(true);
         },
         nullptr, 0, false, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TNorvaneButton3D& b = *novoBotao();
        b.SetTextFont(letra);
        // Pressed picture first, released last: the button starts showing released, and the text
        // is then centred on 121 x 41.
        b.SetImagemPressionada(baixo);
        b.SetImagemSolta(cima);
        b.SetText("Print");
        caso.passos(b);
        EXPECT_EQ(b.GetPressed(), caso.pressionado);
        if (!caso.imagem) {
            // With no picture the button shows nothing at all; there is no frame to compare.
            EXPECT_FALSE(b.GetBitmap().IsOk());
            continue;
        }
        // The expected text point: the stored place plus the case's sinking.
        const wxPoint ponto(b.GetTextX() + caso.afundamento, b.GetTextY() + caso.afundamento);
        EXPECT_TRUE(mesmaImagem(mostrado(b), esperado(*caso.imagem, "Print", caso.sombreado ? &sombraPadrao : nullptr,
                                                      letra, ponto)));
    }
}

TEST_F(Button3DTest, LeftClicksWorkItInBothStylesAndReachTheForm)
{
    janela->Show();
    // Waits until the frame is really on screen before any synthetic mouse event is sent.
    ASSERT_TRUE(guitest::RunUntil([&] { return janela->IsShownOnScreen(); }));
    const wxBitmap cima = solta(wxSize(121, 41)), baixo = pressionada(wxSize(121, 41));
    // The corner colour of each face, to tell from the shown picture which state is drawn.
    const wxColour cantoCima = canto(cima.ConvertToImage()), cantoBaixo = canto(baixo.ConvertToImage());
    // The form hears each click and reads the button's state then.
    std::vector<bool> cliques;
    // Bound on the frame: wxEVT_BUTTON is a command event, so it rises from the button through the
    // panel to here.
    janela->Bind(wxEVT_BUTTON, [&](wxCommandEvent& evento) {
        // The state at the moment of the click: a hold-style first click reports true, the second
        // false.
        cliques.push_back(static_cast<TNorvaneButton3D*>(evento.GetEventObject())->GetPressed());
    });

    // fora has a negative x, outside the button whatever its size.
    const wxPoint dentro(30, 20), fora(-4, 60);
    struct Passo {
        wxEventType tipo;
        wxPoint onde;
        bool pressionado;
    };
    const struct {
        const char* nome;
        TNorvaneButton3DStyle estilo;
        bool automatico;
        std::vector<Passo> passos;
        std::vector<bool> cliques;
    } casos[] = {
        {"drop: down while the mouse button is", bsDropWhenPressed, true,
         {{wxEVT_LEFT_DOWN, dentro, true}, {wxEVT_LEFT_UP, dentro, false}}, {false}},
        {"drop: released outside, up without a click", bsDropWhenPressed, true,
         {{wxEVT_LEFT_DOWN, dentro, true}, {wxEVT_LEFT_UP, fora, false}}, {}},
        {"drop: the right button does nothing", bsDropWhenPressed, true,
         {{wxEVT_RIGHT_DOWN, dentro, false}, {wxEVT_RIGHT_UP, dentro, false}}, {}},
        {"hold: down after one click, up at the end of the next", bsHoldWhenPressed, true,
         {{wxEVT_LEFT_DOWN, dentro, true},
          {wxEVT_LEFT_UP, dentro, true},
          {wxEVT_LEFT_DOWN, dentro, true},
          {wxEVT_LEFT_UP, dentro, false}},
         {true, false}},
        {"hold: a double click, as the toolkit sends it, is two clicks", bsHoldWhenPressed, true,
         {{wxEVT_LEFT_DOWN, dentro, true},
          {wxEVT_LEFT_UP, dentro, true},
          {wxEVT_LEFT_DCLICK, dentro, true},
          {wxEVT_LEFT_UP, dentro, false}},
         {true, false}},
        {"hold: the right button does nothing", bsHoldWhenPressed, true,
         {{wxEVT_RIGHT_DOWN, dentro, false}, {wxEVT_RIGHT_UP, dentro, false}}, {}},
        {"drop without automatic pressing: clicks only", bsDropWhenPressed, false,
         {{wxEVT_LEFT_DOWN, dentro, false}, {wxEVT_LEFT_UP, dentro, false}}, {false}},
        {"hold without automatic pressing: clicks only", bsHoldWhenPressed, false,
         {{wxEVT_LEFT_DOWN, dentro, false}, {wxEVT_LEFT_UP, dentro, false}}, {false}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TNorvaneButton3D& b = *novoBotao();
        b.SetImagemPressionada(baixo);
        b.SetImagemSolta(cima);
        b.SetText("OK");
        b.SetButtonStyle(caso.estilo);
        b.SetAutoControlPressing(caso.automatico);
        // The vector is shared by all cases; each case starts with it empty.
        cliques.clear();
        for (std::size_t i = 0; i < caso.passos.size(); ++i) {
            const Passo& passo = caso.passos[i];
            guitest::SendMouse(&b, passo.tipo, passo.onde);
            EXPECT_EQ(b.GetPressed(), passo.pressionado) << "after event " << i;
            // The shown picture must follow the state after every event, not only at the end.
            EXPECT_EQ(canto(mostrado(b)), passo.pressionado ? cantoBaixo : cantoCima) << "after event " << i;
        }
        EXPECT_EQ(cliques, caso.cliques);
    }
}

// What a window paints on the screen, drawn by its paint handlers into a picture of the test's
// own (GTK draws the widget there as it draws it on the screen): the window's pixels, whatever
// other windows of the display stand over it.
wxImage pintura(wxWindow& janela)
{
    GtkWidget* widget = static_cast<GtkWidget*>(janela.GetHandle());
    const int largura = gtk_widget_get_allocated_width(widget), altura = gtk_widget_get_allocated_height(widget);
    // RGB24 keeps each pixel in 32 bits in native byte order, red in bits 16 to 23, green 8 to 15,
    // blue 0 to 7.
    cairo_surface_t* superficie = cairo_image_surface_create(CAIRO_FORMAT_RGB24, largura, altura);
    cairo_t* contexto = cairo_create(superficie);
    // Draws the widget and its children into the test's surface, as it draws them on screen.
    gtk_widget_draw(widget, contexto);
    cairo_destroy(contexto);
    // Flushed before its bytes are read, so every drawing done on it is in the data.
    cairo_surface_flush(superficie);
    wxImage imagem(largura, altura);
    const unsigned char* dados = cairo_image_surface_get_data(superficie);
    // A row can be longer than 4 bytes per pixel, so rows are stepped by the stride.
    const int passo = cairo_image_surface_get_stride(superficie);
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x) {
            std::uint32_t pixel;
            // memcpy reads the 32 bits without casting the byte pointer.
            std::memcpy(&pixel, dados + y * passo + 4 * x, sizeof pixel);
            imagem.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        }
    cairo_surface_destroy(superficie);
    return imagem;
}

// Each state as the button paints it in a window on the screen, with two pictures and a shaded
// text sinking 2 pixels: the state's picture with the text where that state draws it (pressed:
// 2 pixels right of and below the released one's). The window in each state is saved
// (button3d-released.png, button3d-pressed.png beside the test executable) for a person to
// look at.
TEST_F(Button3DTest, EachStateIsPaintedOnTheScreenWithItsPictureAndText)
{
    // The shade is the same font in white, one pixel right and below the text.
    const FonteTexto letra = fonte(22, wxColour(20, 25, 60)), sombra = fonte(22, *wxWHITE);
    const wxBitmap cima = solta(wxSize(180, 56)), baixo = pressionada(wxSize(180, 56));
    TNorvaneButton3D& b = *novoBotao();
    b.SetTextFont(letra);
    b.SetTextShadedFont(sombra);
    b.SetTextShaded(true);
    b.SetTextDepth(2);
    b.SetImagemPressionada(baixo);
    b.SetImagemSolta(cima);
    b.SetText("Imprimir");
    // Read once the button has painted what it shows now.
    int pinturas = 0;
    // Counts the button's paints; Skip lets its own paint handler still run.
    b.Bind(wxEVT_PAINT, [&](wxPaintEvent& evento) {
        ++pinturas;
        evento.Skip();
    });
    janela->Show();
    // Reads nothing until the button has painted at least once.
    ASSERT_TRUE(guitest::RunUntil([&] { return pinturas > 0; }));
    for (bool pressionar : {false, true}) {
        SCOPED_TRACE(pressionar ? "pressed" : "released");
        if (pressionar) {
            const int antes = pinturas;
            // Automatic pressing and the drop style are the defaults, so this left press sinks the
            // button; the wait is for the repaint it causes.
            guitest::SendMouse(&b, wxEVT_LEFT_DOWN, wxPoint(40, 20));
            ASSERT_TRUE(guitest::RunUntil([&] { return pinturas > antes; }));
        }
        // Saved under a relative name, in the working directory of the run.
        pintura(*janela).SaveFile(pressionar ? "button3d-pressed.png" : "button3d-released.png", wxBITMAP_TYPE_PNG);
        const int afundamento = pressionar ? 2 : 0;
        const wxPoint ponto(b.GetTextX() + afundamento, b.GetTextY() + afundamento);
        // Only the button's widget is read here, so the frame around it does not enter the
        // comparison.
        EXPECT_TRUE(mesmaImagem(pintura(b), esperado(pressionar ? baixo : cima, "Imprimir", &sombra, letra, ponto)));
    }
}

}
