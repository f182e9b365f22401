#pragma once
// Velorin Launcher's one run: it sets the media player's preferences of the current user so
// that the player opens in its visualisation view with Velorin2 as the visualisation, then
// starts the player on its now-playing task. A launcher running under 32-bit emulation on a
// 64-bit system cannot bring the player and the plug-in together, so there it only tells the
// user so, in a message box from the language file.
//
// Registry, message boxes and program starts go through platform/win, whose seams tests use
// (NORVANE_REGISTRY_DIR, MessageBoxRecorder, ProcessStartRecorder); the emulation question and
// the language file's folder are given to the constructor.

#include <functional>
#include <string>

class Launcher {
public:
    // Shaped like the operating system's emulation query: false when the question cannot be
    // asked, else true with *underEmulation set. An empty check stands for a system that has
    // no such query; both count as "not under emulation".
    using EmulationCheck = std::function<bool(bool* underEmulation)>;

    // The exit code of every run, whatever happened.
    static constexpr int kExitCode = 1;

    // The launcher as the program runs it: the native emulation check and the launcher's own
    // folder for the language file.
    Launcher();
    // languageFolder ends in '/'; "Language.idm" is read from it.
    Launcher(EmulationCheck emulationCheck, std::string languageFolder);

    // Writes the preferences, then either starts the player or shows the 64-bit message.
    // Returns kExitCode.
    int Run();

    // The player's program in its installation folder, joined with exactly one '/'.
    static std::string PlayerExecutable(const std::string& installationFolder);

    // What the native check answers: the launcher is built for the machine it runs on, so it
    // never runs under emulation.
    static bool NativeEmulationCheck(bool* underEmulation);

private:
    // False when the preferences key could not be opened (then nothing was written).
    static bool WritePlayerPreferences();
    bool RunsUnderEmulation() const;
    void ShowEmulationMessage() const;
    // Starts nothing when the player's key or its "Installation Directory" is missing or empty.
    static void StartPlayer();

    EmulationCheck m_emulationCheck;
    std::string m_languageFolder;
};
