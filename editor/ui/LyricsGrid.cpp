/*
 * Shows the open document's verses in a two-column wxGrid and writes edited cells back to them.
 * Refill rebuilds the rows and keeps an unowned pointer to each verse, and row indices map
 * straight to those pointers. The cell-changed event copies the text into the verse, marks the
 * current wxDocument modified and moves the play cursor. A double-click only moves the cursor.
 * Forget and CommitEdit control whether a pending cell edit reaches its verse.
 */
#include "editor/ui/LyricsGrid.h"

#include <wx/docview.h>
#include <wx/datetime.h>

#include "document/DocumentQv7Element.h"
#include "document/LyricsQv7Element.h"
#include "document/Qv7ElementList.h"
#include "document/VerseQv7Element.h"
#include "editor/core/AudioDocument.h"
#include "editor/core/AudioPlayer.h"
#include "editor/ui/TimelineCanvas.h"
#include "language/Lexicant.h"

namespace {

constexpr int kTimeColumn = 0;
constexpr int kTextColumn = 1;

wxString Text(const char* section, const char* key) {
    return wxString::FromUTF8(Lexicant::GetInstance()->GetText(section, key));
}

} // namespace

LyricsGrid::LyricsGrid(wxWindow* parent)
    : wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "grid") {
    // The grid starts with no rows; Refill adds them.
    CreateGrid(0, 2, wxGridSelectCells);
    SetColLabelSize(22);
    SetRowLabelSize(30);
    SetColLabelValue(kTimeColumn, Text("GridLyrics", "Time"));
    SetColLabelValue(kTextColumn, Text("GridLyrics", "Lyrics"));
    SetColSize(kTimeColumn, 80);
    SetColSize(kTextColumn, 700);
    auto* timeColumn = new wxGridCellAttr;
    timeColumn->SetReadOnly();
    SetColAttr(kTimeColumn, timeColumn);
    auto* textColumn = new wxGridCellAttr;
    // The limit applies to typing only; text put in by Refill through SetCellValue is not cut.
    textColumn->SetEditor(new wxGridCellTextEditor(kMaxVerseLength));
    SetColAttr(kTextColumn, textColumn);
    Bind(wxEVT_GRID_CELL_CHANGED, &LyricsGrid::OnCellChanged, this);
    Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &LyricsGrid::OnCellDoubleClick, this);
}

wxString LyricsGrid::FormatTime(int milliseconds) {
    // Minutes, seconds and milliseconds, zero-padded: 83456 ms shows as "01:23.456".
    return wxTimeSpan::Milliseconds(milliseconds).Format("%M:%S.%l");
}

void LyricsGrid::RemoveAllRows() {
    // An empty table refuses to delete even zero rows.
    if (GetNumberRows() > 0) DeleteRows(0, GetNumberRows());
}

void LyricsGrid::Forget() {
    // The verses are going: a text still being typed has none left to go to.
    m_verses.clear();
    // DisableCellEditControl may send the cell-changed event, but m_verses is already empty, so
    // OnCellChanged finds no verse and drops the text.
    if (IsCellEditControlEnabled()) DisableCellEditControl();
    RemoveAllRows();
}

void LyricsGrid::CommitEdit() {
    // Closing the editor hands its text to the cell, whose change reaches the verse.
    if (IsCellEditControlEnabled()) DisableCellEditControl();
}

void LyricsGrid::Refill() {
    // Committing before Forget lets a pending text reach its verse while the pointers are still
    // held.
    CommitEdit();
    Forget();
    // The grid stores pointers into the document tree but owns none of the verses.
    m_verses = Qv7ListToVector<VerseQv7Element>(DocumentQv7Element::GetInstance()->GetLyrics()->GetVerses());
    if (m_verses.empty()) return;
    AppendRows(static_cast<int>(m_verses.size()));
    for (std::size_t i = 0; i < m_verses.size(); ++i) {
        const int row = static_cast<int>(i);
        SetCellValue(row, kTimeColumn, FormatTime(m_verses[i]->GetTimestamp()));
        SetCellValue(row, kTextColumn, AudioDocument::ShownText(m_verses[i]->GetText()));
    }
}

VerseQv7Element* LyricsGrid::GetVerse(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= m_verses.size()) return nullptr;
    return m_verses[static_cast<std::size_t>(row)];
}

void LyricsGrid::MoveCursorTo(const VerseQv7Element& verse) {
    AudioPlayer* player = AudioPlayer::GetInstance();
    // The pixel is the timestamp times the current zoom, truncated: 1500 ms at 0.1 px/ms gives
    // 150.
    const auto px = static_cast<std::int64_t>(static_cast<float>(verse.GetTimestamp()) * player->PixelsPerMs());
    player->SetPositionPx(px);
    if (m_canvas != nullptr) {
        m_canvas->ScrollTo(px);
        m_canvas->Refresh();
    }
}

void LyricsGrid::OnCellChanged(wxGridEvent& event) {
    VerseQv7Element* verse = GetVerse(event.GetRow());
    // Edits to the read-only time column and rows with no verse are ignored.
    if (verse == nullptr || event.GetCol() != kTextColumn) return;
    MoveCursorTo(*verse);
    verse->SetText(GetCellValue(event.GetRow(), kTextColumn));
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    // The document is marked modified only when a manager and a current document both exist.
    if (wxDocument* document = manager != nullptr ? manager->GetCurrentDocument() : nullptr) document->Modify(true);
}

void LyricsGrid::OnCellDoubleClick(wxGridEvent& event) {
    // Skip lets the grid's own double-click handling run as well.
    event.Skip();
    if (const VerseQv7Element* verse = GetVerse(event.GetRow())) MoveCursorTo(*verse);
}
