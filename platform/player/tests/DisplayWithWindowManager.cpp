/*
 * Gives a test its own X display with a window manager. The constructor starts Xvfb, reads the
 * display number it prints, points DISPLAY at it, opens a connection and starts openbox, waiting
 * for each step within the guard. If any step fails, the constructor returns early and Ready stays
 * false. Queries read properties through Property under IgnoredErrors, so a vanished window gives
 * an empty answer.
 */
#include "platform/player/tests/DisplayWithWindowManager.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>

namespace playertest {

namespace {

// Windows come and go while a test reads them: one listed in the stack may be gone when its
// name is read, and between two windows none has the focus. Xlib's own handler ends the process
// on such an error; while one of these stands, the errors of a query are ignored and its answer
// is empty.
class IgnoredErrors {
public:
    explicit IgnoredErrors(Display* connection) : connection_(connection), previous_(XSetErrorHandler(Ignore)) {}
    ~IgnoredErrors()
    {
        // The sync draws in every error of the query's requests while Ignore is still the handler.
        XSync(connection_, False);
        XSetErrorHandler(previous_);
    }
    IgnoredErrors(const IgnoredErrors&) = delete;
    IgnoredErrors& operator=(const IgnoredErrors&) = delete;

private:
    static int Ignore(Display*, XErrorEvent*) { return 0; }

    Display* connection_;
    int (*previous_)(Display*, XErrorEvent*);
};

} // namespace

// -displayfd 1 makes Xvfb write its display number to standard output, which goes to xvfb.txt.
DisplayWithWindowManager::DisplayWithWindowManager(const std::filesystem::path& folder, std::chrono::seconds guard)
    : server_("/usr/bin/Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"},
              (folder / "xvfb.txt").string())
{
    std::string number;
    // The lambda stores the number it finds; it stays empty if Xvfb printed none within the guard.
    server_.WaitFor([&] { return !(number = DisplayNumber()).empty(); }, guard);
    if (number.empty())
        return;
    if (const char* previous = std::getenv("DISPLAY"))
        previous_ = previous;
    // XOpenDisplay(nullptr) and every program spawned after this, openbox included, take the
    // display from this variable.
    setenv("DISPLAY", (":" + number).c_str(), 1);
    connection_ = XOpenDisplay(nullptr);
    if (connection_ == nullptr)
        return;
    manager_ = std::make_unique<ChildProgram>("/usr/bin/openbox", std::vector<std::string>{"--sm-disable"},
                                              (folder / "openbox.txt").string());
    // A window manager following the EWMH rules sets _NET_SUPPORTING_WM_CHECK on the root window;
    // Ready waits for that.
    manager_->WaitFor([&] { return Ready(); }, guard);
}

DisplayWithWindowManager::~DisplayWithWindowManager()
{
    // The window manager goes before the connection is closed, and DISPLAY is restored only if it
    // was set before.
    manager_.reset();
    if (connection_ != nullptr)
        XCloseDisplay(connection_);
    if (previous_)
        setenv("DISPLAY", previous_->c_str(), 1);
}

bool DisplayWithWindowManager::Ready() const
{
    return connection_ != nullptr && manager_ &&
           !Property(DefaultRootWindow(connection_), "_NET_SUPPORTING_WM_CHECK").empty();
}

std::vector<unsigned long> DisplayWithWindowManager::Stacking() const
{
    // EWMH lists these bottom to top, so in Level a larger index means higher in the stack.
    return Property(DefaultRootWindow(connection_), "_NET_CLIENT_LIST_STACKING");
}

unsigned long DisplayWithWindowManager::Active() const
{
    const std::vector<unsigned long> active = Property(DefaultRootWindow(connection_), "_NET_ACTIVE_WINDOW");
    return active.empty() ? 0 : active.front();
}

std::string DisplayWithWindowManager::Name(unsigned long window) const
{
    if (window == 0)
        return std::string();
    const IgnoredErrors ignored(connection_);
    char* name = nullptr;
    std::string text;
    if (XFetchName(connection_, window, &name) != 0 && name != nullptr)
        text = name;
    if (name != nullptr)
        XFree(name);
    return text;
}

