#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"

#include <optional>

namespace engine {
class Button;
}

namespace net {
class ServerConnection;
}

namespace world {

// Sends the lighting state request each time its button is pressed; the message panel that
// handles the reply shows it.
class PanelRequestTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::Button> source;

    PanelRequestTrigger() = default;
    ~PanelRequestTrigger() override;

    void Construct(net::ServerConnection& connection);
    void OnDestroy() override;
    void OnSourceEvent();

private:
    void Unsubscribe();

    engine::Transient<net::ServerConnection*> m_connection;
    engine::Transient<engine::Ref<engine::Button>> m_subscribed;
    engine::Transient<std::optional<engine::EventToken>> m_clickToken;
};

} // namespace world
