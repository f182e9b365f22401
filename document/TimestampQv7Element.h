#pragma once
// TimestampQv7Element: the start of a chord, in milliseconds from the start of the song.

#include "document/SingleQv7Element.h"

class TimestampQv7Element : public SingleQv7Element {
public:
    TimestampQv7Element();
    ~TimestampQv7Element() override;

    unsigned int GetTimestamp() const;
    void SetTimestamp(unsigned int milliseconds);

    void Accept(Qv7ElementVisitor& visitor) override;

private:
    unsigned int m_timestamp;
};
