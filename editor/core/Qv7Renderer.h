#pragma once
// Draws the chord document on the timeline: each chord's name in the chord band (y 115, 50 high)
// and each verse as a 10-pixel circle in the verse band (y 0, 15 high), at x = time in ms x
// pixels per ms. Selected elements are red on screen and black on a printer. Every label's box is
// stored in its element's Appearance, as the canvas's hit area; only the labels within the
// columns the context shows are drawn.

#include <cstdint>
#include <map>

#include <wx/font.h>

#include "document/Qv7ElementVisitor.h"

class wxDC;
class CompositeQv7Element;
class DocumentQv7Element;

class Qv7Renderer : public Qv7ElementVisitor {
public:
    // Bound to DocumentQv7Element::GetInstance().
    Qv7Renderer();
    ~Qv7Renderer() override;

    Qv7Renderer(const Qv7Renderer&) = delete;
    Qv7Renderer& operator=(const Qv7Renderer&) = delete;

    // All chord names and verse marks, at pixelsPerMs.
    void DrawLabels(wxDC& dc, float pixelsPerMs);

    void Visit(VerseQv7Element& element) override;
    void Visit(LyricsQv7Element& element) override;
    void Visit(NameQv7Element& element) override;
    void Visit(IdQv7Element& element) override;
    void Visit(TimestampQv7Element& element) override;
    void Visit(ChordQv7Element& element) override;
    void Visit(DocumentQv7Element& element) override;

    // The font of every label: 14 points, the face named by the language file.
    static wxFont LabelFont();

    // Chord names are centred on this row.
    static constexpr int kChordTextCentreY = 140;
    static constexpr int kVerseMarkSize = 10;

private:
    void VisitChildren(CompositeQv7Element& element);
    // True when columns left .. left + width - 1 reach the columns shown.
    bool IsShown(std::int64_t left, std::int64_t width) const;

    wxDC* m_dc = nullptr;
    DocumentQv7Element* m_document;
    float m_pixelsPerMs = 0.0f;
    wxFont m_font;
    wxString m_measuredFace;
    std::map<wxString, wxSize> m_extents;
    std::int64_t m_shownLeft = 0;
    std::int64_t m_shownRight = 0;
};
