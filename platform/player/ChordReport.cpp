#include "platform/player/ChordReport.h"

#include <utility>

namespace wmp {

namespace {

ChordShownListener& Listener()
{
    static ChordShownListener listener;
    return listener;
}

} // namespace

ChordShownListener SetChordShownListener(ChordShownListener listener)
{
    return std::exchange(Listener(), std::move(listener));
}

void ReportChordShown(const std::string& chordName)
{
    // A copy, so that a listener may replace itself while it runs.
    const ChordShownListener listener = Listener();
    if (listener) listener(chordName);
}

} // namespace wmp
