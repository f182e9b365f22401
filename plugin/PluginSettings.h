#pragma once
// The user's choices for the plug-in's view and its on/off switch, kept in the registry of
// the current user under "Software\Norvane\Velorin2", one DWORD value each. Every setter
// stores the value and writes all six values at once; setters do not check ranges (the
// panels only offer valid values). Load takes the registry's values only when all of them
// can be read and lie in range; otherwise nothing changes. The ready flag (set once the
// controller has found its chord database) is never stored.

class PluginSettings
{
public:
    // Registry location and the range of each stored value.
    static const char* const kRegistryKey;  // "Software\Norvane\Velorin2"

    PluginSettings();

    // Every field to its default: ready 0, fret position 1, fret and keyboard labels 0,
    // chord level 2, fretboard selected, plug-in enabled.
    void SetDefaults();

    // Reads "FretPos", "FretLabelType", "KeybLabelType", "ChordLevel", "SelectedInstrument"
    // and "PluginEnabled" (creating the key when it is missing). False, changing nothing, when
    // one of the first five cannot be read or any value is out of range; a missing
    // "PluginEnabled" reads as 0 (switched off).
    bool Load();
    // Writes the six stored values; true when every write succeeded.
    bool Save();

    int IsReady() const { return ready_; }
    int GetFretPos() const { return fretPos_; }
    int GetFretLabelType() const { return fretLabelType_; }
    int GetKeybLabelType() const { return keybLabelType_; }
    int GetChordLevel() const { return chordLevel_; }
    int GetSelectedInstrument() const { return selectedInstrument_; }
    int IsPluginEnabled() const { return pluginEnabled_; }

    // Each stores the value, then Save; the result is Save's.
    bool SetReady(int ready);
    bool SetFretPos(int position);
    bool SetFretLabelType(int labelType);
    bool SetKeybLabelType(int labelType);
    bool SetChordLevel(int level);
    bool SetSelectedInstrument(int instrument);
    bool SetPluginEnabled(int enabled);

private:
    int ready_;
    int fretPos_;
    int fretLabelType_;
    int keybLabelType_;
    int chordLevel_;
    int selectedInstrument_;
    int pluginEnabled_;
};
