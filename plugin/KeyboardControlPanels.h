#pragma once

#include <memory>

#include "plugin/ControlPanel.h"

// The panels shown with the keyboard: one background while the plug-in is on, one while off.
class KeyboardControlPanel : public ControlPanel
{
public:
    ~KeyboardControlPanel() override;
    Image* GetBackground() override;

protected:
    KeyboardControlPanel(const char* on, const char* off);

private:
    std::unique_ptr<GdiImage> backgrounds_[2];
};

// Above the keyboard: on/off, print, editor, video export and the switch to the fretboard.
// No button shows a choice, so none is ever selected.
class KeyboardSuperiorControlPanel : public KeyboardControlPanel
{
public:
    KeyboardSuperiorControlPanel();

protected:
    void LoadSelectors() override;
};

// Below the keyboard: the three label kinds of the pressed keys.
class KeyboardInferiorControlPanel : public KeyboardControlPanel
{
public:
    KeyboardInferiorControlPanel();

protected:
    void LoadSelectors() override;
    void UpdateSelection() override;
};
