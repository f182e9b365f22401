/*
 * Ties one picture in an image buffer to an action. AddToBuffer puts the picture into the buffer,
 * GetHitBox maps the picture's place into view pixels using the buffer's current scale and offset,
 * and Fire runs the action.
 */
#include "plugin/Selector.h"

#include "drawing/GdiImage.h"
#include "drawing/ImageBuffer.h"

Selector::Selector(ImageBuffer* buffer, std::unique_ptr<GdiImage> picture, Action action)
    : buffer_(buffer), picture_(std::move(picture)), action_(std::move(action))
{
}

Selector::~Selector() = default;

void Selector::SetSelected(bool selected)
{
    selected_ = selected;
}

bool Selector::IsSelected() const
{
    return selected_;
}

void Selector::AddToBuffer()
{
    if (buffer_ != nullptr)
        buffer_->AddImage(picture_.get());
}

ViewRect Selector::GetHitBox() const
{
    if (buffer_ == nullptr || !picture_)
        return ViewRect{};
    const double sx = buffer_->GetCurrrentScaleHoriz();
    const double sy = buffer_->GetCurrrentScaleVert();
    const int xo = buffer_->GetCurrentXOffset();
    const int yo = buffer_->GetCurrentYOffset();
    ViewRect box;
    // Rounds by adding 0.5 before truncation: with x 10, scale 1.5 and offset 4, the left edge is
    // int(19.5) = 19, and a width of 20 then gives a right edge of int(30 + 0.5 + 19) = 49.
    box.left = static_cast<int>(picture_->GetX() * sx + 0.5 + xo);
    box.top = static_cast<int>(picture_->GetY() * sy + 0.5 + yo);
    box.right = static_cast<int>(picture_->GetWidth() * sx + 0.5 + box.left);
    box.bottom = static_cast<int>(picture_->GetHeight() * sy + 0.5 + box.top);
    return box;
}

bool Selector::Contains(int x, int y) const
{
    return GetHitBox().StrictlyContains(x, y);
}

void Selector::Fire()
{
    if (!action_)
        return;
    // A copy: the action may delete this selector, and with it the stored function.
    const Action action = action_;
    action();
}
