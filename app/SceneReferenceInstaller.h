#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Installer.h"

namespace engine {
class GameObject;
}

namespace app {

// Binds the interface panels made from prefabs and the dialog factory.
class SceneReferenceInstaller final : public engine::Installer {
public:
    explicit SceneReferenceInstaller(engine::Ref<engine::GameObject> noticePopupPrefab)
        : m_noticePopupPrefab(std::move(noticePopupPrefab))
    {
    }

    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<engine::GameObject> m_noticePopupPrefab;
};

} // namespace app
