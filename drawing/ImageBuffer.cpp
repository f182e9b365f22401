/*
 * Holds the background, pictures and texts of a composition by pointer and derives the scales from
 * design pixels to the drawing rectangle. The setters only record pointers. Nothing is composed
 * until Refresh calls the virtual UpdateBuffer; subclasses extend it and draw after the base has
 * set the scales.
 */
#include "drawing/ImageBuffer.h"

#include "drawing/Image.h"

ImageBuffer::ImageBuffer() = default;

ImageBuffer::~ImageBuffer() = default;

void ImageBuffer::SetBackgroundImage(Image* background)
{
    background_ = background;
}

void ImageBuffer::SetImages(const std::vector<Image*>& images)
{
    images_ = images;
}

void ImageBuffer::AddImage(Image* image)
{
    // Null entries are dropped here, but SetImages copies its list as given, nulls included.
    if (image != nullptr)
        images_.push_back(image);
}

void ImageBuffer::AddText(VisualText* text)
{
    if (text != nullptr)
        texts_.push_back(text);
}

void ImageBuffer::Clear()
{
    images_.clear();
    texts_.clear();
    background_ = nullptr;
}

int ImageBuffer::GetOriginalWidth() const
{
    return background_ == nullptr ? 0 : background_->GetWidth();
}

int ImageBuffer::GetOriginalHeight() const
{
    return background_ == nullptr ? 0 : background_->GetHeight();
}

float ImageBuffer::GetCurrrentScaleHoriz() const
{
    return scaleHoriz_;
}

float ImageBuffer::GetCurrrentScaleVert() const
{
    return scaleVert_;
}

int ImageBuffer::GetCurrentXOffset() const
{
    return xOffset_;
}

int ImageBuffer::GetCurrentYOffset() const
{
    return yOffset_;
}

int ImageBuffer::GetCurrentWidth() const
{
    // The current size is the background size put through the same rounding: 922 at scale 0.5
    // gives 461.
    return ScaleX(GetOriginalWidth());
}

int ImageBuffer::GetCurrentHeight() const
{
    return ScaleY(GetOriginalHeight());
}

void ImageBuffer::Refresh()
{
    UpdateBuffer();
}

void ImageBuffer::UpdateBuffer()
{
    // Reset first, so without a background, or with one of size 0, the scales stay 0 and every
    // scaled coordinate becomes 0.
    scaleHoriz_ = 0.0f;
    scaleVert_ = 0.0f;
    xOffset_ = 0;
    yOffset_ = 0;
    if (background_ == nullptr)
        return;
    xOffset_ = rect_.left;
    yOffset_ = rect_.top;
    const int width = background_->GetWidth();
    const int height = background_->GetHeight();
    if (width == 0 || height == 0)
        return;
    // A 922 x 167 background in a 461 x 334 rectangle gives scales 0.5 and 2.0.
    scaleHoriz_ = static_cast<float>(static_cast<double>(rect_.right - rect_.left) / width);
    scaleVert_ = static_cast<float>(static_cast<double>(rect_.bottom - rect_.top) / height);
}

int ImageBuffer::ScaleX(int designX) const
{
    // Adds 0.5, then truncates: 15 at scale 0.5 gives 7.5 + 0.5 = 8.
    return static_cast<int>(designX * scaleHoriz_ + 0.5);
}

int ImageBuffer::ScaleY(int designY) const
{
    return static_cast<int>(designY * scaleVert_ + 0.5);
}

Image* ImageBuffer::GetBackgroundImage() const
{
    return background_;
}

const std::vector<Image*>& ImageBuffer::GetImages() const
{
    return images_;
}

const std::vector<VisualText*>& ImageBuffer::GetTexts() const
{
    return texts_;
}
