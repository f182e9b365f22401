#pragma once
// The toolkit for the whole test process, started once; a toolkit assertion fails the test
// instead of opening a box. Needs a display (xvfb-run -a).

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>

#include "platform/wxhooks/testkit/GuiTestKit.h"

namespace lyrabook_teste {

inline bool iniciarWx()
{
    static const bool iniciado = [] {
        guitest::StartToolkit(new wxApp(), "lyrabook-print-wx-tests");
        if (!wxTheApp->CallOnInit())
            return false;
        wxSetAssertHandler([](const wxString& arquivo, int linha, const wxString&, const wxString& condicao,
                              const wxString& mensagem) {
            ADD_FAILURE() << "toolkit assertion at " << arquivo << ":" << linha << ": " << condicao << " "
                          << mensagem;
        });
        return true;
    }();
    return iniciado;
}

}
