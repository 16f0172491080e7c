#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/ports/IServerPanel.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace net {
class ServerConnection;
}

namespace ui {

struct PanelRequestSettings;

// The server-driven panel: each time it is shown it asks the server for its content with a menu
// time request carrying the configured value. Main thread only.
class ServerPanel : public engine::Behaviour, public IServerPanel {
public:
    ServerPanel() = default;
    // A copy takes the wiring, not the services.
    ServerPanel(const ServerPanel& other);

    engine::Ref<engine::Text> Title;

    // ServerPanel on a screen-sized root with its title.
    static engine::GameObject& CreatePrefab();

    // The settings outlive the panel: they are an asset of the scene's installers.
    void Construct(net::ServerConnection& connection, PanelRequestSettings& settings);

    // Switches the panel's object; showing also sends the request (nothing is sent before
    // Construct).
    void SetVisible(bool visible) override;

private:
    net::ServerConnection* m_connection = nullptr;
    const PanelRequestSettings* m_settings = nullptr;
};

} // namespace ui
