#pragma once
// What every window test shares: a toolkit application for the whole test process whose
// assertions fail the test instead of opening a box, modal dialogs answered by the test
// through the toolkit's modal hook, the system's message boxes recorded, synthetic events, and
// a way to let the event loop run until something has happened. Nothing here waits for a user.

#include "platform/win/MessageBox.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class wxApp;
class wxFrame;
class wxWindow;

namespace guitest {

// Starts the toolkit with `app` as its application object (the toolkit owns it). A process
// that cannot start it (no display reached, say) starts itself again, twice at most, then ends
// with a failure: a failed set-up would only mark its tests skipped, and CTest would count them so.
void StartToolkit(wxApp* app, const char* programName);

// Starts the toolkit once for the test process (register it with
// ::testing::AddGlobalTestEnvironment). languageFile, when not empty, is loaded into the
// language table first; makeApp, when given, makes the application object (default: wxApp).
class GuiEnvironment : public ::testing::Environment {
public:
    explicit GuiEnvironment(std::string languageFile = std::string(),
                            std::function<wxApp*()> makeApp = std::function<wxApp*()>());
    void SetUp() override;
    void TearDown() override;

private:
    std::string m_languageFile;
    std::function<wxApp*()> m_makeApp;
};

// Answers the modal dialogs shown while it lives, in order, without showing them: each answer
// sees the dialog (to fill its controls or read its texts) and returns the code ShowModal
// gives back. A dialog with no answer left fails the test and is cancelled.
class ModalAnswers : public wxModalDialogHook {
public:
    using Answer = std::function<int(wxDialog&)>;

    ModalAnswers();
    ~ModalAnswers() override;

    void Add(Answer answer);
    void Add(int code);  // answers the next dialog with this code, touching nothing
    // The titles of the dialogs seen so far, in order.
    const std::vector<std::string>& Titles() const { return m_titles; }
    size_t Pending() const { return m_answers.size(); }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    std::deque<Answer> m_answers;
    std::vector<std::string> m_titles;
};

// Sends a command as a click on the menu item or tool of that identifier would.
void SendMenu(wxFrame& frame, int id);
// Does what a click does from inside the event loop's dispatch, as the loop handles a click:
// what it starts meanwhile runs a level deeper than the loop (wxhooks' InOutermostLoop sees
// that). Returns once it is over.
void RunFromTheLoop(const std::function<void()>& click);
// A menu command so.
void SendMenuFromTheLoop(wxFrame& frame, int id);
// Sends a button click to the button.
void Click(wxWindow* button);
// Sends a mouse event (wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN...) at
// a point of the window's client area, its button reported down during a press as the toolkit
// reports it.
void SendMouse(wxWindow* window, wxEventType type, const wxPoint& where);
// Whether the frame's menu item or tool of that identifier is enabled now (after the frame's
// update-UI handlers ran).
bool IsCommandEnabled(wxFrame& frame, int id);
// Runs the event loop until done() holds or the guard time (never a measure, only a stop for a
// hung test) runs out; returns done().
bool RunUntil(const std::function<bool()>& done, int guardMilliseconds = 20000);
// Lets the event loop handle what is pending now.
void Flush();
// Writes what the window shows into a PNG file (for the screenshots a developer looks at).
bool SaveScreenshot(wxWindow& window, const std::string& path);

std::string Utf8(const wxString& text);

} // namespace guitest
