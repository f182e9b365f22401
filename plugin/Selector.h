#pragma once

#include <functional>
#include <memory>

#include "plugin/VisualizationView.h"

class ImageBuffer;
class GdiImage;

// One button of a control panel. Its picture, placed in pixels of the panel's background,
// makes its hit box; the picture is drawn only while the button is selected (a current
// choice), otherwise the button is part of the background picture and the picture only
// serves to hit-test.
class Selector
{
public:
    using Action = std::function<void()>;

    // buffer: the panel's picture buffer, not owned. The selector owns picture and action.
    Selector(ImageBuffer* buffer, std::unique_ptr<GdiImage> picture, Action action);
    virtual ~Selector();
    Selector(const Selector&) = delete;
    Selector& operator=(const Selector&) = delete;

    void SetSelected(bool selected);
    bool IsSelected() const;
    // Adds the picture to the buffer (drawn at the next refresh).
    void AddToBuffer();
    // The picture's place in window pixels through the buffer's current scales and offsets;
    // all zero without a buffer.
    ViewRect GetHitBox() const;
    // Strictly inside the hit box: a click on its edge misses.
    bool Contains(int x, int y) const;
    // Runs the action. The action may destroy this selector and its panel: nothing of
    // either is touched after it returns.
    void Fire();

private:
    ImageBuffer* buffer_;
    std::unique_ptr<GdiImage> picture_;
    bool selected_ = false;
    Action action_;
};
