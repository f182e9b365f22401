/*
 * Builds the video export wizard's four pages and links them: instrument, fretboard orientation,
 * labels, then video type with the file name. The pages hold the controls, while the rules between
 * answers come from VideoExportChoices. The instrument and labels pages keep both neighbours and
 * decide at run time. With the keyboard chosen, the instrument page's next is the page after the
 * fretboard, and the labels page goes back past the fretboard to the instrument page.
 * VideoExportWizard creates the pages, wires the fixed links, runs from the instrument page, and
 * destroys the wizard window when it goes.
 */
#include "editor/ui/VideoWizardPages.h"

#include <algorithm>

#include <string>

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "editor/ui/ControlIds.h"
#include "editor/ui/EditorPictures.h"
#include "editor/ui/VideoExportChoices.h"
#include "language/Lexicant.h"
#include "platform/win/MessageBox.h"

namespace {

// The language table's texts are taken as UTF-8.
wxString Text(const std::string& text) { return wxString::FromUTF8(text); }

// A page holding one radio box of choices in one column, selection 0, the page fitted to it.
wxRadioBox* AddRadioBox(wxWizardPage* page, const wxString& label, const wxArrayString& choices) {
    auto* box = new wxRadioBox(page, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, choices, 1,
                               wxRA_SPECIFY_COLS, wxDefaultValidator, "radioBox");
    box->SetSelection(0);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(box);
    page->SetSizerAndFit(sizer);
    return box;
}

} // namespace

InstrumentWizardPage::InstrumentWizardPage(wxWizard* wizard, wxWizardPage* previous, wxWizardPage* next,
                                           const wxBitmap& bitmap)
    : wxWizardPage(wizard, bitmap), m_previous(previous), m_next(next) {
    const Lexicant* texts = Lexicant::GetInstance();
    wxArrayString choices;
    choices.Add(Text(texts->GetText("InstrumentWizardPage", "Fretboard")));
    choices.Add(Text(texts->GetText("InstrumentWizardPage", "Keyboard")));
    // The order of the choices gives their indices: Fretboard 0, Keyboard 1, the values of
    // VideoInstrument.
    m_radioBox = AddRadioBox(this, Text(texts->GetText("InstrumentWizardPage", "BoxLabel")), choices);
}

wxWizardPage* InstrumentWizardPage::GetNext() const {
    // The keyboard skips the fretboard page: the wizard goes straight to the page after it.
    if (VideoExportChoices::NextAfterInstrument(GetSelection()) == ExportWizardStep::Labels)
        return m_next != nullptr ? m_next->GetNext() : nullptr;
    return m_next;
}

LabelsWizardPage::LabelsWizardPage(wxWizard* wizard, wxWizardPage* previous, wxWizardPage* next,
                                   const wxBitmap& bitmap)
    : wxWizardPage(wizard, bitmap), m_previous(previous), m_next(next) {
    const Lexicant* texts = Lexicant::GetInstance();
    wxArrayString choices;
    choices.Add(Text(texts->GetText("LabelsWizardPage", "Fingers")));
    choices.Add(Text(texts->GetText("LabelsWizardPage", "Notes")));
    choices.Add(Text(texts->GetText("LabelsWizardPage", "Intervals")));
    // Fingers 0, Notes 1, Intervals 2, as in VideoLabels.
    m_radioBox = AddRadioBox(this, Text(texts->GetText("LabelsWizardPage", "BoxLabel")), choices);
}

wxWizardPage* LabelsWizardPage::GetPrev() const {
    if (m_previous == nullptr) return nullptr;
    // The instrument page is reached through the fretboard page's back link, which
    // VideoExportWizard sets.
    const auto* instrument = dynamic_cast<const InstrumentWizardPage*>(m_previous->GetPrev());
    // Any other page before the fretboard gives no back page.
    if (instrument == nullptr) return nullptr;
    switch (VideoExportChoices::PreviousOfLabels(instrument->GetSelection())) {
    case ExportWizardStep::Fretboard: return m_previous;
    case ExportWizardStep::Instrument: return m_previous->GetPrev();
    default: return nullptr;
    }
}

