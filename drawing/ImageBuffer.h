#pragma once

#include "platform/gdi/Gdi.h"

#include <vector>

class Image;
class VisualText;

// A composition of pictures and texts scaled into a drawing rectangle. The background picture
// fixes the design size; every position and size of the pictures and texts is in its pixels.
// Scales: horizontal = rectangle width / background width, vertical likewise (0 without a
// background or with a background of no size). A design coordinate c becomes c * scale + 0.5,
// truncated. The buffer holds pointers only: it never deletes what it is given.
class ImageBuffer
{
public:
    ImageBuffer();
    virtual ~ImageBuffer();
    ImageBuffer(const ImageBuffer&) = delete;
    ImageBuffer& operator=(const ImageBuffer&) = delete;

    virtual void SetBackgroundImage(Image* background);
    virtual void SetImages(const std::vector<Image*>& images);
    virtual void AddImage(Image* image);
    virtual void AddText(VisualText* text);
    // Empties both lists and drops the background, deleting nothing.
    virtual void Clear();
    virtual int GetOriginalWidth() const;
    virtual int GetOriginalHeight() const;
    virtual float GetCurrrentScaleHoriz() const;
    virtual float GetCurrrentScaleVert() const;
    virtual int GetCurrentXOffset() const;
    virtual int GetCurrentYOffset() const;
    virtual int GetCurrentWidth() const;
    virtual int GetCurrentHeight() const;
    // Recomposes the picture.
    virtual void Refresh();

    // What the next Refresh composes, for callers that inspect a composition.
    Image* GetBackgroundImage() const;
    const std::vector<Image*>& GetImages() const;
    const std::vector<VisualText*>& GetTexts() const;

protected:
    virtual void UpdateBuffer();

    int ScaleX(int designX) const;
    int ScaleY(int designY) const;

    Image* background_ = nullptr;
    std::vector<Image*> images_;
    std::vector<VisualText*> texts_;
    gdi::RECT rect_;
    float scaleHoriz_ = 0.0f;
    float scaleVert_ = 0.0f;
    int xOffset_ = 0;
    int yOffset_ = 0;
};
