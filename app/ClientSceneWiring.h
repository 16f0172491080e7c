#pragma once

#include "engine/di/Lifecycle.h"

namespace engine {
class Container;
}

namespace app {

// The links between scene objects that would make a cycle if each were given its collaborators
// when it is made: panels that show a screen which in turn shows the panel, the HUD's screen
// buttons, the next screens of the loading view and the fill bar, the roles of the protocol
// layer's screens. Bound before the services that start the game, so that everything is linked
// when they first show a screen. It also hides the panels until a screen shows them.
class ClientSceneWiring final : public engine::IInitializable {
public:
    explicit ClientSceneWiring(engine::Container& container)
        : m_container(container)
    {
    }

    void Initialize() override;

private:
    void LinkPanels();
    void LinkScreenRoles();
    void LinkWorldScreens();
    void HidePanels();

    engine::Container& m_container;
};

} // namespace app
