#pragma once
// The window the player lends its effect: a client size, and a presenter that receives what
// the effect drew through GetDC/ReleaseDC (the windowed player copies it to the screen, the
// headless one keeps it as the frame).

#include "platform/player/Window.h"

#include <functional>

namespace wmp {

class FrameWindow final : public Window {
public:
    // Receives the picture drawn between GetDC and ReleaseDC, with the context still valid.
    using Presenter = std::function<void(gdi::HDC drawn)>;

    void SetClientSize(int width, int height);
    void SetPresenter(Presenter presenter) { m_presenter = std::move(presenter); }

    gdi::HDC GetDC() override;
    void ReleaseDC(gdi::HDC dc) override;
    gdi::RECT GetClientRect() const override;

private:
    int m_width = 922;
    int m_height = 567;
    Presenter m_presenter;
};

} // namespace wmp
