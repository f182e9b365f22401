#pragma once
// The video export command's host in the editor program: its questions asked in the export
// wizard, its progress shown in the export progress dialog, both over the main frame.

#include <memory>

#include "editor/core/VideoExportCommand.h"

class ExportProgress;
class wxWindow;

class WizardExportHost : public VideoExportHost {
public:
    explicit WizardExportHost(wxWindow* parent);
    ~WizardExportHost() override;

    bool AskChoices(VideoExportRequest& request) override;
    void BeginProgress(int range) override;
    void SetProgressMessage(const wxString& text) override;
    void SetProgressValue(int value) override;
    void DisableCancel() override;
    void EndProgress() override;
    VideoProgress FrameProgress() override;

    // The progress dialog of the export under way; null outside one.
    ExportProgress* GetProgress() const { return m_progress.get(); }

private:
    wxWindow* m_parent;
    std::unique_ptr<ExportProgress> m_progress;
};
