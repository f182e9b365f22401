#pragma once
// The toolkit for the whole test process, started once; a toolkit assertion fails the test
// instead of opening a box. Needs a display (xvfb-run -a).

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>

namespace lyrabook_teste {

inline bool iniciarWx()
{
    static const bool iniciado = [] {
        static int argc = 1;
        static char nome[] = "lyrabook-print-wx-tests";
        static char* argv[] = {nome, nullptr};
        wxApp::SetInstance(new wxApp());
        if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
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
