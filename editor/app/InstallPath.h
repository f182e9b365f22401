#pragma once
// The registry value by which the plug-in finds the editor: "Install Path" under
// HKEY_CURRENT_USER "Software\Norvane\Velorin Editor", the editor's folder ending in '/'.
// Rewritten at every start, so it names the folder of the editor that ran last.

#include <string>

namespace editor {

// Writes folder (made to end in '/'); when the key cannot be written, shows
// ("RegException", "ErrorCreateKey") and returns false.
bool StoreInstallPath(const std::string& folder);

} // namespace editor
