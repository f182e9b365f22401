// velorin-editor: the chord editor. Usage: velorin-editor [/videoexport] [DOCUMENT]
// (the plug-in starts it so, with the song's chord document).

#include "editor/app/Startup.h"
#include "editor/app/VelorinEditorApp.h"
#include "platform/wxhooks/WxHooks.h"

#include <wx/app.h>
#include <wx/image.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace {

std::vector<std::string> g_arguments;

std::string ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("./") : self.parent_path().string() + "/";
}

class VelorinEditor final : public wxApp {
public:
    bool OnInit() override
    {
        // Our own command line was taken before the toolkit started: wx sees none of it.
        m_hooks = std::make_unique<win::WxHooks>();
        wxInitAllImageHandlers();
        return editor::RunStartup(g_arguments, ProgramFolder());
    }
    int OnExit() override
    {
        VelorinEditorApp::GetInstance()->Shutdown();
        m_hooks.reset();
        wxApp::OnExit();
        return 0;
    }

private:
    std::unique_ptr<win::WxHooks> m_hooks;
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(VelorinEditor);

int main(int argc, char** argv)
{
    g_arguments.assign(argv + 1, argv + argc);
    int toolkitArgc = 1;  // the toolkit sees only the program name
    return wxEntry(toolkitArgc, argv);
}
