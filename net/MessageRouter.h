#pragma once

#include "net/ServerMessage.h"

#include "engine/core/Subscription.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace net {

// Parses each received text once and hands the message to the handlers of its type (On) and to
// the handlers that read every message (OnAny), all in the order they subscribed. A text that
// is not a message reaches only the OnUnreadable handlers. A handler that throws is logged as an
// engine error and the handlers after it still run. A handler added while a text is routed
// first sees the next text; one removed is not called after its removal. Main thread only.
class MessageRouter {
public:
    using Handler = std::function<void(const ServerMessage& message, const std::string& text)>;
    using UnreadableHandler = std::function<void(const std::string& reason, const std::string& text)>;

    // The name is written into the log line of a handler that throws; it must outlive the router
    // (a text constant).
    explicit MessageRouter(std::string_view name);
    MessageRouter(const MessageRouter&) = delete;
    MessageRouter& operator=(const MessageRouter&) = delete;

    // `type` is compared with the message's Type exactly (letter case counts).
    engine::Subscription On(std::string_view type, Handler handler);
    engine::Subscription OnAny(Handler handler);
    engine::Subscription OnUnreadable(UnreadableHandler handler);

    void Route(const std::string& text);

    size_t Count() const;

private:
    struct State;
    std::string_view m_name;
    std::shared_ptr<State> m_state;
};

} // namespace net
