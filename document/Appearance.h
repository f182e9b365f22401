#pragma once
// Appearance: the view state that the editor's timeline keeps on each element of a chord
// document: where the element was last drawn (a box in canvas pixels) and whether it is selected.

#include <wx/gdicmn.h>

class Appearance {
public:
    // Box -1, -1, -1, -1 (never drawn), not selected.
    Appearance();
    virtual ~Appearance();

    wxRect GetBoundingBox() const;
    void SetBoundingBox(wxRect boundingBox);

    bool IsSelected() const;
    void SetSelected(bool selected);

private:
    wxRect m_boundingBox;
    bool m_selected;
};
