#pragma once

#include <memory>

#include "plugin/ControlPanel.h"

// The panels shown with the fretboard. Their four backgrounds differ by the fretboard's
// position (the neck's direction) and by whether the plug-in is switched on.
class FretboardControlPanel : public ControlPanel
{
public:
    ~FretboardControlPanel() override;
    // Positions 1 and 3: the first picture when on, the third when off; positions 0 and 2:
    // the second when on, the fourth when off; any other position: none.
    Image* GetBackground() override;

protected:
    FretboardControlPanel(const char* first, const char* second, const char* third, const char* fourth);

private:
    std::unique_ptr<GdiImage> backgrounds_[4];
};

// Above the fretboard: on/off, the four fret positions, print, editor, video export, the three
// chord levels and the switch to the keyboard.
class FretboardSuperiorControlPanel : public FretboardControlPanel
{
public:
    FretboardSuperiorControlPanel();

protected:
    void LoadSelectors() override;
    void UpdateSelection() override;
};

// Below the fretboard: the three label kinds (fingers, notes, intervals).
class FretboardInferiorControlPanel : public FretboardControlPanel
{
public:
    FretboardInferiorControlPanel();

protected:
    void LoadSelectors() override;
    void UpdateSelection() override;
};
