#pragma once
// Draws the chord document on the timeline: each chord's name in the chord band (y 115, 50 high)
// and each verse as a 10-pixel circle in the verse band (y 0, 15 high), at x = time in ms x
// pixels per ms. Selected elements are red on screen and black on a printer. Every paint stores
// every label's box in its element's Appearance, as the canvas's hit area.
//
// A long song has hundreds of labels and a window shows a few: the labels are laid out (measured
// and sorted by their left column) once for a tree revision, zoom and face, and a paint finds
// the ones that reach into the columns it shows by a binary search.

#include <cstdint>
#include <map>
#include <vector>

#include <wx/font.h>
#include <wx/gdicmn.h>

#include "document/Qv7ElementVisitor.h"

class wxDC;
class CompositeQv7Element;
class Qv7Element;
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
    // One label as laid out: its element, box (the hit area) and what is drawn.
    struct Label {
        Qv7Element* element;
        wxRect box;
        bool isVerse;
        wxString text; // a chord's name
        int textY;
    };
    // Labels of one band sorted by their left column, with the rightmost column any label up to
    // each one reaches: a label that starts left of the window may still reach into it.
    struct Band {
        std::vector<Label> labels;
        std::vector<std::int64_t> reach;
        void Clear();
        void Sort();
    };

    bool IsLaidOut(float pixelsPerMs) const;
    void LayOut(float pixelsPerMs);
    void DrawBand(const Band& band, std::int64_t left, std::int64_t right, bool printing);
    void VisitChildren(CompositeQv7Element& element);

    wxDC* m_dc = nullptr;
    DocumentQv7Element* m_document;
    float m_pixelsPerMs = 0.0f;
    wxFont m_font;
    wxString m_measuredFace;
    std::map<wxString, wxSize> m_extents;

    Band m_chords;
    Band m_verses;
    // Silences: no label, and a box that nothing hits.
    std::vector<Qv7Element*> m_unlabelled;
    bool m_laidOut = false;
    std::uint64_t m_layoutRevision = 0;
    float m_layoutPixelsPerMs = 0.0f;
};
