/*
 * Finds the chord-sheet program and the help page through folders named in per-user registry
 * values, then starts them. Every print failure ends in the same not-found message and a false
 * return.
 */
#include "editor/core/EditorHandOffs.h"

#include <cstdio>

#include <wx/string.h>

#include "language/Lexicant.h"
#include "platform/persistence/LyrabookExporter.h"
#include "platform/util/Util.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Process.h"
#include "platform/win/Registry.h"

namespace {

const char* const kLyrabookKey = "SOFTWARE\\Norvane\\Lyrabook";
const char* const kVelorinKey = "SOFTWARE\\Norvane\\Velorin 2";
const char* const kHelpPage = "velorineditor.html";

// The file in the folder a registry value names; empty without the value.
std::string InFolderOf(const char* key, const char* value, const std::string& file) {
    std::string folder = win::Registry::GetString(win::RegistryRoot::CurrentUser, key, value).value_or("");
    if (folder.empty()) return std::string();
    // A separator is added only when one is missing: "C:/L" and "x" give "C:/L/x", and "C:/L/"
    // gives the same.
    if (folder.back() != '/') folder += '/';
    return folder + file;
}

bool SayLyrabookNotFound() {
    Lexicant* texts = Lexicant::GetInstance();
    win::ShowMessageBox(texts->GetText("ErrorCode", "LyrabookNotFound"), texts->GetText("VelorinEditor", "Title"),
                        win::MB_OK);
    // Returns false so that a caller can show the message and report the failure in a single
    // return.
    return false;
}

} // namespace

std::string EditorHandOffs::ProgramPath() {
    return InFolderOf(kLyrabookKey, "Install Path", Util::LinuxModuleName("Lyrabook.exe"));
}

bool EditorHandOffs::Print() {
    const std::string program = ProgramPath();
    if (program.empty()) return SayLyrabookNotFound();
    const std::string file = Util::NextTempFileName();
    if (file.empty()) return SayLyrabookNotFound();
    LyrabookExporter exporter;
    // If writing the file or starting the program fails, the file is removed here because no
    // program will own it. Once the program has started, the file is left to it.
    if (!exporter.BuildPrintTempFile(wxString::FromUTF8(file.c_str())) || !win::StartProgram(program, {file})) {
        std::remove(file.c_str());
        return SayLyrabookNotFound();
    }
    return true;
}

std::string EditorHandOffs::HelpPagePath() {
    return InFolderOf(kVelorinKey, "Help Path", kHelpPage);
}

std::unique_ptr<win::RunningProgram> EditorHandOffs::OpenHelp() {
    const std::string page = HelpPagePath();
    // A missing page gives null at once instead of starting an opener that could only fail.
    if (page.empty() || !Util::FileExists(page)) return nullptr;
    return win::OpenDocumentWatched(page);
}
