#include "launcher/Launcher.h"

#include "language/Lexicant.h"
#include "platform/util/Util.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Process.h"
#include "platform/win/Registry.h"

#include <utility>

namespace {

using win::Registry;
using win::RegistryRoot;

const char kPreferencesKey[] = "Software\\Microsoft\\MediaPlayer\\Preferences";
const char kPlayerKey[] = "SOFTWARE\\Microsoft\\MediaPlayer";
const char kInstallationDirectory[] = "Installation Directory";
const char kVisualisationView[] = "VizView";

} // namespace

Launcher::Launcher()
    : Launcher(&Launcher::NativeEmulationCheck, Util::GetModulePath("Velorin Launcher.exe"))
{
}

Launcher::Launcher(EmulationCheck emulationCheck, std::string languageFolder)
    : m_emulationCheck(std::move(emulationCheck))
    , m_languageFolder(std::move(languageFolder))
{
}

int Launcher::Run()
{
    // A failure here must not keep the player from starting: it then opens as it last did.
    WritePlayerPreferences();
    if (RunsUnderEmulation())
        ShowEmulationMessage();
    else
        StartPlayer();
    return kExitCode;
}

std::string Launcher::PlayerExecutable(const std::string& installationFolder)
{
    const bool endsInSlash = !installationFolder.empty() && installationFolder.back() == '/';
    return installationFolder + (endsInSlash ? "wmplayer" : "/wmplayer");
}

bool Launcher::NativeEmulationCheck(bool* underEmulation)
{
    *underEmulation = false;
    return true;
}

bool Launcher::WritePlayerPreferences()
{
    if (!Registry::CreateKey(RegistryRoot::CurrentUser, kPreferencesKey))
        return false;
    // The player reads these when it starts: Velorin2 as the current visualisation, shown in
    // the visualisation view.
    Registry::SetString(RegistryRoot::CurrentUser, kPreferencesKey, "CurrentEffectType", "Velorin2");
    Registry::SetString(RegistryRoot::CurrentUser, kPreferencesKey, "CurrentDisplayView", kVisualisationView);
    Registry::SetString(RegistryRoot::CurrentUser, kPreferencesKey, "UserDisplayView", kVisualisationView);
    Registry::SetString(RegistryRoot::CurrentUser, kPreferencesKey, "UserWMPDisplayView", kVisualisationView);
    Registry::SetDword(RegistryRoot::CurrentUser, kPreferencesKey, "ShowEffects", 1);
    return true;
}

bool Launcher::RunsUnderEmulation() const
{
    bool underEmulation = false;
    return m_emulationCheck && m_emulationCheck(&underEmulation) && underEmulation;
}

void Launcher::ShowEmulationMessage() const
{
    Lexicant* language = Lexicant::GetInstance();
    if (!language->LoadLanguageFile(m_languageFolder + "Language.idm"))
        win::ShowMessageBox("Language file could not be loaded. Please reinstall Velorin!", "Velorin", win::MB_OK);
    // Without a language file both texts are empty; the box still tells that nothing started.
    win::ShowMessageBox(language->GetText("Velorin", "LauncherMsg"), language->GetText("Velorin", "LauncherMsgTitle"),
                        win::MB_OK);
}

void Launcher::StartPlayer()
{
    // Only read: the player writes its key and folder when it is installed.
    if (!Registry::KeyExists(RegistryRoot::LocalMachine, kPlayerKey))
        return;
    const std::string folder =
        Registry::GetString(RegistryRoot::LocalMachine, kPlayerKey, kInstallationDirectory).value_or("");
    // Without a folder the path would name a "wmplayer" in the root folder: start nothing.
    if (folder.empty())
        return;
    // A failed start shows nothing: the exit code is the same on every path anyway.
    win::StartProgram(PlayerExecutable(folder), {"/Task", "NowPlaying"});
}
