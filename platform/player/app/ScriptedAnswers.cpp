/*
 * Stands in for the message-box hook while an object lives: the constructor installs Answer as the
 * hook and keeps the hook it replaced. Answer hands out the listed answers front first. The
 * destructor puts the replaced hook back.
 */
#include "platform/player/app/ScriptedAnswers.h"

#include <cstdio>

namespace wmp {

namespace {

const char* AnswerName(int answer)
{
    switch (answer) {
    case win::IDYES: return "yes";
    case win::IDNO: return "no";
    case win::IDCANCEL: return "cancel";
    // Any other answer, IDOK included, prints as ok.
    default: return "ok";
    }
}

} // namespace

// m_answers and m_whenUsedUp are declared before m_previous, so both are set before the hook is
// installed.
ScriptedAnswers::ScriptedAnswers(const std::vector<int>& answers, WhenUsedUp whenUsedUp)
    : m_answers(answers.begin(), answers.end()), m_whenUsedUp(whenUsedUp),
      m_previous(win::SetMessageBoxHook(
          [this](const std::string& text, const std::string& caption, unsigned style) {
              return Answer(text, caption, style);
          }))
{
}

ScriptedAnswers::~ScriptedAnswers() { win::SetMessageBoxHook(m_previous); }

int ScriptedAnswers::Answer(const std::string& text, const std::string& caption, unsigned style)
{
    int answer = win::DefaultAnswer(style);
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    } else if (m_whenUsedUp == WhenUsedUp::PreviousHook && m_previous) {
        // A box handed to the earlier hook is not printed here.
        return m_previous(text, caption, style);
    }
    std::printf("message: %s | %s -> %s\n", caption.c_str(), text.c_str(), AnswerName(answer));
    std::fflush(stdout);
    return answer;
}

} // namespace wmp
