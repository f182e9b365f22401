#pragma once

#include <string>

// The plug-in's registration script: the class key of the in-process server under
// HKEY_CLASSES_ROOT and the visualisation key under the media player's effects, written when the
// module is registered and removed when it is unregistered. The keys above them (CLSID and the
// player's Objects\Effects path) belong to everybody and are never removed.
class Velorin2Registration
{
public:
    Velorin2Registration() = delete;

    static constexpr const char* kClassId = "{C8C43901-73CA-4F91-B400-6F1D3B780F11}";
    static constexpr const char* kTypeLibraryId = "{91BDB49F-8017-442E-93BA-15C4D507EABC}";
    static constexpr const char* kClassKey = "CLSID\\{C8C43901-73CA-4F91-B400-6F1D3B780F11}";
    static constexpr const char* kEffectKey = "SOFTWARE\\Microsoft\\MediaPlayer\\Objects\\Effects\\Velorin2";
    // The window message the media player listens to for plug-ins coming and going.
    static constexpr const char* kAddRemoveMessage = "WMPlayer_PluginAddRemove";

    // Writes every key and value of the script, the module's full path as its server.
    // False when a write failed (what was written stays, as with the original registrar).
    static bool Register(const std::string& modulePath);
    // Removes the two keys of the script with their subkeys. True when nothing is left of them.
    static bool Unregister();
};
