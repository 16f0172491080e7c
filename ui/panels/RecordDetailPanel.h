#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "ui/ports/IPanelView.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace net {
class ServerConnection;
}

namespace ui {

struct PanelRequestSettings;
class ScreenSwitcher;

// A panel that asks the server for one record each time it is shown; its close button hides the
// record's content and goes back to the previous screen. Main thread only.
class RecordDetailPanel : public engine::Behaviour, public IPanelView {
public:
    RecordDetailPanel() = default;

    engine::Ref<engine::Button> CloseButton;
    // Shown when the record's own status is good.
    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::Text> StatusText;

    // RecordDetailPanel on a screen-sized root: the close button, and the content (hidden) with
    // the status text.
    static engine::GameObject& CreatePrefab();

    // The services and the settings outlive the panel.
    void Construct(ScreenSwitcher& screens, net::ServerConnection& connection, PanelRequestSettings& settings);

    void Start() override;

    // Switches the panel's object; showing also asks for the configured record (nothing is sent
    // before Construct).
    void SetVisible(bool visible) override;
    void Close();

private:
    engine::Transient<ScreenSwitcher*> m_screens;
    engine::Transient<net::ServerConnection*> m_connection;
    engine::Transient<const PanelRequestSettings*> m_settings;
};

} // namespace ui
