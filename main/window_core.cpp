#include "main/window_core.h"

namespace mainwin {

WindowCore::WindowCore(MainActions& actions, const MonotonicClock& clock)
    : notices_(clock), questions_(actions), shutdown_(actions, questions_)
{
    notices_.setFadedOutHandler([this] { questions_.dropUnanswered(); });
}

void WindowCore::helpOpened()
{
    questions_.setWorkAreaEnabled(true);
    questions_.dropUnanswered();
}

} // namespace mainwin
