/*
 * Holds one timed lyric line and, when triggered, pushes its leading characters as UTF-8 to the
 * lyrics panel reached through PluginServices.
 */
#include "plugin/LyricsEvent.h"

#include "drawing/LabelFont.h"
#include "drawing/LyricsLabelPanel.h"
#include "plugin/PluginServices.h"

LyricsEvent::LyricsEvent() = default;

LyricsEvent::LyricsEvent(unsigned timestamp, const wxString& text) : Event(timestamp), text_(text)
{
}

LyricsEvent::LyricsEvent(const LyricsEvent& other) : Event(other), text_(other.text_)
{
}

LyricsEvent& LyricsEvent::operator=(const LyricsEvent& other)
{
    // Goes through the virtual Event overload, which skips self-assignment and copies both the
    // timestamp and the text.
    operator=(static_cast<const Event&>(other));
    return *this;
}

Event* LyricsEvent::Clone() const
{
    return new LyricsEvent(*this);
}

bool LyricsEvent::Equals(const Event& other) const
{
    const auto* otherLyrics = dynamic_cast<const LyricsEvent*>(&other);
    // An event of any other kind is unequal, even at the same time.
    return GetTimestamp() == other.GetTimestamp() && otherLyrics != nullptr && text_ == otherLyrics->text_;
}

void LyricsEvent::operator=(const Event& other)
{
    if (&other == this)
        return;
    Event::operator=(other);
    if (const auto* otherLyrics = dynamic_cast<const LyricsEvent*>(&other))
        text_ = otherLyrics->text_;
}

// The time argument is ignored, and when there is no panel the call does nothing.
void LyricsEvent::Trigger(unsigned)
{
    // Fired at every frame: only the start a label can draw is converted, however long the line.
    if (LyricsLabelPanel* panel = PluginServices::Current().GetLyricsLabelPanel())
        panel->SetLyrics(std::string(text_.Left(MaxLabelBytes).utf8_str().data()), 1.0f);
}
