/*
 * Holds a chord as an id and a name that complete each other lazily: a getter asks ChordExpert for
 * a field that is still unset and keeps the answer in the mutable fields, while SetName resets the
 * derived fields. Equality looks only at the fields as set; ordering looks only at names.
 */
#include "chords/core/ChordClass.h"

#include "chords/core/ChordExpert.h"

namespace harmokit {

ChordClass::ChordClass() : m_id(0) {}

ChordClass::ChordClass(unsigned id) : m_id(id) {}

ChordClass::ChordClass(const std::string& name) : m_id(0), m_name(name) {}

ChordClass::ChordClass(const ChordClass& other)
    : m_id(other.m_id), m_name(other.m_name), m_fullName(other.m_fullName)
{
}

ChordClass::~ChordClass() = default;

ChordClass* ChordClass::Clone() const
{
    ChordClass* copy = new ChordClass();
    *copy = *this;
    return copy;
}

bool ChordClass::Equals(const ChordClass& other) const
{
    // Two objects with id 0 and empty names are never equal, not even to themselves; ChordClass(5)
    // and ChordClass("C") differ even when 5 is that name's id, since nothing is derived here.
    return (m_id != 0 && m_id == other.m_id) || (!m_name.empty() && m_name == other.m_name);
}

void ChordClass::operator=(const ChordClass& other)
{
    m_id = other.m_id;
    m_name = other.m_name;
    m_fullName = other.m_fullName;
}

bool ChordClass::operator==(const ChordClass& other) const
{
    return Equals(other);
}

bool ChordClass::operator!=(const ChordClass& other) const
{
    return !Equals(other);
}

bool ChordClass::operator<(const ChordClass& other) const
{
    return IsNameBefore(GetName(), other.GetName());
}

bool ChordClass::IsNameBefore(const std::string& a, const std::string& b)
{
    auto isSign = [](char c) { return c == '#' || c == 'b'; };
    // Worked: "Cm" against "C#" matches at 0, then at 1 only '#' is a sign, so "Cm" comes first;
    // "C" against "Cm" runs out at 1 and the shorter name wins.
    for (std::size_t i = 0;; ++i)
    {
        if (i >= a.size() || i >= b.size())
            return a.size() < b.size();
        // Natural roots come before the sharp and flat roots of the same letter.
        if (i == 1 && isSign(a[1]) != isSign(b[1]))
            return !isSign(a[1]);
        if (a[i] != b[i])
            return static_cast<signed char>(a[i]) < static_cast<signed char>(b[i]);
    }
}

unsigned ChordClass::GetChordId() const
{
    if (m_id == 0)
        m_id = ChordExpert::Instance().GetChordId(m_name);
    return m_id;
}

std::string ChordClass::GetName() const
{
    if (m_name.empty())
        m_name = ChordExpert::Instance().GetChordName(m_id);
    return m_name;
}

std::string ChordClass::GetFullName() const
{
    // ChordExpert::GetChordFullName answers with an empty string, so this asks again on every
    // call.
    if (m_fullName.empty())
        m_fullName = ChordExpert::Instance().GetChordFullName(m_name);
    return m_fullName;
}

void ChordClass::SetName(const std::string& name)
{
    // A rejected name leaves all three fields as they were; an accepted one clears the id and full
    // name so both follow the new name instead of the old chord.
    if (!ChordExpert::Instance().IsValidChordName(name))
        return;
    m_name = name;
    m_id = 0;
    m_fullName.clear();
}

ChordPosition::ChordPosition() = default;

ChordPosition::ChordPosition(unsigned id) : ChordClass(id) {}

ChordPosition::ChordPosition(const std::string& name) : ChordClass(name) {}

ChordPosition::ChordPosition(const ChordPosition& other) : ChordClass(other) {}

} // namespace harmokit
