#include "editor/core/Qv7Renderer.h"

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
    m_pixelsPerMs = pixelsPerMs;
    // One font for the whole walk; the label sizes measured with it stay valid while it does.
    m_font = LabelFont();
    if (m_font.GetFaceName() != m_measuredFace) {
        m_extents.clear();
        m_measuredFace = m_font.GetFaceName();
    }
    AudioDocument::VisibleColumns(dc, m_shownLeft, m_shownRight);
    m_document->Accept(*this);
    // Leaves the context with the label size but the default face for whoever draws next.
    dc.SetFont(wxFont(kLabelPointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                      wxEmptyString));
}

void Qv7Renderer::VisitChildren(CompositeQv7Element& element) {
    // A selection is a screen matter: printed pages show every label in black.
    const bool printing = IsPrinterContext(*m_dc);
    for (int i = 0; Qv7Element* child = element.GetChild(i); ++i) {
        const wxColour colour = child->GetAppearance()->IsSelected() && !printing ? wxColour(255, 0, 0)
                                                                                 : wxColour(0, 0, 0);
        m_dc->SetFont(m_font);
        m_dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        m_dc->SetTextForeground(colour);
        m_dc->SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
        m_dc->SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
        child->Accept(*this);
    }
}

void Qv7Renderer::Visit(VerseQv7Element& element) {
    int left = AudioDocument::ColumnOf(m_pixelsPerMs, element.GetTimestamp()) - kVerseMarkSize / 2;
    if (left < 0) left = 0;
    element.GetAppearance()->SetBoundingBox(
        wxRect(left, AudioDocument::kVerseBandTop, kVerseMarkSize, AudioDocument::kVerseBandHeight));
    if (IsShown(left, kVerseMarkSize)) m_dc->DrawEllipse(left, 4, kVerseMarkSize, kVerseMarkSize);
}

bool Qv7Renderer::IsShown(std::int64_t left, std::int64_t width) const {
    return left + width > m_shownLeft && left < m_shownRight;
}

void Qv7Renderer::Visit(LyricsQv7Element& element) {
    VisitChildren(element);
}

void Qv7Renderer::Visit(NameQv7Element&) {}

void Qv7Renderer::Visit(IdQv7Element&) {}

void Qv7Renderer::Visit(TimestampQv7Element&) {}

void Qv7Renderer::Visit(ChordQv7Element& element) {
    unsigned int time = 0;
    wxString name;
    for (int i = 0; Qv7Element* child = element.GetChild(i); ++i) {
        if (auto* timestamp = dynamic_cast<TimestampQv7Element*>(child)) {
            time = timestamp->GetTimestamp();
        } else if (auto* nameLeaf = dynamic_cast<NameQv7Element*>(child)) {
            name = nameLeaf->GetName();
        }
    }
    // "None" marks a stretch without a chord: no label, no hit area.
    if (AudioDocument::IsSilence(&element)) {
        element.GetAppearance()->SetBoundingBox(AudioDocument::NoBox());
        return;
    }

    // Measuring text is the costly part of a paint: each name is measured once.
    auto extent = m_extents.find(name);
    if (extent == m_extents.end()) extent = m_extents.emplace(name, m_dc->GetTextExtent(name)).first;
    const wxCoord width = extent->second.GetWidth();
    const wxCoord height = extent->second.GetHeight();
    const int x = AudioDocument::ColumnOf(m_pixelsPerMs, time);
    const int y = kChordTextCentreY - height / 2;
    element.GetAppearance()->SetBoundingBox(
        wxRect(x, AudioDocument::kChordBandTop, width, AudioDocument::kChordBandHeight));
    if (IsShown(x, width)) m_dc->DrawText(name, x, y);
}

void Qv7Renderer::Visit(DocumentQv7Element& element) {
    VisitChildren(element);
}
