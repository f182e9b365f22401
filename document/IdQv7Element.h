#pragma once
// IdQv7Element: the harmokit chord id of a chord; 0 for a stretch without a chord.

#include "document/SingleQv7Element.h"

class IdQv7Element : public SingleQv7Element {
public:
    IdQv7Element();
    ~IdQv7Element() override;

    long long GetId() const;
    void SetId(long long id);

    void Accept(Qv7ElementVisitor& visitor) override;

private:
    long long m_id;
};
