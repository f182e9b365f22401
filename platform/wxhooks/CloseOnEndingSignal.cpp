#include "platform/wxhooks/CloseOnEndingSignal.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/progdlg.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace win {

namespace {

// A progress dialog runs the loop from inside the command, above any form: its close is its
// Cancel. (Known by the language's cast: the toolkit gives the class no type information of its
// own, and its cast takes every dialog for one.)
wxWindow* ProgressDialogUp()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShown() && dynamic_cast<wxGenericProgressDialog*>(window) != nullptr) return window;
    return nullptr;
}

// A progress dialog's close is its Cancel; one whose Cancel is greyed, or that has none, shows
// a step that cannot be broken off, and goes by itself once that step is over.
bool MayBeClosed(const wxWindow& form)
{
    if (dynamic_cast<const wxGenericProgressDialog*>(&form) == nullptr) return true;
    const wxWindow* cancel = form.FindWindow(wxID_CANCEL);
    return cancel != nullptr && cancel->IsEnabled();
}

// The menus up: a popup menu, which the toolkit runs in a loop of GTK's until it goes, the
// menus opened from it, a menu bar's open menu.
std::vector<GtkMenuShell*> MenusUp()
{
    std::vector<GtkMenuShell*> menus;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item != nullptr; item = item->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(item->data));
        if (child != nullptr && GTK_IS_MENU(child) && gtk_widget_get_visible(GTK_WIDGET(item->data)))
            menus.push_back(GTK_MENU_SHELL(child));
    }
    g_list_free(windows);
    return menus;
}

// A dialog of GTK's own that the toolkit runs in a loop of GTK's with no window of its own
// around it (its print dialog, shown by the printer; its own message dialogs): the innermost
// on the screen, if any. Those of the toolkit's dialogs that run the toolkit's loop (its file
// dialogs) are closed as the toolkit's, and are left out.
GtkDialog* NativeDialogUp(const std::vector<wxWeakRef<wxDialog>>& toolkitDialogs)
{
    std::vector<GtkWindow*> up;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item != nullptr; item = item->next) {
        auto* window = GTK_WINDOW(item->data);
        if (!GTK_IS_DIALOG(window) || !gtk_widget_get_visible(GTK_WIDGET(window)) || !gtk_window_get_modal(window))
            continue;
        const bool toolkits =
            std::any_of(toolkitDialogs.begin(), toolkitDialogs.end(), [window](const wxWeakRef<wxDialog>& dialog) {
                return dialog && dialog->IsModal() && dialog->GetHandle() == GTK_WIDGET(window);
            });
        if (!toolkits) up.push_back(window);
    }
    g_list_free(windows);
    // One run from inside another stands over it (a question of the print dialog's own).
    for (GtkWindow* window : up) {
        const auto standsOver = [window](GtkWindow* other) { return gtk_window_get_transient_for(other) == window; };
        if (std::none_of(up.begin(), up.end(), standsOver)) return GTK_DIALOG(window);
    }
    return nullptr;
}

} // namespace

int CloseOnEndingSignal::ModalDialogsUp::Enter(wxDialog* dialog)
{
    m_dialogs.erase(std::remove_if(m_dialogs.begin(), m_dialogs.end(),
                                   [](const wxWeakRef<wxDialog>& seen) { return !seen; }),
                    m_dialogs.end());
    m_dialogs.emplace_back(dialog);
    return wxID_NONE;
}

void CloseOnEndingSignal::ModalDialogsUp::Exit(wxDialog* dialog)
{
    m_dialogs.erase(std::remove_if(m_dialogs.begin(), m_dialogs.end(),
                                   [dialog](const wxWeakRef<wxDialog>& seen) { return !seen || seen.get() == dialog; }),
                    m_dialogs.end());
}

CloseOnEndingSignal::CloseOnEndingSignal(wxTopLevelWindow& window)
    : m_window(&window), m_signals([this] { OnSignal(); })
{
    window.Bind(wxEVT_IDLE, &CloseOnEndingSignal::OnIdle, this);
    m_modalDialogs.Register();
}

CloseOnEndingSignal::~CloseOnEndingSignal()
{
    m_modalDialogs.Unregister();
    if (m_window) m_window->Unbind(wxEVT_IDLE, &CloseOnEndingSignal::OnIdle, this);
}

void CloseOnEndingSignal::StartupOver()
{
    m_startupOver = true;
    if (m_closeAsked) wxTheApp->WakeUpIdle();
}

void CloseOnEndingSignal::OnSignal()
{
    if (!m_window) {
        wxTheApp->ExitMainLoop();
        return;
    }
    m_closeAsked = true;
    // A progress dialog runs the loop without idle times: it is closed from here.
    CloseInnermostForm();
    // The signal came through a pipe: nothing else may wake the loop for an idle time.
    wxTheApp->WakeUpIdle();
}

void CloseOnEndingSignal::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!m_closeAsked) return;
    // A box of start-up runs the only loop there is yet: it is a form up all the same.
    if (CloseInnermostForm()) return;
    if (!m_startupOver || !InOutermostLoop()) return;
    m_closeAsked = false;
    m_formsAsked.clear();
    if (!m_window->Close()) {
        EndingSignals::GoingOn();
        return;
    }
    // The closed window goes, and the program ends, in the next idle time, which nothing else
    // may bring about.
    wxTheApp->WakeUpIdle();
}

bool CloseOnEndingSignal::WasAsked(const wxWindow* form) const
{
    return std::any_of(m_formsAsked.begin(), m_formsAsked.end(),
                       [form](const wxWeakRef<wxWindow>& seen) { return seen.get() == form; });
}

wxWindow* CloseOnEndingSignal::InnermostForm() const
{
    wxWindow* form = ProgressDialogUp();
    // One asked to close stays the innermost until its loop has ended; one another hook
    // answered was never shown, and its Exit never comes.
    const auto& dialogs = m_modalDialogs.Dialogs();
    for (auto it = dialogs.rbegin(); form == nullptr && it != dialogs.rend(); ++it)
        if (*it && ((*it)->IsModal() || WasAsked(it->get()))) form = it->get();
    return form;
}

bool CloseOnEndingSignal::CloseInnermostForm()
{
    // Only the innermost: ending an outer dialog's loop from below would end the inner one's.
    // Those below it come next, each once the loop of the one above has ended. A menu stands
    // above them all, and goes as Escape takes it, choosing nothing.
    const std::vector<GtkMenuShell*> menus = MenusUp();
    for (GtkMenuShell* menu : menus) gtk_menu_shell_cancel(menu);
    if (!menus.empty()) return true;
    if (GtkDialog* native = NativeDialogUp(m_modalDialogs.Dialogs())) {
        // Its Cancel ends its loop, and the toolkit's call that showed it returns as cancelled.
        // Answered again while it is still up: a second answer to a loop that is ending does
        // nothing.
        gtk_dialog_response(native, GTK_RESPONSE_CANCEL);
        return true;
    }
    wxWindow* form = InnermostForm();
    if (form == nullptr) return false;
    if (!WasAsked(form) && MayBeClosed(*form)) {
        m_formsAsked.emplace_back(form);
        // Forced: a box that only takes Yes or No answers the one that starts nothing.
        form->Close(true);
    }
    return true;
}

} // namespace win
