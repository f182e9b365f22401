#include "editor/app/Startup.h"

#include "editor/app/BoxLog.h"
#include "editor/app/CommandLine.h"
#include "editor/app/EditorFrame.h"
#include "editor/app/EditorText.h"
#include "editor/app/InstallPath.h"
#include "editor/app/VelorinEditorApp.h"
#include "editor/core/FileNames.h"
#include "language/Lexicant.h"
#include "platform/win/MessageBox.h"

#include <wx/app.h>
#include <wx/log.h>

#include <filesystem>
#include <system_error>

namespace editor {

namespace {

// Whatever is at the path, a file of any kind: a pipe, a folder or a device named as the
// document is refused by its open, which says so, rather than dropped without a word.
bool SomethingAt(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

} // namespace

bool RunStartup(const std::vector<std::string>& arguments, const std::string& programFolder)
{
    VelorinEditorApp* app = VelorinEditorApp::GetInstance();
    app->SetProgramFolder(programFolder);
    const std::string folder = app->GetProgramFolder();
    if (!Lexicant::GetInstance()->LoadLanguageFile(folder + "Language.idm")) {
        // No language file, so no text to take this message from.
        win::ShowMessageBox("Language file could not be loaded", "Velorin Editor", win::MB_OK | win::MB_ICONERROR);
    }
    // The toolkit's own boxes (the document framework's prompts and warnings) carry the
    // application's caption, as the editor's do.
    if (wxTheApp && !Caption().empty()) wxTheApp->SetAppDisplayName(Caption());
    delete wxLog::SetActiveTarget(new BoxLog);
    const StartRequest request = ParseCommandLine(arguments, &SomethingAt);
    app->SetFileToOpen(FileNameText(request.documentPath));
    const bool ok = app->Init();
    // The framework's warnings of the open (a file of another kind) are boxes of start-up as
    // well: shown now, not once the loop is idle with start-up over, where a logout would wait
    // on them.
    wxLog::FlushActive();
    StoreInstallPath(folder);
    if (wxTheApp && app->GetFrame()) wxTheApp->SetTopWindow(app->GetFrame());
    // A logout during start-up's boxes ends the editor rather than start a wizard.
    if (request.videoExport && !app->EndingAsked()) app->RunVideoExport();
    app->StartupOver();
    return ok;
}

} // namespace editor
