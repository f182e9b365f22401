#include "editor/core/Qv7Renderer.h"

#include <algorithm>
#include <limits>

#include <wx/dc.h>
#include <wx/dcprint.h>
#include <wx/dcps.h>

#include "document/Qv7.h"
#include "editor/core/AudioDocument.h"
#include "language/Lexicant.h"

namespace {

constexpr int kLabelPointSize = 14;

// Printed pages: the toolkit's printer context, or its PostScript one, which the generic
// printing of Linux desktops draws into.
bool IsPrinterContext(const wxDC& dc) {
    if (dc.IsKindOf(wxCLASSINFO(wxPrinterDC))) return true;
#if wxUSE_POSTSCRIPT
    if (dc.IsKindOf(wxCLASSINFO(wxPostScriptDC))) return true;
#endif
    return false;
}

} // namespace

Qv7Renderer::Qv7Renderer() : m_document(DocumentQv7Element::GetInstance()) {}

Qv7Renderer::~Qv7Renderer() = default;

wxFont Qv7Renderer::LabelFont() {
    const wxString face = wxString::FromUTF8(Lexicant::GetInstance()->GetText("Preferences", "FontName"));
    return wxFont(kLabelPointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, face,
                  wxFONTENCODING_DEFAULT);
}

void Qv7Renderer::DrawLabels(wxDC& dc, float pixelsPerMs) {
    m_dc = &dc;
    // One font for the whole paint; the label sizes measured with it stay valid while it does.
    m_font = LabelFont();
    if (m_font.GetFaceName() != m_measuredFace) {
        m_extents.clear();
        m_measuredFace = m_font.GetFaceName();
        m_laidOut = false;
    }
    dc.SetFont(m_font);
    if (!IsLaidOut(pixelsPerMs)) LayOut(pixelsPerMs);

    // The boxes are the canvas's hit areas, which a command may have changed since: every paint
    // puts them back, a store per label.
    for (const Band* band : {&m_chords, &m_verses})
        for (const Label& label : band->labels) label.element->GetAppearance()->SetBoundingBox(label.box);
    for (Qv7Element* element : m_unlabelled) element->GetAppearance()->SetBoundingBox(AudioDocument::NoBox());

    std::int64_t left = 0;
    std::int64_t right = 0;
    AudioDocument::VisibleColumns(dc, left, right);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // A selection is a screen matter: printed pages show every label in black.
    const bool printing = IsPrinterContext(dc);
    DrawBand(m_chords, left, right, printing);
    DrawBand(m_verses, left, right, printing);
    // Leaves the context with the label size but the default face for whoever draws next.
    dc.SetFont(wxFont(kLabelPointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                      wxEmptyString));
    m_dc = nullptr;
}

bool Qv7Renderer::IsLaidOut(float pixelsPerMs) const {
    return m_laidOut && m_layoutRevision == Qv7Element::GetTreeRevision() && m_layoutPixelsPerMs == pixelsPerMs;
}

void Qv7Renderer::LayOut(float pixelsPerMs) {
    m_pixelsPerMs = pixelsPerMs;
    m_chords.Clear();
    m_verses.Clear();
    m_unlabelled.clear();
    m_document->Accept(*this);
    m_chords.Sort();
    m_verses.Sort();
    m_laidOut = true;
    m_layoutRevision = Qv7Element::GetTreeRevision();
    m_layoutPixelsPerMs = pixelsPerMs;
}

void Qv7Renderer::Band::Clear() {
    labels.clear();
    reach.clear();
}

void Qv7Renderer::Band::Sort() {
    // Stable: labels at one column keep the tree's order, as they were drawn before.
    std::stable_sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.box.x < b.box.x; });
    reach.resize(labels.size());
    std::int64_t farthest = std::numeric_limits<std::int64_t>::min();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        farthest = std::max(farthest, std::int64_t{labels[i].box.x} + labels[i].box.width);
        reach[i] = farthest;
    }
}

void Qv7Renderer::DrawBand(const Band& band, std::int64_t left, std::int64_t right, bool printing) {
    // The first label that reaches past the window's left edge, or one before it does.
    auto first = std::upper_bound(band.reach.begin(), band.reach.end(), left) - band.reach.begin();
    for (auto i = static_cast<std::size_t>(first); i < band.labels.size(); ++i) {
        const Label& label = band.labels[i];
        if (label.box.x >= right) break;
        if (std::int64_t{label.box.x} + label.box.width <= left) continue;
        const wxColour colour = label.element->GetAppearance()->IsSelected() && !printing ? wxColour(255, 0, 0)
                                                                                          : wxColour(0, 0, 0);
        m_dc->SetTextForeground(colour);
        m_dc->SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
        m_dc->SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
        if (label.isVerse)
            m_dc->DrawEllipse(label.box.x, 4, kVerseMarkSize, kVerseMarkSize);
        else
            m_dc->DrawText(label.text, label.box.x, label.textY);
    }
}

void Qv7Renderer::VisitChildren(CompositeQv7Element& element) {
    for (int i = 0; Qv7Element* child = element.GetChild(i); ++i) child->Accept(*this);
}

void Qv7Renderer::Visit(VerseQv7Element& element) {
    int left = AudioDocument::ColumnOf(m_pixelsPerMs, element.GetTimestamp()) - kVerseMarkSize / 2;
    if (left < 0) left = 0;
    m_verses.labels.push_back(
        {&element, wxRect(left, AudioDocument::kVerseBandTop, kVerseMarkSize, AudioDocument::kVerseBandHeight),
         true, wxString(), 0});
}

void Qv7Renderer::Visit(LyricsQv7Element& element) {
    VisitChildren(element);
}

void Qv7Renderer::Visit(NameQv7Element&) {}

void Qv7Renderer::Visit(IdQv7Element&) {}

void Qv7Renderer::Visit(TimestampQv7Element&) {}

void Qv7Renderer::Visit(ChordQv7Element& element) {
    // "None" marks a stretch without a chord: no label, no hit area.
    if (AudioDocument::IsSilence(&element)) {
        m_unlabelled.push_back(&element);
        return;
    }
    unsigned int time = 0;
    wxString name;
    for (int i = 0; Qv7Element* child = element.GetChild(i); ++i) {
        if (auto* timestamp = dynamic_cast<TimestampQv7Element*>(child)) {
            time = timestamp->GetTimestamp();
        } else if (auto* nameLeaf = dynamic_cast<NameQv7Element*>(child)) {
            name = AudioDocument::ShownText(nameLeaf->GetName());
        }
    }
    // Measuring text is the costly part of a layout: each name is measured once.
    auto extent = m_extents.find(name);
    if (extent == m_extents.end()) extent = m_extents.emplace(name, m_dc->GetTextExtent(name)).first;
    const wxCoord width = extent->second.GetWidth();
    const wxCoord height = extent->second.GetHeight();
    const int x = AudioDocument::ColumnOf(m_pixelsPerMs, time);
    m_chords.labels.push_back(
        {&element, wxRect(x, AudioDocument::kChordBandTop, width, AudioDocument::kChordBandHeight), false, name,
         kChordTextCentreY - height / 2});
}

void Qv7Renderer::Visit(DocumentQv7Element& element) {
    VisitChildren(element);
}
