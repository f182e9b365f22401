/*
 * Lends an effect a drawing surface of the client size: each GetDC makes a memory context with its
 * own bitmap, and ReleaseDC passes the picture to the presenter, then deletes both, so every GetDC
 * needs one ReleaseDC.
 */
#include "platform/player/FrameWindow.h"

namespace wmp {

void FrameWindow::SetClientSize(int width, int height)
{
    // Zero or negative sizes become 1, e.g. (0, -5) gives a 1 by 1 bitmap.
    m_width = width > 0 ? width : 1;
    m_height = height > 0 ? height : 1;
}

gdi::HDC FrameWindow::GetDC()
{
    gdi::HDC dc = gdi::CreateCompatibleDC(nullptr);
    if (!dc) return nullptr;
    gdi::HBITMAP bitmap = gdi::CreateCompatibleBitmap(dc, m_width, m_height);
    if (!bitmap) {
        gdi::DeleteDC(dc);
        return nullptr;
    }
    gdi::SelectObject(dc, bitmap);
    return dc;
}

void FrameWindow::ReleaseDC(gdi::HDC dc)
{
    if (!dc) return;
    if (m_presenter) m_presenter(dc);
    gdi::HBITMAP bitmap = gdi::GetCurrentBitmap(dc);
    gdi::DeleteDC(dc);
    // Deleting the context leaves the bitmap ours; the context's own stock bitmap is never ours.
    gdi::DeleteObject(bitmap);
}

gdi::RECT FrameWindow::GetClientRect() const
{
    gdi::RECT rect;
    rect.right = m_width;
    rect.bottom = m_height;
    return rect;
}

} // namespace wmp
