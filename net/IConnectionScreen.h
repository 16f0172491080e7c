#pragma once

#include <functional>

namespace net {

// The screen behind the connection flow's dialogs carries one close action, which the flow sets
// while one of its dialogs may be closed from that screen and clears (an empty action) when the
// dialog goes. When the screen runs the action is the screen's business.
class IConnectionScreen {
public:
    virtual ~IConnectionScreen() = default;

    virtual void SetCloseAction(std::function<void()> action) = 0;
};

} // namespace net
