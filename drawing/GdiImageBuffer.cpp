/*
 * Composes an ImageBuffer off screen with GDI. SetDrawingAreaParameters builds two memory contexts
 * from the target: a reference context holding a rectangle-sized bitmap, which other contexts and
 * bitmaps are made compatible with, and a picture context holding the composition. UpdateBuffer
 * lets the base class set the scales, clears to black, then draws the background, the images and
 * the texts in that order, so later entries cover earlier ones. CopyToHDC then copies the result
 * to the target.
 */
#include "drawing/GdiImageBuffer.h"

#include "drawing/GdiImage.h"
#include "drawing/VisualText.h"

GdiImageBuffer::GdiImageBuffer() = default;

GdiImageBuffer::GdiImageBuffer(const gdi::RECT& rect, gdi::HDC target)
{
    SetDrawingAreaParameters(rect, target);
}

GdiImageBuffer::~GdiImageBuffer() = default;

void GdiImageBuffer::SetDrawingAreaParameters(const gdi::RECT& rect, gdi::HDC target)
{
    // The bitmaps go before their contexts, so each is freed as its context lets go of it.
    referenceBitmap_.reset();
    referenceDc_.reset(gdi::CreateCompatibleDC(target));
    if (referenceDc_)
    {
        // Sized to the rectangle's width and height: {10,20,110,70} gives 100 x 50.
        referenceBitmap_.reset(gdi::CreateCompatibleBitmap(target, rect.right - rect.left, rect.bottom - rect.top));
        gdi::SelectObject(referenceDc_.get(), referenceBitmap_.get());
    }

    rect_ = rect;

    pictureBitmap_.reset();
    pictureDc_.reset(gdi::CreateCompatibleDC(target));
    if (pictureDc_)
    {
        // Sized rect.right x rect.bottom, not width x height: {10,20,110,70} gives 110 x 70. It is
        // made compatible with the reference context, whose selected bitmap sets its format.
        pictureBitmap_.reset(gdi::CreateCompatibleBitmap(referenceDc_.get(), rect.right, rect.bottom));
        gdi::SelectObject(pictureDc_.get(), pictureBitmap_.get());
        // HALFTONE averages source pixels when StretchBlt shrinks a picture, giving smoother
        // results.
        gdi::SetStretchBltMode(pictureDc_.get(), gdi::HALFTONE);
    }

    UpdateBuffer();
}

void GdiImageBuffer::CopyToHDC(gdi::HDC target)
{
    if (!pictureDc_ || !pictureBitmap_ || target == nullptr)
        return;
    // The composition starts at 0,0 in the picture bitmap and lands at the rectangle's top-left.
    gdi::BitBlt(target, rect_.left, rect_.top, rect_.right - rect_.left, rect_.bottom - rect_.top, pictureDc_.get(), 0,
                0);
}

gdi::HDC GdiImageBuffer::GetPictureDC() const
{
    return pictureDc_.get();
}

void GdiImageBuffer::UpdateBuffer()
{
    // The base call first sets the scales from the current background; ScaleX and ScaleY below
    // depend on them.
    ImageBuffer::UpdateBuffer();
    if (!pictureDc_ || !pictureBitmap_)
        return;
    // Cleared first: a missing background must not leave the previous composition showing.
    const gdi::SIZE size = gdi::GetBitmapSize(pictureBitmap_.get());
    gdi::FillRect(pictureDc_.get(), gdi::RECT{0, 0, size.cx, size.cy}, gdi::Rgb(0, 0, 0));
    RenderImage(background_);
    for (Image* image : images_)
        RenderImage(image);
    for (VisualText* text : texts_)
        RenderText(text);
}

void GdiImageBuffer::RenderImage(Image* image)
{
    auto* picture = dynamic_cast<GdiImage*>(image);
    if (picture == nullptr || picture->GetBitmapHandle() == nullptr)
        return;
    // A fresh source context is made for each picture. ScopedSelect, declared after it, is
    // destroyed first, so the bitmap is deselected before the context is freed.
    gdi::UniqueDC source(gdi::CreateCompatibleDC(referenceDc_.get()));
    if (!source)
        return;
    gdi::ScopedSelect<gdi::HBITMAP> select(source.get(), picture->GetBitmapHandle());
    const int x = ScaleX(picture->GetX());
    const int y = ScaleY(picture->GetY());
    const int width = ScaleX(picture->GetWidth());
    const int height = ScaleY(picture->GetHeight());
    // The whole source bitmap is stretched to the scaled size: a 22 x 22 dot at scale 0.5 covers
    // 11 x 11.
    if (picture->IsTransparent())
        gdi::TransparentBlt(pictureDc_.get(), x, y, width, height, source.get(), 0, 0, picture->GetWidth(),
                            picture->GetHeight(), ColorRefOf(picture->GetTransparencyColor()));
    else
        gdi::StretchBlt(pictureDc_.get(), x, y, width, height, source.get(), 0, 0, picture->GetWidth(),
                        picture->GetHeight());
}

void GdiImageBuffer::RenderText(VisualText* text)
{
    // Fonts scale by the mean of both scales. Size 15 at scales 1.0 and 0.6 gives 15 * 0.8 + 0.5 =
    // 12.5, truncated to 12.
    const float averageScale = (scaleHoriz_ + scaleVert_) / 2;
    const int centreX = ScaleX(text->GetX());
    const int centreY = ScaleY(text->GetY());
    const int fontHeight = static_cast<int>(text->GetFontSize() * averageScale + 0.5);
    // A height of 0 would make GDI pick a default-sized font, so a text that scales to nothing is
    // skipped.
    if (fontHeight <= 0)
        return;
    gdi::UniqueFont font(gdi::CreateFont(fontHeight, 0, 0, 0, gdi::FW_BOLD, false, false, false, gdi::ANSI_CHARSET,
                                         gdi::OUT_STROKE_PRECIS, gdi::CLIP_STROKE_PRECIS, gdi::ANTIALIASED_QUALITY,
                                         gdi::VARIABLE_PITCH_ROMAN, text->GetFontName()));
    gdi::HDC dc = pictureDc_.get();
    gdi::ScopedSelect<gdi::HFONT> select(dc, font.get());
    const gdi::COLORREF previousColor = gdi::SetTextColor(dc, ColorRefOf(text->GetFontColor()));
    const int previousMode = gdi::SetBkMode(dc, gdi::TRANSPARENT);
    gdi::SIZE extent;
    gdi::GetTextExtentPoint(dc, text->GetText(), &extent);
    // Subtracting half the rounded text extent puts the text's centre on the scaled point.
    gdi::TextOut(dc, centreX - static_cast<int>(extent.cx * 0.5 + 0.5), centreY - static_cast<int>(extent.cy * 0.5 + 0.5),
                 text->GetText());
    // Restoring colour and background mode keeps later drawing in this context unaffected.
    gdi::SetTextColor(dc, previousColor);
    gdi::SetBkMode(dc, previousMode);
}
