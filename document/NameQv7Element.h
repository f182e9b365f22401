#pragma once
// NameQv7Element: the name of a chord as the user sees it ("None" for no chord).

#include <wx/string.h>

#include "document/SingleQv7Element.h"

class NameQv7Element : public SingleQv7Element {
public:
    NameQv7Element();
    ~NameQv7Element() override;

    // A reference: a name read from a file may be megabytes long, and is looked at often.
    const wxString& GetName() const;
    void SetName(const wxString& name);

    void Accept(Qv7ElementVisitor& visitor) override;

private:
    wxString m_name;
};
