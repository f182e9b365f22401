/*
 * Keeps the six stored settings in one table that fixes their registry names, their order and
 * their upper bounds. Load reads the whole table before changing anything, and Save writes the
 * whole table after each setter, so the registry receives all six values together.
 */
#include "plugin/PluginSettings.h"

#include <cstdint>
#include <optional>

#include "platform/win/Registry.h"

const char* const PluginSettings::kRegistryKey = "Software\\Norvane\\Velorin2";

namespace {

// The stored values in reading and writing order, with their largest valid value.
struct StoredValue
{
    const char* name;
    std::uint32_t maximum;
};

// Load and Save index this table by position, so its order must match the fields in Load's
// assignments and in Save's array.
constexpr StoredValue kStoredValues[] = {
    {"FretPos", 3},         {"FretLabelType", 2},      {"KeybLabelType", 2},
    {"ChordLevel", 2},      {"SelectedInstrument", 1}, {"PluginEnabled", 1},
};
constexpr int kStoredCount = sizeof(kStoredValues) / sizeof(kStoredValues[0]);
// Relies on "PluginEnabled" being the last entry.
constexpr int kPluginEnabledIndex = kStoredCount - 1;

std::optional<std::uint32_t> ReadValue(const char* name)
{
    // As a read that opens the key for reading, creating it when it is missing.
    if (!win::Registry::CreateKey(win::RegistryRoot::CurrentUser, PluginSettings::kRegistryKey))
        return std::nullopt;
    return win::Registry::GetDword(win::RegistryRoot::CurrentUser, PluginSettings::kRegistryKey, name);
}

} // namespace

PluginSettings::PluginSettings()
{
    SetDefaults();
}

void PluginSettings::SetDefaults()
{
    ready_ = 0;
    fretPos_ = 1;
    fretLabelType_ = 0;
    keybLabelType_ = 0;
    chordLevel_ = 2;
    selectedInstrument_ = 0;
    pluginEnabled_ = 1;
}

bool PluginSettings::Load()
{
    // Zeroed, so a value that was not read stays 0.
    std::uint32_t values[kStoredCount] = {};
    bool allRead = true;
    for (int i = 0; i < kStoredCount; ++i)
    {
        std::optional<std::uint32_t> value = ReadValue(kStoredValues[i].name);
        if (value)
            values[i] = *value;
        else if (i != kPluginEnabledIndex)
            allRead = false;
        // A missing "PluginEnabled" stays 0: the plug-in then starts switched off.
    }
    // Reading everything first and checking every range before any assignment is what keeps a
    // failed Load from changing a single field.
    if (!allRead)
        return false;

    // Example: a stored "ChordLevel" of 3 exceeds its maximum of 2, so Load returns false and all
    // fields keep the values they already hold.
    for (int i = 0; i < kStoredCount; ++i)
        if (values[i] > kStoredValues[i].maximum)
            return false;

    fretPos_ = static_cast<int>(values[0]);
    fretLabelType_ = static_cast<int>(values[1]);
    keybLabelType_ = static_cast<int>(values[2]);
    chordLevel_ = static_cast<int>(values[3]);
    selectedInstrument_ = static_cast<int>(values[4]);
    pluginEnabled_ = values[5] != 0 ? 1 : 0;
    return true;
}

bool PluginSettings::Save()
{
    // Same order as kStoredValues; ready_ has no entry and is never written.
    const int values[kStoredCount] = {fretPos_,    fretLabelType_,      keybLabelType_,
                                      chordLevel_, selectedInstrument_, pluginEnabled_};
    bool allWritten = true;
    for (int i = 0; i < kStoredCount; ++i)
    {
        // Every value is written even after a failure, as separate writes would be.
        if (!win::Registry::SetDword(win::RegistryRoot::CurrentUser, kRegistryKey, kStoredValues[i].name,
                                     static_cast<std::uint32_t>(values[i])))
            allWritten = false;
    }
    return allWritten;
}

bool PluginSettings::SetReady(int ready)
{
    ready_ = ready;
    return Save();
}

// No range check here: storing 4 as the fret position writes 4, and every later Load then fails on
// it (maximum 3) and keeps the values already held.
bool PluginSettings::SetFretPos(int position)
{
    fretPos_ = position;
    return Save();
}

bool PluginSettings::SetFretLabelType(int labelType)
{
    fretLabelType_ = labelType;
    return Save();
}

bool PluginSettings::SetKeybLabelType(int labelType)
{
    keybLabelType_ = labelType;
    return Save();
}

bool PluginSettings::SetChordLevel(int level)
{
    chordLevel_ = level;
    return Save();
}

bool PluginSettings::SetSelectedInstrument(int instrument)
{
    selectedInstrument_ = instrument;
    return Save();
}

bool PluginSettings::SetPluginEnabled(int enabled)
{
    pluginEnabled_ = enabled;
    return Save();
}
