/*
 * Composes a panel picture in a GdiImageBuffer. Refresh clears the buffer and lets
 * UpdateSelection, which the concrete panels override, choose the selected buttons. It then sets
 * the background from GetBackground, adds only the selected buttons' pictures and refreshes the
 * buffer; Draw copies the result to a device context. SetArea gives the buffer its size and target
 * and then refreshes, so it must come before Draw produces a sized picture. Each Selector is given
 * a raw pointer to this panel's buffer.
 */
#include "plugin/ControlPanel.h"

#include "drawing/GdiImage.h"
#include "drawing/GdiImageBuffer.h"
#include "plugin/PluginController.h"

ControlPanel::ControlPanel()
    : controller_(PluginController::Instance()), picture_(std::make_unique<GdiImageBuffer>())
{
}

ControlPanel::~ControlPanel() = default;

int ControlPanel::GetWidth() const
{
    return picture_ ? picture_->GetCurrentWidth() : 0;
}

int ControlPanel::GetHeight() const
{
    return picture_ ? picture_->GetCurrentHeight() : 0;
}

float ControlPanel::GetScaleHoriz() const
{
    return picture_ ? picture_->GetCurrrentScaleHoriz() : 0.0f;
}

float ControlPanel::GetScaleVert() const
{
    return picture_ ? picture_->GetCurrrentScaleVert() : 0.0f;
}

void ControlPanel::Refresh()
{
    // The order matters: DrawSelectors reads the selection that UpdateSelection has just set.
    picture_->Clear();
    UpdateSelection();
    DrawSelectors();
    picture_->Refresh();
}

void ControlPanel::DrawSelectors()
{
    picture_->SetBackgroundImage(GetBackground());
    // Unselected buttons are not drawn, but OnClick still tests their hit boxes.
    for (const auto& button : buttons_) {
        if (button->IsSelected())
            button->AddToBuffer();
    }
}

void ControlPanel::UpdateSelection()
{
    for (const auto& button : buttons_)
        button->SetSelected(false);
}

void ControlPanel::SelectButton(int index)
{
    // An out-of-range index is ignored, so a setting of -1 selects nothing.
    if (index >= 0 && index < static_cast<int>(buttons_.size()))
        buttons_[index]->SetSelected(true);
}

void ControlPanel::Draw(gdi::HDC target)
{
    picture_->CopyToHDC(target);
}

void ControlPanel::SetArea(int left, int top, int right, int bottom, gdi::HDC target)
{
    area_ = ViewRect{left, top, right, bottom};
    gdi::RECT rect;
    rect.left = left;
    rect.top = top;
    rect.right = right;
    rect.bottom = bottom;
    // The buffer takes the area as a gdi RECT, and Refresh then recomposes the picture at the new
    // scale.
    picture_->SetDrawingAreaParameters(rect, target);
    Refresh();
}

void ControlPanel::OnClick(int x, int y)
{
    for (const auto& button : buttons_) {
        // When hit boxes overlap, the button added first wins and no other button fires.
        if (button->Contains(x, y)) {
            button->Fire();
            return;
        }
    }
}

const std::vector<std::unique_ptr<Selector>>& ControlPanel::GetSelectors() const
{
    return buttons_;
}

void ControlPanel::AddSelector(const panel_geometry::ButtonPlace& place, Selector::Action action)
{
    // The picture is loaded from the place's file and positioned at its x and y, which are in
    // background pixels.
    AddSelector(std::make_unique<GdiImage>(place.file, place.x, place.y), std::move(action));
}

void ControlPanel::AddSelector(std::unique_ptr<GdiImage> picture, Selector::Action action)
{
    // The Selector receives this panel's buffer as a raw pointer and takes ownership of its own
    // picture.
    buttons_.push_back(std::make_unique<Selector>(picture_.get(), std::move(picture), std::move(action)));
}
