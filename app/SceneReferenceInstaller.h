#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Installer.h"

namespace engine {
class Transform;
}

namespace app {

struct SceneAssets;

// Binds the eighteen interface panels, each made from its prefab under the interface canvas, the
// notice popup, and the dialog factory.
class SceneReferenceInstaller final : public engine::Installer {
public:
    SceneReferenceInstaller(const SceneAssets& assets, engine::Ref<engine::Transform> canvas)
        : m_assets(assets)
        , m_canvas(std::move(canvas))
    {
    }

    void InstallBindings(engine::Container& container) override;

private:
    const SceneAssets& m_assets;
    engine::Ref<engine::Transform> m_canvas;
};

} // namespace app
