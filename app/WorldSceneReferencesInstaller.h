#pragma once

#include "engine/di/Installer.h"
#include "world/WorldSceneReferences.h"

namespace app {

// Binds the world scene's reference objects by instance, each under its own type, the five
// anchors under their identifiers, the mode gauge only when it is assigned. The objects that take
// services are injected with the scene's objects. An unassigned object is not bound, so
// asking for it fails at resolution.
class WorldSceneReferencesInstaller final : public engine::Installer {
public:
    explicit WorldSceneReferencesInstaller(world::WorldSceneReferences references)
        : m_references(std::move(references))
    {
    }

    void InstallBindings(engine::Container& container) override;

private:
    world::WorldSceneReferences m_references;
};

} // namespace app
