/*
 * Keeps owned chords in m_chords with two lists beside them, m_ids and m_names, filled in step
 * from each entry when it is added, copied or sorted. Lookups by id or name search those lists,
 * not the entries, so an entry renamed after adding is still found under its old name until Sort
 * rebuilds the lists. Copies hold clones, and each removal or Clear deletes the entries it drops.
 */
#include "chords/core/ChordDatabase.h"

#include <algorithm>

#include "chords/core/ChordExpert.h"

namespace harmokit {

ChordDatabase::ChordDatabase() = default;

ChordDatabase::ChordDatabase(const ChordDatabase& other) : m_type(other.m_type), m_version(other.m_version)
{
    CopyEntriesOf(other);
}

ChordDatabase& ChordDatabase::operator=(const ChordDatabase& other)
{
    // Without this check, Clear would delete the entries of the object being copied before they
    // could be cloned.
    if (&other == this)
        return *this;
    Clear();
    m_type = other.m_type;
    m_version = other.m_version;
    CopyEntriesOf(other);
    return *this;
}

ChordDatabase::~ChordDatabase()
{
    Clear();
}

void ChordDatabase::CopyEntriesOf(const ChordDatabase& other)
{
    // Reads the other database's three lists at the same index, so they must be of one length; the
    // id and name are copied as stored, not derived again from the clone.
    for (std::size_t i = 0; i < other.m_chords.size(); ++i)
    {
        m_chords.push_back(other.m_chords[i]->Clone());
        m_ids.push_back(other.m_ids[i]);
        m_names.push_back(other.m_names[i]);
    }
}

// Changes made through this reference do not reach m_ids and m_names.
std::vector<ChordClass*>& ChordDatabase::GetChords()
{
    return m_chords;
}

const std::vector<ChordClass*>& ChordDatabase::GetChords() const
{
    return m_chords;
}

std::vector<std::string>& ChordDatabase::GetChordNames()
{
    return m_names;
}

unsigned ChordDatabase::GetChordCount() const
{
    return static_cast<unsigned>(m_chords.size());
}

ChordClass* ChordDatabase::GetChordByIndex(unsigned index) const
{
    return index < m_chords.size() ? m_chords[index] : nullptr;
}

int ChordDatabase::IndexOfId(unsigned id) const
{
    // Id 0 is no chord: an entry whose name did not parse must not answer for it.
    if (id == 0)
        return -1;
    // Linear search; with duplicate ids the first entry wins.
    const auto found = std::find(m_ids.begin(), m_ids.end(), id);
    return found == m_ids.end() ? -1 : static_cast<int>(found - m_ids.begin());
}

int ChordDatabase::IndexOfName(const std::string& name) const
{
    const auto found = std::find(m_names.begin(), m_names.end(), name);
    return found == m_names.end() ? -1 : static_cast<int>(found - m_names.begin());
}

ChordClass* ChordDatabase::GetChordById(unsigned id) const
{
    const int index = IndexOfId(id);
    return index < 0 ? nullptr : m_chords[index];
}

ChordClass* ChordDatabase::GetChordByIdenticalName(const std::string& name) const
{
    const int index = IndexOfName(name);
    return index < 0 ? nullptr : m_chords[index];
}

ChordClass* ChordDatabase::GetChordByName(const std::string& name) const
{
    if (ChordClass* chord = GetChordByIdenticalName(name))
        return chord;
    ChordExpert& expert = ChordExpert::Instance();
    const unsigned id = expert.GetChordId(name);
    if (id == 0)
        return nullptr;
    // Writing the parsed id back as a name and parsing that gives the id of the canonical
    // spelling, so an entry stored under the canonical spelling is found from any other spelling
    // of the same chord before the plain id is tried.
    const unsigned canonicalId = expert.GetChordId(expert.GetChordName(id));
    if (ChordClass* chord = GetChordById(canonicalId))
        return chord;
    return GetChordById(id);
}

bool ChordDatabase::AddChord(ChordClass* chord)
{
    return AddChord(chord, static_cast<unsigned>(m_chords.size()));
}

bool ChordDatabase::AddChord(ChordClass* chord, unsigned index)
{
    if (chord == nullptr)
        return false;
    // Calling the getters fills in the chord's missing id or name now; an unparsable name is
    // stored with id 0, which IndexOfId never matches.
    const unsigned id = chord->GetChordId();
    std::string name = chord->GetName();
    if (index >= m_chords.size())
    {
        m_chords.push_back(chord);
        m_ids.push_back(id);
        m_names.push_back(std::move(name));
        return true;
    }
    m_chords.insert(m_chords.begin() + index, chord);
    m_ids.insert(m_ids.begin() + index, id);
    m_names.insert(m_names.begin() + index, std::move(name));
    return true;
}

bool ChordDatabase::RemoveChordByIndex(unsigned index)
{
    // When the lists have drifted apart in length, nothing is deleted and false is returned.
    if (index >= m_chords.size() || m_ids.size() != m_chords.size() || m_names.size() != m_chords.size())
        return false;
    // Pointers to this entry handed out earlier by the lookups dangle after the delete.
    delete m_chords[index];
    m_chords.erase(m_chords.begin() + index);
    m_ids.erase(m_ids.begin() + index);
    m_names.erase(m_names.begin() + index);
    return true;
}

bool ChordDatabase::RemoveChordByName(const std::string& name)
{
    const int index = IndexOfName(name);
    return index >= 0 && RemoveChordByIndex(static_cast<unsigned>(index));
}

bool ChordDatabase::RemoveChordById(unsigned id)
{
    const int index = IndexOfId(id);
    return index >= 0 && RemoveChordByIndex(static_cast<unsigned>(index));
}

void ChordDatabase::Clear()
{
    for (ChordClass* chord : m_chords)
        delete chord;
    m_chords.clear();
    m_ids.clear();
    m_names.clear();
}

void ChordDatabase::Sort()
{
    // The stable sort keeps entries whose names order equally in their present order.
    std::stable_sort(m_chords.begin(), m_chords.end(),
                     [](const ChordClass* a, const ChordClass* b) { return *a < *b; });
    // Rebuilt from the entries as they are now, which brings renamed entries back in line with the
    // lookups.
    m_ids.clear();
    m_names.clear();
    for (const ChordClass* chord : m_chords)
    {
        m_ids.push_back(chord->GetChordId());
        m_names.push_back(chord->GetName());
    }
}

const std::string& ChordDatabase::GetType() const
{
    return m_type;
}

const std::string& ChordDatabase::GetVersion() const
{
    return m_version;
}

} // namespace harmokit
