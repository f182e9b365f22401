#pragma once

#include <memory>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "plugin/PanelGeometry.h"
#include "plugin/Selector.h"
#include "plugin/VisualizationView.h"

class GdiImage;
class GdiImageBuffer;
class Image;
class PluginController;

// A control panel above or below the instrument: a background picture chosen by the current
// settings, with the pictures of the buttons that show a current choice drawn over it, scaled
// into the panel's area. Every position is in pixels of the background (922 x 203); the buffer
// scales them to the window. A click fires the first button whose hit box holds it.
class ControlPanel
{
public:
    virtual ~ControlPanel();
    ControlPanel(const ControlPanel&) = delete;
    ControlPanel& operator=(const ControlPanel&) = delete;

    // The panel's size and scales in the window; 0 before it has an area.
    virtual int GetWidth() const;
    virtual int GetHeight() const;
    virtual float GetScaleHoriz() const;
    virtual float GetScaleVert() const;

    // Recomposes the picture for the current settings.
    virtual void Refresh();

    // Copies the composed picture to its area on the target.
    void Draw(gdi::HDC target);
    void SetArea(int left, int top, int right, int bottom, gdi::HDC target);
    // Fires the first button, in index order, whose hit box holds (x, y). The action may
    // destroy this panel: nothing of it is touched afterwards.
    void OnClick(int x, int y);

    const std::vector<std::unique_ptr<Selector>>& GetSelectors() const;
    // The background for the current settings (null for a fret position out of range).
    virtual Image* GetBackground() = 0;

protected:
    ControlPanel();

    // Builds the buttons; the concrete panels call it at the end of their constructors.
    virtual void LoadSelectors() = 0;
    virtual void DrawSelectors();
    // Unselects every button; the panels then select those of the current settings.
    virtual void UpdateSelection();
    // Selects the button at index; an index of no button (a setting out of range) selects none.
    void SelectButton(int index);

    void AddSelector(const panel_geometry::ButtonPlace& place, Selector::Action action);
    void AddSelector(std::unique_ptr<GdiImage> picture, Selector::Action action);

    std::vector<std::unique_ptr<Selector>> buttons_;
    PluginController* controller_;
    ViewRect area_;
    std::unique_ptr<GdiImageBuffer> picture_;
};
