#pragma once
// The toolkit's own warnings and errors (the document framework's "The format of file '...'
// couldn't be determined.", say) shown in the editor's boxes: the application's caption,
// centred on the main frame, wide enough for its caption. Installed at start-up as the
// toolkit's log target; like the toolkit's own, it shows what was logged when the loop is idle.

#include <wx/log.h>

namespace editor {

class BoxLog : public wxLogGui {
private:
    void DoShowSingleLogMessage(const wxString& message, const wxString& title, int style) override;
    void DoShowMultipleLogMessages(const wxArrayString& messages, const wxArrayInt& severities,
                                   const wxArrayLong& times, const wxString& title, int style) override;
};

} // namespace editor
