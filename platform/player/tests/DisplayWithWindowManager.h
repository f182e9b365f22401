#pragma once
// A display of the test's own (Xvfb picks a free number) managed by openbox, named in DISPLAY
// for the programs the test starts and for a toolkit started in the test's process: how
// windows stack, where they are placed and when they are shown is the window manager's doing.
// The test reads it back from the X server; the windows are X window ids.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/player/tests/ChildProgram.h"

// Xlib's own name for a connection; its header stays out of the tests' way (its macros, None
// and Bool among them, clash with the test framework).
struct _XDisplay;

namespace playertest {

class DisplayWithWindowManager {
public:
    // In screen or window coordinates, in pixels.
    struct Rectangle {
        int x;
        int y;
        int width;
        int height;
    };

    // The servers' output goes to xvfb.txt and openbox.txt in the folder; the guard stops a
    // server that never comes up. DISPLAY is given back when the display goes.
    DisplayWithWindowManager(const std::filesystem::path& folder, std::chrono::seconds guard);
    ~DisplayWithWindowManager();
    DisplayWithWindowManager(const DisplayWithWindowManager&) = delete;
    DisplayWithWindowManager& operator=(const DisplayWithWindowManager&) = delete;

    // The server takes connections and the window manager manages it.
    bool Ready() const;
    // The managed windows from the bottom of the stack to its top.
    std::vector<unsigned long> Stacking() const;
    // The window with the focus, or 0.
    unsigned long Active() const;
    std::string Name(unsigned long window) const;
    // The position in Stacking() of the window of that name, or -1.
    int Level(const std::string& name) const;
    // The lowest managed window of that name.
    std::optional<unsigned long> WindowTitled(const std::string& title) const;
    bool Visible(unsigned long window) const;
    // The window with its frame, in screen coordinates.
    Rectangle Frame(unsigned long window) const;
    // Whether any pixel of the window in that band (window coordinates) is dark, as text is.
    bool HasInk(unsigned long window, int x0, int x1, int y0, int y1) const;
    Rectangle ScreenArea() const;

private:
    std::string DisplayNumber() const;
    std::vector<unsigned long> Property(unsigned long window, const char* name) const;

    ChildProgram server_;
    std::unique_ptr<ChildProgram> manager_;
    _XDisplay* connection_ = nullptr;
    std::optional<std::string> previous_;
};

} // namespace playertest
