#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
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

    engine::Ref<engine::Text> Title;

    // ServerPanel on a screen-sized root with its title.
    static engine::GameObject& CreatePrefab();

    // The settings outlive the panel: they are an asset of the scene's installers.
    void Construct(net::ServerConnection& connection, PanelRequestSettings& settings);

    // Switches the panel's object; showing also sends the request (nothing is sent before
    // Construct).
    void SetVisible(bool visible) override;

private:
    engine::Transient<net::ServerConnection*> m_connection;
    engine::Transient<const PanelRequestSettings*> m_settings;
};

} // namespace ui
