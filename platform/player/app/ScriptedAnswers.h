#pragma once
// Answers message boxes from a list given on the command line (--answer), in order, printing
// each box and its answer on standard output. Once the list is used up, either the box's
// default button answers (printed the same way: nobody is there to answer) or the hook
// installed before does (a real dialog). Installed over the current message-box hook while it
// lives.

#include "platform/win/MessageBox.h"

#include <deque>
#include <vector>

namespace wmp {

class ScriptedAnswers {
public:
    enum class WhenUsedUp { DefaultButton, PreviousHook };

    ScriptedAnswers(const std::vector<int>& answers, WhenUsedUp whenUsedUp);
    ~ScriptedAnswers();
    ScriptedAnswers(const ScriptedAnswers&) = delete;
    ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;

private:
    int Answer(const std::string& text, const std::string& caption, unsigned style);

    std::deque<int> m_answers;
    WhenUsedUp m_whenUsedUp;
    win::MessageBoxHook m_previous;
};

} // namespace wmp
