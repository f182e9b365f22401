/*
 * Gives window tests a running toolkit and ways to drive it without a user. GuiEnvironment::SetUp
 * loads the optional language file, starts the toolkit through StartToolkit, runs the
 * application's OnInit and turns toolkit assertions into test failures. TearDown destroys leftover
 * top-level windows, flushes, then cleans up the toolkit. ModalAnswers, as a modal dialog hook,
 * consumes one queued answer per dialog and records its title. The senders build command, mouse
 * and update-UI events and process them at once, while RunUntil, RunFromTheLoop and Flush turn the
 * event loop, borrowing the active one or activating a temporary one.
 */
#include "platform/wxhooks/testkit/GuiTestKit.h"

#include "language/Lexicant.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace guitest {

// The std::string copies the UTF-8 bytes, so the result outlives the temporary buffer that
// utf8_str returns.
std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

GuiEnvironment::GuiEnvironment(std::string languageFile, std::function<wxApp*()> makeApp)
    : m_languageFile(std::move(languageFile)), m_makeApp(std::move(makeApp))
{
}

namespace {

// Ends the whole process with a failure status on a false condition, leaving the message on
// stderr, instead of reporting through gtest.
void Require(bool condition, const std::string& what)
{
    if (condition) return;
    std::fprintf(stderr, "gui test set-up failed: %s\n", what.c_str());
    std::exit(EXIT_FAILURE);
}

// The virtual display of the test run now and then refuses one process's connection (about one
// run of the whole suite in six, a different window test each time, which passes when run
// again). Such a process starts itself again a moment later, twice at most, with the same
// arguments; a display that stays out of reach still fails the test.
void StartAgainOrFail(const std::string& what)
{
    const char* const kTriesVariable = "GUITEST_DISPLAY_TRIES";
    const char* tries = std::getenv(kTriesVariable);
    // An unset or non-numeric variable counts as 0. The first failure sets it to 1 and the second
    // to 2, and a third goes to Require, so a process makes three attempts at most.
    const int triesSoFar = tries ? std::atoi(tries) : 0;
    std::ifstream commandLine("/proc/self/cmdline", std::ios::binary);
    // /proc/self/cmdline holds the arguments, each ended by a NUL byte.
    const std::string words((std::istreambuf_iterator<char>(commandLine)), std::istreambuf_iterator<char>());
    if (triesSoFar < 2 && !words.empty()) {
        std::vector<std::string> arguments;
        // Splitting "gui-test\0--gtest_filter=X\0" yields "gui-test" and "--gtest_filter=X". After
        // the last NUL, start equals size and the loop ends.
        for (std::size_t start = 0; start < words.size();) {
            const std::size_t end = words.find('\0', start);
            arguments.push_back(words.substr(start, end - start));
            start = end == std::string::npos ? words.size() : end + 1;
        }
        std::vector<char*> argv;
        // The pointers stay valid because arguments is not changed after this point.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "gui test: display \"%s\" not reached; starting again\n", display ? display : "");
        // execv replaces the process image, so C stream output still buffered would otherwise be
        // lost.
        std::fflush(nullptr);
        // Set before exec so that the new image inherits the count.
        setenv(kTriesVariable, std::to_string(triesSoFar + 1).c_str(), 1);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        // execv returns only on failure, which then falls through to Require.
        execv("/proc/self/exe", argv.data());
    }
    Require(false, what);
}

} // namespace

void StartToolkit(wxApp* app, const char* programName)
{
    // Set before wxEntryStart so the toolkit uses this object instead of creating its own.
    wxApp::SetInstance(app);
    // The toolkit keeps the arguments for the life of the process.
    static int argc = 1;
    static std::string name;
    static char* argv[2];
    // Reassigned on each call; argv[0] points into this static string.
    name = programName;
    argv[0] = name.data();
    argv[1] = nullptr;
    if (!wxEntryStart(argc, argv)) StartAgainOrFail("a display is needed (run under xvfb-run -a)");
}

void GuiEnvironment::SetUp()
{
    // An empty name skips loading.
    if (!m_languageFile.empty())
        Require(Lexicant::GetInstance()->LoadLanguageFile(m_languageFile), "cannot load " + m_languageFile);
    StartToolkit(m_makeApp ? m_makeApp() : new wxApp(), "gui-test");
    // OnInit runs only after wxEntryStart, because it may create windows.
    Require(wxTheApp->CallOnInit(), "the application did not initialise");
    wxInitAllImageHandlers();
    // ADD_FAILURE is nonfatal, so the toolkit code that asserted carries on as it would after a
    // dismissed box.
    wxSetAssertHandler([](const wxString& file, int line, const wxString& function, const wxString& condition,
                          const wxString& message) {
        ADD_FAILURE() << "toolkit assertion in " << Utf8(function) << " at " << Utf8(file) << ":" << line << ": "
                      << Utf8(condition) << " " << Utf8(message);
    });
}

void GuiEnvironment::TearDown()
{
    // Windows left open by a test are closed before the toolkit goes.
    for (wxWindow* window : wxTopLevelWindows) window->Destroy();
    // Handles what the destroyed windows left pending while the toolkit still exists.
    Flush();
    wxEntryCleanup();
}

// While registered, the hook's Enter runs for every modal dialog shown, until the destructor
// unregisters it.
ModalAnswers::ModalAnswers() { Register(); }

ModalAnswers::~ModalAnswers() { Unregister(); }

