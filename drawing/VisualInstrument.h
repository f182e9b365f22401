#pragma once

#include "platform/gdi/Gdi.h"

#include <memory>

class GdiImageBuffer;
class Image;

namespace harmokit {
class ChordClass;
class ChordPosition;
}  // namespace harmokit

// An instrument that shows one chord at a time as a picture, composed off screen in an image
// buffer scaled to the drawing rectangle. The picture is recomposed only when the shown
// position, the drawing area or (through NotifyEvent) a setting changes; DrawInstrument is a
// single block copy, cheap enough for every frame.
class VisualInstrument
{
public:
    VisualInstrument();
    virtual ~VisualInstrument();
    VisualInstrument(const VisualInstrument&) = delete;
    VisualInstrument& operator=(const VisualInstrument&) = delete;

    // Shows the chord (null: nothing). The same position as the one shown costs no redraw.
    virtual void ShowChord(const harmokit::ChordClass* chord);
    virtual void SetDrawingParameters(gdi::RECT rect, gdi::HDC target);
    virtual void DrawInstrument(gdi::HDC target);
    // Redraws after a change of settings.
    virtual void NotifyEvent();
    // Shows nothing (the bare instrument).
    virtual void Clear();
    virtual int GetCurrentWidth() const;
    virtual int GetCurrentHeight() const;

    // The position shown (null when none) and the buffer, for callers that inspect or save
    // the picture.
    const harmokit::ChordPosition* GetShownPosition() const;
    GdiImageBuffer* GetBuffer() const;

protected:
    virtual void UpdateInternalBuffer();
    virtual void LoadGraphicObjects() = 0;
    virtual void LoadCoordinates() = 0;
    virtual void DrawCurrentChord() = 0;
    // The position to show for a chord, a new object owned by the caller, or null.
    virtual harmokit::ChordPosition* GetChordPosition(const harmokit::ChordClass* chord) = 0;

    gdi::RECT rect_;
    std::unique_ptr<GdiImageBuffer> buffer_;
    std::unique_ptr<harmokit::ChordPosition> shownPosition_;
    Image* background_ = nullptr;  // owned by the derived class
};
