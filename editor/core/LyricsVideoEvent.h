#pragma once

#include <wx/string.h>

#include "drawing/Event.h"

class LyricsLabelPanel;

// A lyric line of the video: from its timestamp (ms) until the next line's, the lyrics panel
// shows it.
class LyricsVideoEvent : public Event {
public:
    LyricsVideoEvent();
    // The panel is not owned.
    LyricsVideoEvent(unsigned timestamp, const wxString& text, LyricsLabelPanel* lyricsPanel);
    ~LyricsVideoEvent() override;

    Event* Clone() const override;
    bool Equals(const Event& other) const override;
    // Copies time, text and panel (only the time from an event of another class).
    void operator=(const Event& other) override;
    LyricsVideoEvent& operator=(const LyricsVideoEvent& other)
    {
        operator=(static_cast<const Event&>(other));
        return *this;
    }
    using Event::operator==;
    using Event::operator!=;
    using Event::operator<;
    void Trigger(unsigned now) override;

    const wxString& GetText() const { return text; }
    LyricsLabelPanel* GetLyricsPanel() const { return lyricsPanel; }

private:
    wxString text;
    LyricsLabelPanel* lyricsPanel = nullptr;
};
