#pragma once
// The pages of the video export wizard, in their order: the instrument, the fretboard's
// orientation (skipped both ways for the keyboard), what the instrument's labels show, and the
// video's type and file name. VideoExportWizard puts them together and reads their answers.

#include <wx/radiobox.h>
#include <wx/wizard.h>

class wxRadioButton;
class wxTextCtrl;

class InstrumentWizardPage : public wxWizardPage {
public:
    InstrumentWizardPage(wxWizard* wizard, wxWizardPage* previous, wxWizardPage* next,
                         const wxBitmap& bitmap = wxNullBitmap);
    wxWizardPage* GetPrev() const override { return m_previous; }
    // The keyboard goes past the fretboard page to the one after it.
    wxWizardPage* GetNext() const override;
    // A VideoInstrument.
    int GetSelection() const { return m_radioBox->GetSelection(); }
    wxRadioBox* GetRadioBox() const { return m_radioBox; }

private:
    wxRadioBox* m_radioBox;
    wxWizardPage* m_previous;
    wxWizardPage* m_next;
};

class LabelsWizardPage : public wxWizardPage {
public:
    LabelsWizardPage(wxWizard* wizard, wxWizardPage* previous, wxWizardPage* next,
                     const wxBitmap& bitmap = wxNullBitmap);
    // The fretboard page, or for the keyboard the instrument page before it.
    wxWizardPage* GetPrev() const override;
    wxWizardPage* GetNext() const override { return m_next; }
    // A VideoLabels.
    int GetSelection() const { return m_radioBox->GetSelection(); }
    wxRadioBox* GetRadioBox() const { return m_radioBox; }

private:
    wxRadioBox* m_radioBox;
    wxWizardPage* m_previous;
    wxWizardPage* m_next;
};

class FretboardWizardPage : public wxWizardPageSimple {
public:
    FretboardWizardPage(wxWizard* wizard, wxWizardPage* previous = nullptr, wxWizardPage* next = nullptr,
                        const wxBitmap& bitmap = wxNullBitmap);
    // An EFretboardPosition; Standard (1) when no button is selected.
    int GetPosition() const;
    wxRadioButton* GetStandardButton() const { return m_standard; }
    wxRadioButton* GetStandardReversedButton() const { return m_standardReversed; }
    wxRadioButton* GetFrontButton() const { return m_front; }
    wxRadioButton* GetFrontReversedButton() const { return m_frontReversed; }

private:
    wxRadioButton* m_standard;
    wxRadioButton* m_standardReversed;
    wxRadioButton* m_front;
    wxRadioButton* m_frontReversed;
};

class VideoTypeWizardPage : public wxWizardPageSimple {
public:
    VideoTypeWizardPage(wxWizard* wizard, wxWizardPage* previous = nullptr, wxWizardPage* next = nullptr,
                        const wxBitmap& bitmap = wxNullBitmap);
    // A VideoType.
    int GetSelection() const { return m_radioBox->GetSelection(); }
    // The typed name with the chosen type's extension added when missing.
    wxString GetFileName();
    // Leaving forward needs a file name; without one the user is told and the page stays.
    bool TransferDataFromWindow() override;
    wxRadioBox* GetRadioBox() const { return m_radioBox; }
    wxTextCtrl* GetFileNameCtrl() const { return m_fileNameCtrl; }
    // Until a name is typed, "..." offers this document's folder and name.
    void SetDocumentPath(const wxString& path) { m_documentPath = path; }

private:
    void OnBrowse(wxCommandEvent& event);

    wxRadioBox* m_radioBox;
    wxTextCtrl* m_fileNameCtrl;
    wxString m_fileName;
    wxString m_documentPath;
};

// The wizard with its four pages linked in their order, run from the instrument page.
class VideoExportWizard {
public:
    // documentPath: the open document's, whose folder and name the video is first offered.
    explicit VideoExportWizard(wxWindow* parent, const wxString& documentPath = wxString());
    ~VideoExportWizard();
    VideoExportWizard(const VideoExportWizard&) = delete;
    VideoExportWizard& operator=(const VideoExportWizard&) = delete;

    // Shows the wizard modally; true when the user finished it, false when cancelled.
    bool Run();

    wxWizard* GetWizard() const { return m_wizard; }
    InstrumentWizardPage* GetInstrumentPage() const { return m_instrument; }
    FretboardWizardPage* GetFretboardPage() const { return m_fretboard; }
    LabelsWizardPage* GetLabelsPage() const { return m_labels; }
    VideoTypeWizardPage* GetVideoTypePage() const { return m_videoType; }

private:
    wxWizard* m_wizard;
    FretboardWizardPage* m_fretboard;
    VideoTypeWizardPage* m_videoType;
    LabelsWizardPage* m_labels;
    InstrumentWizardPage* m_instrument;
};
