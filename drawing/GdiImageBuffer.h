#pragma once

#include "drawing/ImageBuffer.h"
#include "platform/gdi/Gdi.h"

class GdiImage;

// An ImageBuffer composed off screen in a memory device context the size of the drawing
// rectangle; CopyToHDC shows it with one block copy at the rectangle's top-left. Pictures are
// stretched with halftone filtering; transparent ones leave out their colour key. Texts are
// bold, antialiased and centred. The picture is cleared to black before each composition.
// Only GdiImage pictures are drawn.
class GdiImageBuffer : public ImageBuffer
{
public:
    GdiImageBuffer();
    GdiImageBuffer(const gdi::RECT& rect, gdi::HDC target);
    ~GdiImageBuffer() override;

    // Recreates the off-screen picture for a new rectangle or target, then redraws.
    void SetDrawingAreaParameters(const gdi::RECT& rect, gdi::HDC target);
    // Copies the composition to the rectangle on the target; nothing before the first
    // SetDrawingAreaParameters.
    void CopyToHDC(gdi::HDC target);

    // The context the composition is drawn in (null before SetDrawingAreaParameters), for
    // callers that read its pixels or save it as a picture file.
    gdi::HDC GetPictureDC() const;

protected:
    void UpdateBuffer() override;

private:
    void RenderImage(Image* image);
    void RenderText(VisualText* text);

    gdi::UniqueDC referenceDc_;
    gdi::UniqueBitmap referenceBitmap_;
    gdi::UniqueDC pictureDc_;
    gdi::UniqueBitmap pictureBitmap_;
};
