#pragma once
// The counters behind the export progress dialog: the range that stands for 100%, the current
// value, a message waiting to be shown, and whether the user cancelled.

#include <wx/string.h>

class ProgressTracker {
public:
    // Value 0 of range; not cancelled.
    void Begin(int range);
    // Takes v when 0 <= v <= range and the range is positive; false (value unchanged) otherwise.
    bool SetValue(int v);
    void SetMessage(const wxString& text);
    // The message to send with the next update: a new one once, then empty (the shown text stays).
    wxString TakeMessage();
    // Back to no range and value 0.
    void End();

    void SetCancelled(bool cancelled) { m_cancelled = cancelled; }
    bool IsCancelled() const { return m_cancelled; }
    int GetRange() const { return m_range; }
    int GetValue() const { return m_value; }
    const wxString& GetMessage() const { return m_message; }

private:
    bool m_cancelled = false;
    int m_range = 0;
    int m_value = 0;
    wxString m_message;
    bool m_messageChanged = false;
};