int DisplayWithWindowManager::Level(const std::string& name) const
{
    // The first match from the bottom wins, and -1 means no listed window has that name.
    const std::vector<unsigned long> windows = Stacking();
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (Name(windows[i]) == name)
            return static_cast<int>(i);
    return -1;
}

std::optional<unsigned long> DisplayWithWindowManager::WindowTitled(const std::string& title) const
{
    for (unsigned long window : Stacking())
        if (Name(window) == title)
            return window;
    return std::nullopt;
}

bool DisplayWithWindowManager::Visible(unsigned long window) const
{
    const IgnoredErrors ignored(connection_);
    XWindowAttributes attributes{};
    return XGetWindowAttributes(connection_, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

DisplayWithWindowManager::Rectangle DisplayWithWindowManager::Frame(unsigned long window) const
{
    const IgnoredErrors ignored(connection_);
    XWindowAttributes attributes{};
    XGetWindowAttributes(connection_, window, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(connection_, window, DefaultRootWindow(connection_), 0, 0, &x, &y, &child);
    // With extents 2, 2, 20, 2 and the window at (100, 50) sized 400x300, the frame is (98, 30,
    // 404, 322).
    std::vector<unsigned long> borders = Property(window, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
    // A window without the property counts as having no borders.
    borders.resize(4, 0);
    const int left = static_cast<int>(borders[0]);
    const int right = static_cast<int>(borders[1]);
    const int top = static_cast<int>(borders[2]);
    const int bottom = static_cast<int>(borders[3]);
    return Rectangle{x - left, y - top, attributes.width + left + right, attributes.height + top + bottom};
}

bool DisplayWithWindowManager::HasInk(unsigned long window, int x0, int x1, int y0, int y1) const
{
    const IgnoredErrors ignored(connection_);
    XImage* image = XGetImage(connection_, window, x0, y0, x1 - x0, y1 - y0, AllPlanes, ZPixmap);
    // An area that cannot be read counts as having no ink.
    if (image == nullptr)
        return false;
    bool ink = false;
    for (int y = 0; y < y1 - y0 && !ink; ++y)
        for (int x = 0; x < x1 - x0 && !ink; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // Ink is a pixel whose red, green and blue sum below 300, an average under 100: (90,
            // 90, 90) counts, (200, 200, 200) does not.
            ink = ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) < 3 * 100;
        }
    XDestroyImage(image);
    return ink;
}

DisplayWithWindowManager::Rectangle DisplayWithWindowManager::ScreenArea() const
{
    return Rectangle{0, 0, DisplayWidth(connection_, 0), DisplayHeight(connection_, 0)};
}

// The number Xvfb writes once it takes connections (its messages share the file).
std::string DisplayWithWindowManager::DisplayNumber() const
{
    const std::string output = server_.Output();
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = output.find('\n', start);
        // A last line without its newline may still be in the middle of being written, so it is
        // not read.
        if (end == std::string::npos)
            break;
        const std::string line = output.substr(start, end - start);
        // Only a line made up of digits alone is the number; Xvfb's other messages in the file are
        // passed over.
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
            return line;
        start = end + 1;
    }
    return std::string();
}

std::vector<unsigned long> DisplayWithWindowManager::Property(unsigned long window, const char* name) const
{
    const IgnoredErrors ignored(connection_);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    // At most 1024 items are read; XInternAtom with False creates the atom if it does not exist
    // yet.
    if (XGetWindowProperty(connection_, window, XInternAtom(connection_, name, False), 0, 1024, False,
                           AnyPropertyType, &type, &format, &count, &left, &data) == Success &&
        data != nullptr && format == 32) {
        // Xlib hands 32-bit items back as unsigned long values, so they are copied directly; other
        // formats give an empty answer.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
    }
    if (data != nullptr)
        XFree(data);
    return values;
}

} // namespace playertest
