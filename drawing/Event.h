#pragma once

// A thing that must happen at a given time of a song: a chord shown, a lyric line changed.
// Timestamps are milliseconds from the start of the song, compared unsigned.
//
// Events are polymorphic and handed around by pointer; the EventTrigger owns the events it
// holds and copies them only through Clone. The copy constructor is protected so that an event
// cannot be sliced or shallow-copied by accident: a derived event that owns members (a chord)
// must give its own deep copy constructor, or delete it and build the copy in Clone.
class Event
{
public:
    Event();
    explicit Event(unsigned timestamp);
    virtual ~Event();

    // A new copy that belongs to the caller.
    virtual Event* Clone() const = 0;

    // Derived events compare and copy their own fields too; the base looks at the timestamp.
    virtual bool Equals(const Event& other) const;
    virtual void operator=(const Event& other);
    virtual bool operator==(const Event& other) const;
    virtual bool operator!=(const Event& other) const;
    virtual bool operator<(const Event& other) const;

    // What the event does while it is the current one at time now (ms). Called on every
    // frame while it stays current: the event decides whether anything changed.
    virtual void Trigger(unsigned now) = 0;

    unsigned GetTimestamp() const;
    void SetTimestamp(unsigned timestamp);

protected:
    Event(const Event& other);

private:
    unsigned timestamp_;
};
