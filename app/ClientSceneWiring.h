#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Lifecycle.h"

#include <vector>

namespace engine {
class Component;
class Container;
}

namespace app {

// The links between scene objects that would make a cycle if each were given its collaborators
// when it is made: panels that show a screen which in turn shows the panel, the HUD's screen
// buttons, the next screens of the loading view and the fill bar, the roles of the protocol
// layer's screens. Bound before the services that start the game, so that everything is linked
// when they first show a screen. It also injects the scene's host objects, made inactive so that
// they wake with their services, and switches them on, and hides the panels until a screen shows
// them.
class ClientSceneWiring final : public engine::IInitializable {
public:
    ClientSceneWiring(engine::Container& container, std::vector<engine::Ref<engine::Component>> hosts)
        : m_container(container)
        , m_hosts(std::move(hosts))
    {
    }

    void Initialize() override;

private:
    void WakeHosts();
    void LinkPanels();
    void LinkScreenRoles();
    void LinkWorldScreens();
    void HidePanels();

    engine::Container& m_container;
    std::vector<engine::Ref<engine::Component>> m_hosts;
};

} // namespace app
