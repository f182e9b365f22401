/*
 * Base event state is only the timestamp: equality, inequality and assignment all use it, and
 * operator< orders by it as unsigned. Because == and != call the virtual Equals, a derived class
 * that overrides Equals changes both.
 */
#include "drawing/Event.h"

Event::Event() : timestamp_(0) {}

Event::Event(unsigned timestamp) : timestamp_(timestamp) {}

Event::Event(const Event& other) : timestamp_(other.timestamp_) {}

Event::~Event() = default;

bool Event::Equals(const Event& other) const
{
    return timestamp_ == other.timestamp_;
}

void Event::operator=(const Event& other)
{
    timestamp_ = other.timestamp_;
}

bool Event::operator==(const Event& other) const
{
    return Equals(other);
}

bool Event::operator!=(const Event& other) const
{
    return !Equals(other);
}

bool Event::operator<(const Event& other) const
{
    return timestamp_ < other.timestamp_;
}

unsigned Event::GetTimestamp() const
{
    return timestamp_;
}

void Event::SetTimestamp(unsigned timestamp)
{
    timestamp_ = timestamp;
}
