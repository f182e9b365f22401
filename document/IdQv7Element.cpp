/*
 * Holds a chord's 64-bit id, 0 on construction. Unlike the time, name and text setters, SetId does
 * not move the tree revision.
 */
#include "document/IdQv7Element.h"

#include "document/Qv7ElementVisitor.h"

IdQv7Element::IdQv7Element() : m_id(0) {}

IdQv7Element::~IdQv7Element() = default;

long long IdQv7Element::GetId() const { return m_id; }

void IdQv7Element::SetId(long long id) { m_id = id; }

void IdQv7Element::Accept(Qv7ElementVisitor& visitor) { visitor.Visit(*this); }
