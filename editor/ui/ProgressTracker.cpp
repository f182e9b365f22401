/*
 * Keeps the export dialog's counters: Begin sets the range and clears cancel, SetValue accepts
 * in-range values, and TakeMessage hands each new message out once.
 */
#include "editor/ui/ProgressTracker.h"

void ProgressTracker::Begin(int range) {
    m_value = 0;
    m_range = range;
    m_cancelled = false;
}

bool ProgressTracker::SetValue(int v) {
    // A range of 0, before Begin or after End, rejects every value.
    if (m_range <= 0 || v < 0 || v > m_range) return false;
    m_value = v;
    return true;
}

void ProgressTracker::SetMessage(const wxString& text) {
    m_message = text;
    m_messageChanged = true;
}

wxString ProgressTracker::TakeMessage() {
    if (!m_messageChanged) return wxString();
    m_messageChanged = false;
    return m_message;
}

void ProgressTracker::End() {
    m_range = 0;
    m_value = 0;
}
