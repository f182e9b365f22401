#include "editor/app/VelorinEditorApp.h"

#include "editor/app/EditorDocManager.h"
#include "editor/app/EditorDocument.h"
#include "editor/app/EditorFrame.h"
#include "editor/app/EditorText.h"
#include "editor/app/EditorView.h"
#include "editor/ui/DialogEditingHost.h"
#include "platform/wxhooks/CloseOnEndingSignal.h"
#include "platform/wxhooks/WindowOnScreen.h"

#include <wx/display.h>
#include <wx/docview.h>
#include <wx/gdicmn.h>

VelorinEditorApp* VelorinEditorApp::GetInstance()
{
    static VelorinEditorApp* instance = new VelorinEditorApp();
    return instance;
}

VelorinEditorApp::VelorinEditorApp() = default;

VelorinEditorApp::~VelorinEditorApp() = default;

void VelorinEditorApp::SetProgramFolder(const std::string& folder)
{
    m_programFolder = folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

bool VelorinEditorApp::Init()
{
    m_docManager = new EditorDocManager;
    m_docManager->SetMaxDocsOpen(1);
    const wxString extension = editor::GetText("Files", "Qv7Extension");
    const wxString lower = extension.Lower();
    const wxString upper = extension.Upper();
    // The template registers itself with the manager, which owns it.
    new wxDocTemplate(m_docManager, editor::GetText("Files", "FileTypeName"), "*." + lower + ";*." + upper,
                      wxEmptyString, lower, "VelorinEditorDocument", "VelorinEditorView",
                      CLASSINFO(VelorinEditorDocument), CLASSINFO(VelorinEditorView));
    // Maximised; the size given is what it keeps where no window manager maximises it.
    m_frame = new VelorinEditorFrame(m_docManager, nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxGetClientDisplayRect().GetSize(), wxDEFAULT_FRAME_STYLE | wxMAXIMIZE);
    // The signals' handlers are the process's: the previous frame's go before this one's come.
    m_closeOnSignal.reset();
    m_closeOnSignal = std::make_unique<win::CloseOnEndingSignal>(*m_frame);
    // The boxes the document may raise must stand in front of the frame, not come up before
    // the window manager has put the frame on the screen (and then under it).
    win::ShowOnScreen(*m_frame);
    m_editingHost = std::make_unique<DialogEditingHost>(m_frame, m_frame->GetChordNameArray());
    EditingHost::Install(m_editingHost.get());
    if (!m_fileToOpen.empty()) m_docManager->CreateDocument(m_fileToOpen, wxDOC_SILENT);
    return true;
}

void VelorinEditorApp::StartupOver()
{
    if (m_closeOnSignal) m_closeOnSignal->StartupOver();
}

bool VelorinEditorApp::EndingAsked() const { return m_closeOnSignal && m_closeOnSignal->EndingAsked(); }

void VelorinEditorApp::ForgetFrame(const VelorinEditorFrame* frame)
{
    if (m_frame != frame) return;
    m_frame = nullptr;
    // Its dialogs had the frame as parent.
    EditingHost::Install(nullptr);
    m_editingHost.reset();
}

void VelorinEditorApp::Shutdown()
{
    m_closeOnSignal.reset();
    EditingHost::Install(nullptr);
    m_editingHost.reset();
    delete m_docManager;
    m_docManager = nullptr;
    m_frame = nullptr;
}

void VelorinEditorApp::RunVideoExport()
{
    if (!m_frame) return;
    wxCommandEvent command;
    m_frame->OnExportToVideo(command);
}