FretboardWizardPage::FretboardWizardPage(wxWizard* wizard, wxWizardPage* previous, wxWizardPage* next,
                                         const wxBitmap& bitmap)
    : wxWizardPageSimple(wizard, previous, next, bitmap) {
    const Lexicant* texts = Lexicant::GetInstance();
    auto* box = new wxStaticBox(this, wxID_ANY, Text(texts->GetText("FretboardWizardPage", "BoxLabel")),
                                wxPoint(5, 5), wxSize(340, 320), 0, "groupBox");
    // Siblings of the box at page coordinates, as the fixed layout places them.
    auto button = [this](const std::string& label, int y) {
        // Fixed x of 20; the rows step 60 pixels down: y 50, 110, 170, 230.
        return new wxRadioButton(this, wxID_ANY, Text(label), wxPoint(20, y), wxDefaultSize, 0, wxDefaultValidator,
                                 "radioButton");
    };
    m_standard = button(texts->GetText("FretboardWizardPage", "Standard"), 50);
    m_standardReversed = button(texts->GetText("FretboardWizardPage", "StandardReversed"), 110);
    m_front = button(texts->GetText("FretboardWizardPage", "Front"), 170);
    m_frontReversed = button(texts->GetText("FretboardWizardPage", "FrontReversed"), 230);
    const int pictures[] = {1, 3, 0, 2}; // the orientation beside each button, top to bottom
    // Each picture sits 20 pixels above its button's row: y 30, 90, 150, 210.
    for (int row = 0; row < 4; ++row)
        new wxStaticBitmap(this, wxID_ANY, wxBitmap(EditorPictures::Fretboard(pictures[row])),
                           wxPoint(220, 30 + 60 * row), wxDefaultSize, 0, "staticBitmap");
    // Only the group box is in the sizer; the buttons and pictures keep their fixed positions.
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(box);
    SetSizerAndFit(sizer);
}

int FretboardWizardPage::GetPosition() const {
    return VideoExportChoices::FretboardPosition(m_standard->GetValue(), m_standardReversed->GetValue(),
                                                 m_front->GetValue(), m_frontReversed->GetValue());
}

VideoTypeWizardPage::VideoTypeWizardPage(wxWizard* wizard, wxWizardPage* previous, wxWizardPage* next,
                                         const wxBitmap& bitmap)
    : wxWizardPageSimple(wizard, previous, next, bitmap) {
    const Lexicant* texts = Lexicant::GetInstance();
    wxArrayString choices;
    // Wmv 0 and Mp4 1, the values of VideoType.
    choices.Add(Text(texts->GetText("VideoTypeWizardPage", "Wmv")));
    choices.Add(Text(texts->GetText("VideoTypeWizardPage", "Mp4")));
    m_radioBox = AddRadioBox(this, Text(texts->GetText("VideoTypeWizardPage", "BoxLabel")), choices);
    auto* box = new wxStaticBox(this, wxID_ANY, Text(texts->GetText("VideoTypeWizardPage", "FileNameLabel")),
                                wxPoint(0, 260), wxSize(260, 54), 0, "groupBox");
    m_fileNameCtrl = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxPoint(10, 280), wxSize(200, -1));
    auto* browse = new wxButton(this, ID_VIDEO_FILE_BROWSE, "...", wxPoint(215, 280), wxDefaultSize, wxBU_EXACTFIT);
    // The row takes the height the theme gives its controls: a button squeezed below it shows
    // no label at all.
    // The box keeps its bottom edge at 314 and grows upwards.
    const int rowHeight = std::max(m_fileNameCtrl->GetBestSize().y, browse->GetBestSize().y);
    // Example: a row height of 24 gives a box 58 high from y 256, with its controls at y 276.
    const int boxTop = 314 - (rowHeight + 34);
    box->SetSize(0, boxTop, 260, rowHeight + 34);
    m_fileNameCtrl->SetSize(10, boxTop + 20, 200, rowHeight);
    // At least 35 pixels wide, wider when the button's best size asks for it.
    browse->SetSize(215, boxTop + 20, std::max(browse->GetBestSize().x, 35), rowHeight);
    Bind(wxEVT_BUTTON, &VideoTypeWizardPage::OnBrowse, this, ID_VIDEO_FILE_BROWSE);
}

