/*
 * Base of the drawn instruments: it holds the shown position and the off-screen buffer, and every
 * change goes through UpdateInternalBuffer. That method clears the buffer, sets the derived
 * class's background, lets DrawCurrentChord add pictures and texts, and then refreshes.
 */
#include "drawing/VisualInstrument.h"

#include "chords/core/ChordClass.h"
#include "drawing/GdiImageBuffer.h"
#include "drawing/Image.h"

VisualInstrument::VisualInstrument() : buffer_(std::make_unique<GdiImageBuffer>()) {}

VisualInstrument::~VisualInstrument() = default;

void VisualInstrument::ShowChord(const harmokit::ChordClass* chord)
{
    // GetChordPosition hands over a new object; the unique_ptr frees it when it is equal to the
    // shown one and thrown away.
    std::unique_ptr<harmokit::ChordPosition> position(GetChordPosition(chord));
    // Called on every frame: an unchanged position must cost nothing.
    if (position == nullptr && shownPosition_ == nullptr)
        return;
    if (position != nullptr && shownPosition_ != nullptr && shownPosition_->Equals(*position))
        return;
    // A null position replaces a shown one as well, which recomposes the bare instrument.
    shownPosition_ = std::move(position);
    UpdateInternalBuffer();
}

void VisualInstrument::SetDrawingParameters(gdi::RECT rect, gdi::HDC target)
{
    rect_ = rect;
    if (!buffer_)
        return;
    buffer_->SetDrawingAreaParameters(rect, target);
    UpdateInternalBuffer();
}

void VisualInstrument::DrawInstrument(gdi::HDC target)
{
    if (buffer_)
        buffer_->CopyToHDC(target);
}

void VisualInstrument::NotifyEvent()
{
    UpdateInternalBuffer();
}

void VisualInstrument::Clear()
{
    // Clearing when nothing is shown costs no recomposition.
    if (!shownPosition_)
        return;
    shownPosition_.reset();
    UpdateInternalBuffer();
}

int VisualInstrument::GetCurrentWidth() const
{
    return buffer_ ? buffer_->GetCurrentWidth() : 0;
}

int VisualInstrument::GetCurrentHeight() const
{
    return buffer_ ? buffer_->GetCurrentHeight() : 0;
}

const harmokit::ChordPosition* VisualInstrument::GetShownPosition() const
{
    return shownPosition_.get();
}

GdiImageBuffer* VisualInstrument::GetBuffer() const
{
    return buffer_.get();
}

void VisualInstrument::UpdateInternalBuffer()
{
    if (!buffer_)
        return;
    buffer_->Clear();
    // The background must be set before DrawCurrentChord, which only adds pictures and texts over
    // it.
    buffer_->SetBackgroundImage(background_);
    DrawCurrentChord();
    buffer_->Refresh();
}
