#pragma once
// The lyrics grid under the timeline: one row per verse of the open document in time order,
// its time (read-only, "MM:SS.mmm") and its text (at most 35 characters can be typed).
// Editing a text changes the verse, marks the document modified and moves the play cursor to
// the verse; a double-click on a row moves the cursor there (Play then starts from it).
//
// The rows point into the document's tree: Refill after every change of the verses (a text
// being typed goes to its verse first), Forget before the tree is emptied (such a text is
// dropped). Whoever acts on the whole document (save, close, print...) commits the edit first.

#include <vector>

#include <wx/grid.h>

class TimelineCanvas;
class VerseQv7Element;

class LyricsGrid : public wxGrid {
public:
    explicit LyricsGrid(wxWindow* parent);

    // The canvas kept in step with the play cursor; may be null.
    void SetCanvas(TimelineCanvas* canvas) { m_canvas = canvas; }

    // Rebuilds the rows from the document's lyrics.
    void Refill();
    // Drops every row and every pointer into the tree.
    void Forget();
    // Whether a text is being typed in a cell (not yet the verse's).
    bool IsEditing() const { return IsCellEditControlEnabled(); }
    // A text being typed becomes the verse's, as when the cell is left.
    void CommitEdit();
    // The verse of a row; null outside the rows.
    VerseQv7Element* GetVerse(int row) const;

    // A time in milliseconds as the grid shows it: minutes, seconds and milliseconds.
    static wxString FormatTime(int milliseconds);

    static constexpr int kMaxVerseLength = 35;

private:
    void OnCellChanged(wxGridEvent& event);
    void OnCellDoubleClick(wxGridEvent& event);
    // Places the play cursor on the verse and brings it into view.
    void MoveCursorTo(const VerseQv7Element& verse);
    void RemoveAllRows();

    std::vector<VerseQv7Element*> m_verses;
    TimelineCanvas* m_canvas = nullptr;
};
