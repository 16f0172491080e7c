#pragma once

#include <string>
#include <string_view>

namespace engine {
class Component;
}

namespace net {
class ServerConnection;
}

namespace ui {

// The visibility of a panel that asks the server for its content each time it is shown: its
// object on or off, and on show one menu time request with the field and the value.
class PanelShowRequest {
public:
    PanelShowRequest() = delete;

    // Without a connection or a value (a panel not yet wired) nothing is sent.
    static void SetVisible(engine::Component& panel, bool visible, net::ServerConnection* connection,
        std::string_view field, const std::string* value);
};

} // namespace ui
