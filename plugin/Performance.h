#pragma once
// A performance is the timed track of one song, a list of events in the order they were
// added: the chord changes (HarmonicPerformance) or the lyric lines (LyricsPerformance).
//
// Ownership mode: kKeepPointers (0) keeps the pointers only (the plug-in's mode: the events
// pass to the EventTrigger, which owns them from then on); kOwnEvents (1) owns and deletes the
// events it is given; kOwnClones (2) stores and owns a clone of each event it is given.

#include <string>
#include <vector>

class Event;

class Performance
{
public:
    enum OwnershipMode : int
    {
        kKeepPointers = 0,
        kOwnEvents = 1,
        kOwnClones = 2
    };

    explicit Performance(int ownershipMode);
    // Deletes the events in modes 1 and 2, never in mode 0.
    virtual ~Performance();
    Performance(const Performance&) = delete;
    Performance& operator=(const Performance&) = delete;

    // Result codes: 1 success, 0 the document was not read / written, -5 the document is not
    // of version "2.0", -1 the document gives no lyrics.
    virtual int Load(std::string path) = 0;
    virtual int Save(std::string path) = 0;

    const std::vector<Event*>& GetEvents() const { return events_; }
    int GetOwnershipMode() const { return ownershipMode_; }

    // Position -1 appends; 0 to count - 1 inserts before that position; any other position
    // (or a null event) stores nothing and gives false. In mode 2 the event's clone is stored.
    bool AddEvent(Event* event, int position);

    // Deletes every event held, whatever the mode, and empties the list: for an owner in
    // mode 0 that drops the track instead of handing its events on.
    void DeleteEvents();

private:
    std::vector<Event*> events_;
    int ownershipMode_;
};
