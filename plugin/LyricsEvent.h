#pragma once
// A lyric line of the song: at its time the view's lyrics panel shows the line.

#include <wx/string.h>

#include "drawing/Event.h"

class LyricsEvent : public Event
{
public:
    LyricsEvent();
    LyricsEvent(unsigned timestamp, const wxString& text);
    LyricsEvent(const LyricsEvent& other);
    LyricsEvent& operator=(const LyricsEvent& other);

    Event* Clone() const override;
    // Timestamps equal, the other is a LyricsEvent and the texts are equal.
    bool Equals(const Event& other) const override;
    // Copies the timestamp, and the text when the other is a LyricsEvent.
    void operator=(const Event& other) override;
    using Event::operator==;
    using Event::operator!=;

    void Trigger(unsigned now) override;

    const wxString& GetText() const { return text_; }

private:
    wxString text_;
};
