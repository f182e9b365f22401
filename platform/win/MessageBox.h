#pragma once
// Message boxes. Every box of the system goes through one process-wide hook: the programs
// install one that shows a real dialog, tests install a recorder, and without a hook the text
// is written to stderr and the default button answers. Style and result values are those of
// the system's original platform, so callers keep their meaning.

#include <functional>
#include <string>
#include <vector>

namespace win {

enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_BUTTONMASK = 0xF,
};

enum : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
};

using MessageBoxHook = std::function<int(const std::string& text, const std::string& caption, unsigned style)>;

// Shows a box and returns the button chosen.
int ShowMessageBox(const std::string& text, const std::string& caption, unsigned style);
// Installs a hook (an empty one restores the default) and returns the previous one.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);
// The answer of the default button of a style: IDOK for OK boxes, IDYES for Yes/No boxes.
int DefaultAnswer(unsigned style);

// Records every box while it lives and answers from a queue (then the default button).
class MessageBoxRecorder {
public:
    struct Call {
        std::string text;
        std::string caption;
        unsigned style;
    };

    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    void AnswerNext(int answer);
    const std::vector<Call>& Calls() const { return m_calls; }

private:
    std::vector<Call> m_calls;
    std::vector<int> m_answers;
    MessageBoxHook m_previous;
};

} // namespace win
