#pragma once
// The editor's application singleton: it owns the document manager and its one template and
// creates the main frame. Every part of the editor reaches the frame and the current document
// through it. One per process, created on first use and never destroyed.

#include <wx/string.h>

#include <memory>
#include <string>

class DialogEditingHost;
class wxDocManager;
class VelorinEditorFrame;
namespace win {
class CloseOnEndingSignal;
}

class VelorinEditorApp {
public:
    static VelorinEditorApp* GetInstance();
    virtual ~VelorinEditorApp();

    void SetFileToOpen(const wxString& path) { m_fileToOpen = path; }
    // The folder of the program (ending in '/'): its language file, pictures and help are there.
    void SetProgramFolder(const std::string& folder);
    const std::string& GetProgramFolder() const { return m_programFolder; }

    // Creates the document manager (one document at a time), the document template and the
    // main frame (shown maximised), then opens the file to open, when there is one. From then
    // on SIGTERM and SIGINT close the frame through its save question, once start-up is over.
    // Always true.
    bool Init();
    // Start-up is over (the command line's export included): an ending signal may close the
    // frame from now on.
    void StartupOver();
    // An ending signal came during start-up: what start-up has still to do is left out.
    bool EndingAsked() const;
    // Deletes the document manager (at the application's exit, after the frame closed).
    void Shutdown();

    VelorinEditorFrame* GetFrame() const { return m_frame; }
    // The main frame is being destroyed: no one may reach it any more.
    void ForgetFrame(const VelorinEditorFrame* frame);
    wxDocManager* GetDocManager() const { return m_docManager; }
    // The export-to-video command of the main frame, as if chosen from its menu.
    void RunVideoExport();

private:
    VelorinEditorApp();

    wxString m_fileToOpen;
    wxDocManager* m_docManager = nullptr;  // owned; deleted by Shutdown
    VelorinEditorFrame* m_frame = nullptr; // a toolkit window: the toolkit destroys it
    std::string m_programFolder;
    // The editing commands' dialogs over the main frame.
    std::unique_ptr<DialogEditingHost> m_editingHost;
    std::unique_ptr<win::CloseOnEndingSignal> m_closeOnSignal;
};
