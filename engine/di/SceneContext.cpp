#include "engine/di/SceneContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/loop/Player.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

SceneContext::~SceneContext() = default;

void SceneContext::Adopt(std::unique_ptr<Installer> installer)
{
    if (!installer)
        return;
    m_installers.push_back(installer.get());
    m_owned.push_back(std::move(installer));
}

void SceneContext::Adopt(Installer& installer) { m_installers.push_back(&installer); }

void SceneContext::Start()
{
    // The scene's own objects, made before its context as a saved scene holds them; what the
    // installers make is injected by the container itself.
    std::vector<Ref<GameObject>> sceneObjects;
    if (Player* player = Player::TryCurrent()) {
        for (GameObject* root : player->scenes().GetActiveScene().GetRootGameObjects())
            sceneObjects.emplace_back(root);
    }
    for (Installer* installer : m_installers) {
        CallGuarded([installer] { return detail::TypeName(typeid(*installer)) + ".InstallBindings"; },
            [&] { installer->InstallBindings(m_container); });
    }
    // Once every binding exists, so that a scene object may ask for any installer's service.
    for (const Ref<GameObject>& object : sceneObjects) {
        if (object)
            CallGuarded([&] { return "injecting scene object " + object->name(); }, [&] { m_container.InjectGameObject(*object); });
    }
    m_container.Initialize();
}

void SceneContext::Tick() { m_container.Tick(); }

void SceneContext::LateTick() { m_container.LateTick(); }

} // namespace engine
