#include "document/UtilEditor.h"

#include <cstdlib>

#include "document/ChordQv7Element.h"
#include "document/TimestampQv7Element.h"
#include "document/VerseQv7Element.h"

namespace {
int CompareTimes(int first, int second)
{
    if (first < second)
        return -1;
    return first > second ? 1 : 0;
}

// Chord times are stored unsigned but ordered as signed values; a chord entry without a
// timestamp leaf (only a damaged file makes one) counts as time 0.
int ChordTime(const void* slot)
{
    const ChordQv7Element* chord = *static_cast<ChordQv7Element* const*>(slot);
    const TimestampQv7Element* timestamp = chord == nullptr ? nullptr : chord->GetChordTimestamp();
    return timestamp == nullptr ? 0 : static_cast<int>(timestamp->GetTimestamp());
}

int VerseTime(const void* slot)
{
    const VerseQv7Element* verse = *static_cast<VerseQv7Element* const*>(slot);
    return verse == nullptr ? 0 : verse->GetTimestamp();
}

wxString TwoDigits(long long value)
{
    return value < 10 ? wxString::Format("0%lld", value) : wxString::Format("%lld", value);
}
}

int UtilEditor::CompareChords(const void* a, const void* b)
{
    return CompareTimes(ChordTime(a), ChordTime(b));
}

int UtilEditor::CompareVerses(const void* a, const void* b)
{
    return CompareTimes(VerseTime(a), VerseTime(b));
}

wxString UtilEditor::TimeToString(int milliseconds)
{
    // Widened first, so that the magnitude of INT_MIN fits.
    long long ms = milliseconds;
    wxString sign;
    if (ms < 0) {
        sign = "-";
        ms = -ms;
    }
    long long minutes = ms / 60000;
    long long seconds = (ms / 1000) % 60;
    long long hundredths = (ms % 1000) / 10;
    return sign + wxString::Format("%lld:", minutes % 60) + TwoDigits(minutes) + ":" +
           TwoDigits(seconds) + wxString::Format(".%lld", hundredths);
}
