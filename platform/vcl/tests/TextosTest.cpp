// Line ends between the sheet (CR LF) and the GTK text control (LF), and the font map.

#include <string>

#include <gtest/gtest.h>

#include "platform/vcl/MapaFontes.h"
#include "platform/vcl/QuebrasLinha.h"

namespace {

using namespace lyrabook;

// Each case is checked three ways: to LF, to CR LF, and through LF then CR LF. The round trip
// shows that converting text that is already LF-only never doubles a CR.
TEST(QuebrasLinhaTest, EveryKindOfLineEndBothWays)
{
    const struct {
        std::string texto;
        std::string lf;
        std::string crLf;
    } casos[] = {
        {"a\r\nb\r\n", "a\nb\n", "a\r\nb\r\n"},
        {"a\nb", "a\nb", "a\r\nb"},
        {"a\rb\r", "a\nb\n", "a\r\nb\r\n"},
        {"\r\n\r\n", "\n\n", "\r\n\r\n"},
        {"a\n\rb", "a\n\nb", "a\r\n\r\nb"}, // LF then CR are two line ends
        {"\xC3\xA9\r\n\xC3\xA0", "\xC3\xA9\n\xC3\xA0", "\xC3\xA9\r\n\xC3\xA0"},
        {"", "", ""},
    };
    // The input is streamed after each check, so a failure shows which case broke.
    for (const auto& caso : casos) {
        EXPECT_EQ(paraQuebrasLf(caso.texto), caso.lf) << caso.texto;
        EXPECT_EQ(paraQuebrasCrLf(caso.texto), caso.crLf) << caso.texto;
        EXPECT_EQ(paraQuebrasCrLf(paraQuebrasLf(caso.texto)), caso.crLf) << "round trip";
    }
}

// Names are matched without regard to case, as the first two checks show. A name with no
// replacement, such as DejaVu Sans, comes back as given.
TEST(MapaFontesTest, MissingFontsMapToLiberation)
{
    EXPECT_EQ(fonteInstalada("Lucida Console"), "Liberation Mono");
    EXPECT_EQ(fonteInstalada("lucida console"), "Liberation Mono");
    EXPECT_EQ(fonteInstalada("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(fonteInstalada("Arial"), "Liberation Sans");
    EXPECT_EQ(fonteInstalada("DejaVu Sans"), "DejaVu Sans");
}

}
