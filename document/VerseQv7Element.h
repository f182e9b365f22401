#pragma once
// VerseQv7Element: one timed line of the lyrics; time in milliseconds (signed), the text may
// hold any characters, newlines included.

#include <wx/string.h>

#include "document/SingleQv7Element.h"

class VerseQv7Element : public SingleQv7Element {
public:
    VerseQv7Element();
    ~VerseQv7Element() override;

    int GetTimestamp() const;
    void SetTimestamp(int milliseconds);

    const wxString& GetText() const;
    void SetText(const wxString& text);

    void Accept(Qv7ElementVisitor& visitor) override;

private:
    int m_timestamp;
    wxString m_text;
};
