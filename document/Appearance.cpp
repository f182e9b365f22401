/*
 * Accessors over the two view fields of one element; none of them calls NoteTreeChange, so drawing
 * or selecting an element leaves the tree revision where it was.
 */
#include "document/Appearance.h"

Appearance::Appearance() : m_boundingBox(-1, -1, -1, -1), m_selected(false) {}

Appearance::~Appearance() = default;

wxRect Appearance::GetBoundingBox() const { return m_boundingBox; }

void Appearance::SetBoundingBox(wxRect boundingBox) { m_boundingBox = boundingBox; }

bool Appearance::IsSelected() const { return m_selected; }

void Appearance::SetSelected(bool selected) { m_selected = selected; }
