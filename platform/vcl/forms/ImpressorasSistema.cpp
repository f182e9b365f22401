/*
 * Asks the C library for the paper of the user's LC_PAPER locale, and falls back on the A4
 * defaults of PapelPadrao.
 */
#include "platform/vcl/forms/ImpressorasSistema.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>

namespace lyrabook {

PapelPadrao papelPadraoSistema()
{
    PapelPadrao papel;
    locale_t local = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(0));
    if (local == static_cast<locale_t>(0))
        return papel;
    // glibc hands these two numbers (millimetres) back in the pointer itself.
    const auto largura = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, local)));
    const auto altura = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, local)));
    freelocale(local);
    // A locale that cannot be built, or one that gives a zero size, leaves the A4 default.
    if (largura > 0 && altura > 0)
        papel = PapelPadrao{largura, altura};
    return papel;
}

}
