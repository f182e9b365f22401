#pragma once

// What the buttons of the control panels do. Each setting is stored (and saved) through the
// controller's settings, then handed to the view.
namespace PanelActions
{
void SetFretPosition(int position);
void SetChordLevel(int level);
void SetFretLabelType(int labelType);
void SetKeyboardLabelType(int labelType);
void SelectInstrument(int instrument);  // 0 fretboard, 1 keyboard; rebuilds the view
void SwitchOnOrOff();
void PrintChordSheet();
void LaunchEditor(bool videoExport);
}  // namespace PanelActions