wxString VideoTypeWizardPage::GetFileName() {
    // Rebuilt from the typed text and the selected type on each call, and stored in m_fileName.
    m_fileName = VideoExportChoices::VideoFileName(m_fileNameCtrl->GetValue(), GetSelection());
    return m_fileName;
}

bool VideoTypeWizardPage::TransferDataFromWindow() {
    // Any non-empty text passes; returning false keeps the wizard on this page.
    if (!m_fileNameCtrl->GetValue().empty()) return true;
    const Lexicant* texts = Lexicant::GetInstance();
    win::ShowMessageBox(texts->GetText("MenuFile", "NoFileName"), texts->GetText("VelorinEditor", "Title"),
                        win::MB_OK);
    return false;
}

void VideoTypeWizardPage::OnBrowse(wxCommandEvent&) {
    const wxString typed = m_fileNameCtrl->GetValue();
    // With nothing typed, the dialog starts from the document's path given through
    // SetDocumentPath.
    const wxString from = typed.empty() ? m_documentPath : typed;
    wxFileDialog dialog(this, Text(Lexicant::GetInstance()->GetText("MenuFile", "WizardTitle")), wxPathOnly(from),
                        VideoExportChoices::OfferedFileName(from, GetSelection()),
                        VideoExportChoices::FileWildcard(GetSelection()), wxFD_SAVE, wxDefaultPosition,
                        wxDefaultSize, "filedlg");
    // Cancelling leaves the typed text as it was.
    if (dialog.ShowModal() == wxID_OK) m_fileNameCtrl->SetValue(dialog.GetPath());
}

VideoExportWizard::VideoExportWizard(wxWindow* parent, const wxString& documentPath) {
    const Lexicant* texts = Lexicant::GetInstance();
    m_wizard = new wxWizard(parent, wxID_ANY, Text(texts->GetText("MenuFile", "WizardTitle")),
                            wxBitmap(EditorPictures::Wizard()), wxDefaultPosition,
                            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    // Pages are built before all their neighbours exist: the fretboard and video type pages get
    // their links through SetPrev and SetNext below, while the labels and instrument pages take
    // theirs in their constructors.
    m_fretboard = new FretboardWizardPage(m_wizard);
    m_videoType = new VideoTypeWizardPage(m_wizard);
    m_videoType->SetDocumentPath(documentPath);
    m_labels = new LabelsWizardPage(m_wizard, m_fretboard, m_videoType);
    m_instrument = new InstrumentWizardPage(m_wizard, nullptr, m_fretboard);
    // This back link is what LabelsWizardPage::GetPrev follows to reach the instrument page.
    m_fretboard->SetPrev(m_instrument);
    m_fretboard->SetNext(m_labels);
    m_videoType->SetPrev(m_labels);
    // No page after the video type: the wizard finishes there.
    m_videoType->SetNext(nullptr);
    // The first page goes into the page area sizer so that the wizard sizes its page area for it.
    m_wizard->GetPageAreaSizer()->Add(m_instrument);
}

// Destroy, not delete, is the toolkit's way to remove a top-level window.
VideoExportWizard::~VideoExportWizard() { m_wizard->Destroy(); }

// True when the user finished the wizard, false when it was cancelled.
bool VideoExportWizard::Run() { return m_wizard->RunWizard(m_instrument); }
