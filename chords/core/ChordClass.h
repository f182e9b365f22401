#pragma once

// A chord as it travels between modules: its chord id (see ChordExpert.h) and its name.
// Either one may be unknown at first (id 0, empty name); the other one is derived from it on
// demand, in the convention of the current language, and then kept.
//
// ChordPosition is the abstract base of one way to play a chord on an instrument; its
// position id packs the notes and fingers (FretboardChordPosition.h, KeyboardChordPosition.h).

#include <string>

namespace harmokit {

class ChordClass
{
public:
    ChordClass();
    explicit ChordClass(unsigned id);
    explicit ChordClass(const std::string& name); // taken as given, not checked
    ChordClass(const ChordClass& other);
    virtual ~ChordClass();

    // A new object of the same class with the same content; the caller owns it.
    virtual ChordClass* Clone() const;
    // Same non-zero id, or same non-empty name (the fields as they stand, nothing derived).
    virtual bool Equals(const ChordClass& other) const;
    // Copies id, name and full name; derived classes also copy their own fields when the
    // other object is of their class.
    virtual void operator=(const ChordClass& other);
    virtual bool operator==(const ChordClass& other) const;
    virtual bool operator!=(const ChordClass& other) const;
    // Name order: natural roots before sharp and flat ones of the same letter ("Cm" before
    // "C#"), otherwise byte order with bytes above 0x7F first.
    virtual bool operator<(const ChordClass& other) const;

    // The id, parsed from the name when it is still 0 (an unparsable name stays 0 and is
    // parsed again on the next call).
    unsigned GetChordId() const;
    // The name, written from the id when it is still empty.
    std::string GetName() const;
    // Always empty: long names are not known to the engine.
    std::string GetFullName() const;
    // Takes the name only when it is a chord name; the id is then derived again on demand.
    void SetName(const std::string& name);

    // The name order of two names, as operator< uses it.
    static bool IsNameBefore(const std::string& a, const std::string& b);

protected:
    // Caches filled on demand, hence mutable.
    mutable unsigned m_id;
    mutable std::string m_name;
    mutable std::string m_fullName;
};

class ChordPosition : public ChordClass
{
public:
    ChordPosition* Clone() const override = 0;
    bool Equals(const ChordClass& other) const override = 0;
    void operator=(const ChordClass& other) override = 0;
    // ==, != and < are those of ChordClass: they dispatch to Equals and the name order.
    // The packed notes and fingers of the position.
    virtual long long GetPositionId() const = 0;

protected:
    ChordPosition();
    explicit ChordPosition(unsigned id);
    explicit ChordPosition(const std::string& name);
    ChordPosition(const ChordPosition& other);
    // Only the concrete classes assign, through the virtual operator=.
    ChordPosition& operator=(const ChordPosition& other) = default;
};

} // namespace harmokit
