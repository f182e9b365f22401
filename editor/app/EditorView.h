#pragma once
// The editor's one view: draws the timeline picture into the canvas and keeps the window
// title, the canvas and the lyrics grid up to date with the document; once its document is
// closed the frame shows none (the program's title, an empty grid and timeline).

#include <wx/docview.h>

class VelorinEditorFrame;

class VelorinEditorView : public wxView {
public:
    VelorinEditorView() = default;

    bool OnCreate(wxDocument* document, long flags) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    void OnChangeFilename() override;
    bool OnClose(bool deleteWindow = true) override;

private:
    VelorinEditorFrame* m_frame = nullptr;

    wxDECLARE_DYNAMIC_CLASS(VelorinEditorView);
};
