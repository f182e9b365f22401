/*
 * Stores one fretted chord shape as parallel per-string fret and finger lists plus a packed 64-bit
 * position id, packed and unpacked through the FretboardChordExpert singleton. The id constructor
 * fills the lists from the id and the list constructor computes the id from the lists; afterwards
 * the editing methods change only the lists, so the id keeps the value it was built or assigned
 * with. Equality goes by that id.
 */
#include "chords/core/FretboardChordPosition.h"

#include <algorithm>

#include "platform/util/Util.h"

namespace harmokit {

namespace {

// Eight 5-bit fret fields fill bits 0-39, which is why the finger fields start at bit 40; eight
// 3-bit finger fields then fill bits 40-63.
constexpr std::size_t kMaxStrings = 8;
constexpr unsigned kFretBits = 5;
constexpr unsigned kFingerBits = 3;
constexpr unsigned kFirstFingerBit = 40;
// 31 is the largest 5-bit value and lies above the not-played fret 30, so it can mark a string the
// instrument lacks.
constexpr unsigned long long kNoStringFret = 31;
constexpr unsigned long long kNoStringFinger = FRET_FINGER_FILLER;

} // namespace

FretboardChordPosition::FretboardChordPosition() : m_positionId(0), m_tonicString(kNoTonicString) {}

FretboardChordPosition::FretboardChordPosition(const std::string& name, long long positionId)
    : ChordPosition(name), m_positionId(positionId), m_tonicString(kNoTonicString)
{
    FretboardChordExpert::Instance().GetPositionFrets(positionId, m_frets);
    FretboardChordExpert::Instance().GetPositionFingers(positionId, m_fingers);
}

// m_positionId is computed from the parameters, not from m_frets and m_fingers, so it does not
// depend on those members being initialized first.
FretboardChordPosition::FretboardChordPosition(const std::string& name, const std::vector<int>& frets,
                                               const std::vector<EFretLeftFinger>& fingers)
    : ChordPosition(name),
      m_positionId(FretboardChordExpert::Instance().GetPositionId(frets, fingers)),
      m_tonicString(kNoTonicString),
      m_frets(frets),
      m_fingers(fingers)
{
}

FretboardChordPosition::FretboardChordPosition(const FretboardChordPosition& other)
    : ChordPosition(other),
      m_positionId(other.m_positionId),
      m_tonicString(other.m_tonicString),
      m_frets(other.m_frets),
      m_fingers(other.m_fingers)
{
}

FretboardChordPosition* FretboardChordPosition::Clone() const
{
    return new FretboardChordPosition(*this);
}

bool FretboardChordPosition::Equals(const ChordClass& other) const
{
    // Only the id is compared, so positions whose lists were edited apart after construction still
    // compare equal while their ids match.
    if (!ChordClass::Equals(other))
        return false;
    const auto* position = dynamic_cast<const FretboardChordPosition*>(&other);
    return position != nullptr && position->m_positionId == m_positionId;
}

void FretboardChordPosition::operator=(const ChordClass& other)
{
    if (&other == this)
        return;
    ChordClass::operator=(other);
    // Assigning from a ChordClass of another kind copies only the base part and leaves the id,
    // tonic and lists as they were.
    if (const auto* position = dynamic_cast<const FretboardChordPosition*>(&other))
    {
        m_positionId = position->m_positionId;
        m_tonicString = position->m_tonicString;
        m_frets = position->m_frets;
        m_fingers = position->m_fingers;
    }
}

void FretboardChordPosition::operator=(const FretboardChordPosition& other)
{
    operator=(static_cast<const ChordClass&>(other));
}

long long FretboardChordPosition::GetPositionId() const
{
    return m_positionId;
}

std::vector<int>& FretboardChordPosition::GetFrets()
{
    return m_frets;
}

const std::vector<int>& FretboardChordPosition::GetFrets() const
{
    return m_frets;
}

std::vector<EFretLeftFinger>& FretboardChordPosition::GetFingers()
{
    return m_fingers;
}

const std::vector<EFretLeftFinger>& FretboardChordPosition::GetFingers() const
{
    return m_fingers;
}

void FretboardChordPosition::SetFrets(const std::vector<int>& frets)
{
    m_frets = frets;
}

void FretboardChordPosition::SetFingers(const std::vector<EFretLeftFinger>& fingers)
{
    m_fingers = fingers;
}

int FretboardChordPosition::GetTonicString() const
{
    return m_tonicString;
}

int FretboardChordPosition::GetTonicFret() const
{
    // kNoTonicString is 8, past the last index of any list of eight strings or fewer, so it falls
    // into this branch like any other out-of-range index.
    if (m_tonicString < 0 || static_cast<std::size_t>(m_tonicString) >= m_frets.size())
        return kStringNotPlayed;
    return m_frets[m_tonicString];
}

bool FretboardChordPosition::SetTonicNote(int fret, int string)
{
    // Only the fret list bounds the index here, and the finger of that string is left unchanged.
    if (string < 0 || static_cast<std::size_t>(string) >= m_frets.size())
        return false;
    m_tonicString = string;
    m_frets[string] = fret;
    return true;
}

bool FretboardChordPosition::InsertNote(int fret, int string, EFretLeftFinger finger)
{
    // Both lists are checked because both are written; a string beyond the shorter list is
    // refused.
    if (!IsStringIndex(string))
        return false;
    m_frets[string] = fret;
    m_fingers[string] = finger;
    return true;
}

bool FretboardChordPosition::DeleteNote(int string)
{
    if (!IsStringIndex(string))
        return false;
    m_frets[string] = kStringNotPlayed;
    m_fingers[string] = FRET_FINGER_NONE;
    return true;
}

bool FretboardChordPosition::HasNote(int fret, int string) const
{
    return IsStringIndex(string) && m_frets[string] == fret;
}

bool FretboardChordPosition::HasTonicNote() const
{
    // A tonic string whose fret is the not-played mark, for example after DeleteNote on it, counts
    // as no tonic.
    return m_tonicString != kNoTonicString && GetTonicFret() != kStringNotPlayed;
}

std::vector<int> FretboardChordPosition::GetMidiFrequences(const std::vector<int>& openStringNotes) const
{
    const std::size_t count = std::min(openStringNotes.size(), m_frets.size());
    std::vector<int> notes;
    notes.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        notes.push_back(m_frets[i] == kStringNotPlayed ? -1 : openStringNotes[i] + m_frets[i]);
    return notes;
}

bool FretboardChordPosition::IsStringIndex(int string) const
{
    return string >= 0 && static_cast<std::size_t>(string) < m_frets.size() &&
           static_cast<std::size_t>(string) < m_fingers.size();
}

FretboardChordExpert& FretboardChordExpert::Instance()
{
    static FretboardChordExpert instance;
    return instance;
}

long long FretboardChordExpert::GetPositionId(const std::vector<int>& frets,
                                              const std::vector<EFretLeftFinger>& fingers) const
{
    const std::size_t count = std::min(frets.size(), fingers.size());
    if (count > kMaxStrings)
        return 0;
    // Shifted as unsigned: a finger field reaches bit 63.
    unsigned long long id = 0;
    // Example: a six-string position with string 0 at fret 3, finger 2 puts 3 in bits 0-4 and 2 in
    // bits 40-42, while strings 6 and 7 get 31 in bits 30-39 and the filler finger in bits 58-63.
    for (std::size_t i = 0; i < kMaxStrings; ++i)
    {
        const unsigned long long fret = i < count ? static_cast<unsigned long long>(frets[i]) : kNoStringFret;
        const unsigned long long finger =
            i < count ? static_cast<unsigned long long>(fingers[i]) : kNoStringFinger;
        id |= fret << (kFretBits * i);
        id |= finger << (kFirstFingerBit + kFingerBits * i);
    }
    return static_cast<long long>(id);
}

bool FretboardChordExpert::IsValidPosition(const std::vector<int>& frets,
                                           const std::vector<EFretLeftFinger>& fingers) const
{
    if (frets.size() != fingers.size() || frets.size() > kMaxStrings)
        return false;
    for (std::size_t i = 0; i < frets.size(); ++i)
    {
        // 30 is accepted as the not-played mark, but 31, the no-string filler, is rejected.
        if (frets[i] < 0 || frets[i] > FretboardChordPosition::kStringNotPlayed)
            return false;
        if (frets[i] == FretboardChordPosition::kStringNotPlayed && fingers[i] != FRET_FINGER_NONE)
            return false;
    }
    return true;
}

void FretboardChordExpert::GetPositionFrets(long long id, std::vector<int>& frets) const
{
    // Frets are read as eight 5-bit fields from bit 0 and fingers as eight 3-bit fields from bit
    // 40, the same layout GetPositionId writes.
    Util::ReadIntegersFromBinaryId(id, 0, kFretBits, kMaxStrings, frets);
}

void FretboardChordExpert::GetPositionFingers(long long id, std::vector<EFretLeftFinger>& fingers) const
{
    std::vector<int> values;
    Util::ReadIntegersFromBinaryId(id, kFirstFingerBit, kFingerBits, kMaxStrings, values);
    fingers.clear();
    for (int value : values)
        fingers.push_back(static_cast<EFretLeftFinger>(value));
}

} // namespace harmokit
