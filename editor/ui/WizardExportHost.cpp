/*
 * Implements the video export host over the editor's main frame: AskChoices runs the wizard and
 * copies its pages' answers into the request, and the progress methods drive one ExportProgress
 * dialog. BeginProgress creates that dialog and EndProgress destroys it, so between them
 * m_progress is set and outside them each progress call does nothing.
 */
#include "editor/ui/WizardExportHost.h"

#include "editor/ui/ExportProgress.h"
#include "editor/ui/VideoWizardPages.h"
#include "language/Lexicant.h"

WizardExportHost::WizardExportHost(wxWindow* parent, const wxString& documentPath)
    : m_parent(parent), m_documentPath(documentPath) {}

WizardExportHost::~WizardExportHost() = default;

bool WizardExportHost::AskChoices(VideoExportRequest& request) {
    // The wizard lives only for this call, so every answer is read before it is destroyed.
    VideoExportWizard wizard(m_parent, m_documentPath);
    // On cancel the request is left untouched.
    if (!wizard.Run()) return false;
    request.instrument = wizard.GetInstrumentPage()->GetSelection();
    request.fretboardPosition = wizard.GetFretboardPage()->GetPosition();
    request.labelType = wizard.GetLabelsPage()->GetSelection();
    request.videoType = wizard.GetVideoTypePage()->GetSelection();
    request.fileName = wizard.GetVideoTypePage()->GetFileName();
    return true;
}

void WizardExportHost::BeginProgress(int range) {
    const Lexicant* texts = Lexicant::GetInstance();
    // Assigning a new dialog destroys any one left from an earlier BeginProgress.
    m_progress = std::make_unique<ExportProgress>(wxString::FromUTF8(texts->GetText("VideoProgressDlg", "Title")),
                                                  wxString::FromUTF8(texts->GetText("VideoProgressDlg", "Message")),
                                                  m_parent);
    m_progress->Begin(range);
}

void WizardExportHost::SetProgressMessage(const wxString& text) {
    if (m_progress) m_progress->SetMessage(text);
}

void WizardExportHost::SetProgressValue(int value) {
    if (m_progress) m_progress->SetValue(value);
}

void WizardExportHost::DisableCancel() {
    if (m_progress) m_progress->DisableCancel();
}

void WizardExportHost::EndProgress() {
    if (!m_progress) return;
    m_progress->End();
    m_progress.reset();
}

VideoProgress WizardExportHost::FrameProgress() {
    // Called between BeginProgress and EndProgress; outside them nothing watches.
    if (!m_progress) return VideoProgress();
    // The callback checks m_progress on each frame, so after EndProgress it returns true instead
    // of touching a freed dialog.
    return [this](unsigned timeMs) { return m_progress ? m_progress->AsVideoProgress()(timeMs) : true; };
}
