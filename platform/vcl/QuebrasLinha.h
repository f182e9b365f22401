#pragma once
// Line ends between the sheet's texts and files (CR LF) and the GTK text control (LF only).

#include <string>

namespace lyrabook {

// CR LF and lone CR become LF.
std::string paraQuebrasLf(const std::string& texto);
// Every line end (LF, CR LF or lone CR) becomes CR LF.
std::string paraQuebrasCrLf(const std::string& texto);

}
