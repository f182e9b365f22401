/*
 * Builds the lyrics track by turning each verse of the already loaded document into a LyricsEvent,
 * appended in verse order. A blank line at 0 is added when the first verse does not start there.
 */
#include "plugin/LyricsPerformance.h"

#include "document/DocumentQv7Element.h"
#include "document/LyricsQv7Element.h"
#include "document/Qv7ElementList.h"
#include "document/VerseQv7Element.h"
#include "plugin/LyricsEvent.h"

LyricsPerformance::LyricsPerformance(int ownershipMode) : Performance(ownershipMode)
{
}

namespace {

void Append(Performance& performance, LyricsEvent* event)
{
    // In mode 2 the performance keeps a clone, and a rejected event is kept by no one, so in both
    // cases this original is freed here.
    if (!performance.AddEvent(event, -1) || performance.GetOwnershipMode() == Performance::kOwnClones)
        delete event;
}

} // namespace

int LyricsPerformance::Load(std::string)
{
    LyricsQv7Element* lyrics = DocumentQv7Element::GetInstance()->GetLyrics();
    if (lyrics == nullptr)
        return -1;

    for (VerseQv7Element* verse : Qv7ListToVector<VerseQv7Element>(lyrics->GetVerses()))
        Append(*this, new LyricsEvent(static_cast<unsigned>(verse->GetTimestamp()), verse->GetText()));

    // The panel must start empty: the trigger sorts the extra line to the front.
    if (GetEvents().empty() || GetEvents().front()->GetTimestamp() != 0)
        Append(*this, new LyricsEvent(0, wxString()));
    return 1;
}

int LyricsPerformance::Save(std::string)
{
    return 0;
}
