/*
 * Sends every message box through one process-wide hook kept in a function-local static. Without a
 * hook, the text goes to stderr and the default button answers. MessageBoxRecorder installs itself
 * as the hook and restores the one it replaced when destroyed, so nested recorders work only when
 * destroyed in reverse order.
 */
#include "platform/win/MessageBox.h"

#include <iostream>

namespace win {
namespace {

MessageBoxHook& CurrentHook()
{
    static MessageBoxHook hook;
    return hook;
}

} // namespace

int DefaultAnswer(unsigned style)
{
    // Only the low four bits choose the buttons, so icon bits are ignored: MB_YESNO |
    // MB_ICONQUESTION is 0x24, masks to 0x4 and gives IDYES.
    switch (style & MB_BUTTONMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return IDYES;
    default:
        return IDOK;
    }
}

int ShowMessageBox(const std::string& text, const std::string& caption, unsigned style)
{
    if (const MessageBoxHook& hook = CurrentHook())
        return hook(text, caption, style);
    std::cerr << (caption.empty() ? std::string() : caption + ": ") << text << std::endl;
    return DefaultAnswer(style);
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook)
{
    MessageBoxHook previous = std::move(CurrentHook());
    CurrentHook() = std::move(hook);
    return previous;
}

MessageBoxRecorder::MessageBoxRecorder()
{
    // The hook captures this, and the destructor uninstalls it. Queued answers are used first in,
    // first out.
    m_previous = SetMessageBoxHook([this](const std::string& text, const std::string& caption, unsigned style) {
        m_calls.push_back({text, caption, style});
        if (m_answers.empty())
            return DefaultAnswer(style);
        const int answer = m_answers.front();
        m_answers.erase(m_answers.begin());
        return answer;
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    SetMessageBoxHook(std::move(m_previous));
}

void MessageBoxRecorder::AnswerNext(int answer)
{
    m_answers.push_back(answer);
}

} // namespace win
