/*
 * Implements a timed lyric event that holds its text and a shared lyrics panel. Firing it hands
 * the panel the start of the line as UTF-8.
 */
#include "editor/core/LyricsVideoEvent.h"

#include "drawing/LabelFont.h"
#include "drawing/LyricsLabelPanel.h"

LyricsVideoEvent::LyricsVideoEvent() = default;

LyricsVideoEvent::LyricsVideoEvent(unsigned timestamp, const wxString& text, LyricsLabelPanel* lyricsPanel)
    : Event(timestamp), text(text), lyricsPanel(lyricsPanel)
{
}

LyricsVideoEvent::~LyricsVideoEvent() = default;

Event* LyricsVideoEvent::Clone() const
{
    return new LyricsVideoEvent(GetTimestamp(), text, lyricsPanel);
}

bool LyricsVideoEvent::Equals(const Event& other) const
{
    const auto* event = dynamic_cast<const LyricsVideoEvent*>(&other);
    // The cast comes first, so the text is compared only when the other event is also a lyric
    // event.
    return Event::Equals(other) && event && event->text == text;
}

void LyricsVideoEvent::operator=(const Event& other)
{
    if (&other == this)
        return;
    SetTimestamp(other.GetTimestamp());
    const auto* event = dynamic_cast<const LyricsVideoEvent*>(&other);
    if (!event)
        return;
    text = event->text;
    // Unlike the chord event, assignment here also copies the panel pointer.
    lyricsPanel = event->lyricsPanel;
}

void LyricsVideoEvent::Trigger(unsigned)
{
    // Fired at every frame: only the start a label can draw is converted, however long the line.
    if (lyricsPanel)
        lyricsPanel->SetLyrics(text.Left(MaxLabelBytes).utf8_str().data(), 1.0f);
}
