#pragma once
// The small modeless window of the progress manager: a caption, one line of text (the current
// task), a progress bar and a Cancel button. The manager talks to it only through this
// interface, and creates it through a replaceable factory, so that the work runs the same with
// the real wxWidgets dialog, with a recording fake in tests, or with no window at all (no
// display: the factory gives null, as when the dialog cannot be created).

#include <functional>
#include <memory>
#include <string>

class ProgressWindow
{
public:
    // The texts of the window as it is created, before any caption or task is set.
    static const char* const kCaption;     // "Processing song..."
    static const char* const kLabel;       // "Loading file..."
    static const char* const kCancelText;  // "Cancel"

    // Control ids of the window, kept from the dialog template the plug-in was designed with.
    enum ControlId : int
    {
        kCancelButtonId = 1002,
        kProgressBarId = 1003,
        kLabelId = 1004
    };

    virtual ~ProgressWindow() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetLabel(const std::string& label) = 0;
    // Bar from 0 to total; position in steps.
    virtual void SetRange(int total) = 0;
    virtual void SetPosition(int position) = 0;
};

// Creates the window; onCancel is to be called when the user presses Cancel. Null when no
// window can be created (no display, no GUI application).
using ProgressWindowFactory =
    std::function<std::unique_ptr<ProgressWindow>(std::function<void()> onCancel)>;

// Installs the factory the progress manager uses from its next window creation on (an empty
// one restores the default, which creates the wxWidgets dialog when a GUI application with a
// display runs, and nothing otherwise). Returns the previous factory.
ProgressWindowFactory SetProgressWindowFactory(ProgressWindowFactory factory);
// The factory in force.
const ProgressWindowFactory& GetProgressWindowFactory();
