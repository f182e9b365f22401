/*
 * Stores the editor's folder, with '/' added when it lacks one, as a per-user registry string, and
 * reports a write that fails in an error box.
 */
#include "editor/app/InstallPath.h"

#include "editor/app/EditorText.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Registry.h"

namespace editor {

bool StoreInstallPath(const std::string& folder)
{
    // Example: "C:/Velorin" is stored as "C:/Velorin/".
    const std::string value = !folder.empty() && folder.back() == '/' ? folder : folder + "/";
    if (win::Registry::SetString(win::RegistryRoot::CurrentUser, "Software\\Norvane\\Velorin Editor", "Install Path",
                                 value)) {
        return true;
    }
    ShowMessage(GetText("RegException", "ErrorCreateKey"), win::MB_OK | win::MB_ICONERROR);
    return false;
}

} // namespace editor