void ModalAnswers::Add(Answer answer) { m_answers.push_back(std::move(answer)); }

void ModalAnswers::Add(int code)
{
    m_answers.push_back([code](wxDialog&) { return code; });
}

// Returning a code other than wxID_NONE makes ShowModal return it without showing the dialog.
// Answers go first in, first out.
int ModalAnswers::Enter(wxDialog* dialog)
{
    // The title is recorded before the check, so Titles also lists unexpected dialogs.
    m_titles.push_back(Utf8(dialog->GetTitle()));
    if (m_answers.empty()) {
        ADD_FAILURE() << "an unexpected modal dialog \"" << m_titles.back() << "\" ("
                      << Utf8(dialog->GetClassInfo()->GetClassName()) << ")";
        return wxID_CANCEL;
    }
    // The answer is popped before it runs, so a dialog that it opens takes the next answer.
    Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer(*dialog);
}

// Nothing to undo: Enter never shows the dialog.
void ModalAnswers::Exit(wxDialog*) {}

void SendMenu(wxFrame& frame, int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(&frame);
    // The frame's handlers run synchronously, so the command is handled when this returns.
    frame.ProcessWindowEvent(command);
}

void Click(wxWindow* button)
{
    // ASSERT_NE can only return from a void function, so the test stops here on a null button.
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

void SendMouse(wxWindow* window, wxEventType type, const wxPoint& where)
{
    ASSERT_NE(window, nullptr);
    wxMouseEvent mouse(type);
    mouse.SetId(window->GetId());
    mouse.SetPosition(where);
    // A press or a double-click reports its button down. wxEVT_LEFT_UP leaves all three flags
    // false.
    mouse.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK;
    mouse.m_middleDown = type == wxEVT_MIDDLE_DOWN || type == wxEVT_MIDDLE_DCLICK;
    mouse.m_rightDown = type == wxEVT_RIGHT_DOWN || type == wxEVT_RIGHT_DCLICK;
    mouse.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(mouse);
}

bool IsCommandEnabled(wxFrame& frame, int id)
{
    wxUpdateUIEvent update(id);
    update.SetEventObject(&frame);
    frame.ProcessWindowEvent(update);
    // When no handler called Enable, GetSetEnabled is false and the command counts as enabled. A
    // handler calling Enable(false) gives false.
    return !update.GetSetEnabled() || update.GetEnabled();
}

namespace {

// Runs one turn of the active loop, or of a loop of our own when no loop runs (tests call the
// toolkit from outside its main loop).
template <typename Turn> void WithLoop(Turn turn)
{
    if (wxEventLoopBase* active = wxEventLoopBase::GetActive()) {
        turn(*active);
        return;
    }
    wxEventLoop loop;
    // The activator makes the local loop the active one for the call and restores the previous one
    // when it goes out of scope.
    wxEventLoopActivator activate(&loop);
    turn(static_cast<wxEventLoopBase&>(loop));
}

} // namespace

bool RunUntil(const std::function<bool()>& done, int guardMilliseconds)
{
    wxStopWatch guard;
    // Checked first, so a condition already true returns without turning the loop.
    bool finished = done();
    WithLoop([&](wxEventLoopBase& loop) {
        while (!finished && guard.Time() < guardMilliseconds) {
            // Waits at most 5 ms per turn, so the guard and done() are checked often.
            // ProcessPendingEvents then runs queued events and CallAfter calls.
            loop.DispatchTimeout(5);
            if (wxTheApp) wxTheApp->ProcessPendingEvents();
            finished = done();
        }
    });
    return finished;
}

void RunFromTheLoop(const std::function<void()>& click)
{
    bool done = false;
    // A 1 ms one-shot timer makes click run from inside the loop's dispatch rather than from the
    // test's stack. done is local and captured by reference.
    wxTimer turn;
    turn.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        click();
        done = true;
    });
    turn.StartOnce(1);
    // Fails the test if the timer has not fired within the default guard.
    ASSERT_TRUE(RunUntil([&] { return done; }));
}

void SendMenuFromTheLoop(wxFrame& frame, int id)
{
    RunFromTheLoop([&frame, id] { SendMenu(frame, id); });
}

void Flush()
{
    WithLoop([](wxEventLoopBase& loop) {
        // The 1000-turn cap keeps a steady source of events, such as a repeating timer, from
        // holding Flush for ever. It stops at the first turn with nothing pending.
        for (int turn = 0; turn < 1000; ++turn) {
            if (wxTheApp) wxTheApp->ProcessPendingEvents();
            if (!loop.Pending()) break;
            loop.Dispatch();
        }
    });
}

bool SaveScreenshot(wxWindow& window, const std::string& path)
{
    // Raised, repainted and flushed first, because the copy reads screen pixels and would pick up
    // anything covering the window.
    window.Raise();
    window.Update();
    Flush();
    const wxRect area = window.GetScreenRect();
    // A window that is not shown or has zero size gives an empty rectangle and no file.
    if (area.IsEmpty()) return false;
    wxBitmap picture(area.GetWidth(), area.GetHeight(), 24);
    wxMemoryDC memory(picture);
    wxScreenDC screen;
    if (!memory.Blit(0, 0, area.GetWidth(), area.GetHeight(), &screen, area.GetX(), area.GetY())) return false;
    // The bitmap is deselected from the memory DC before it is saved.
    memory.SelectObject(wxNullBitmap);
    return picture.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
}

} // namespace guitest
