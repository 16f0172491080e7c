#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Installer.h"

namespace engine {
class GameObject;
}

namespace app {

// The six world object registries (made when the container starts, so that each has registered
// with the handler registry before the placement maps and the map grid ask it for objects), the
// unit prefab catalogue and the effect catalogue from their prefabs, and the handler registry.
class WorldObjectRegistryInstaller final : public engine::Installer {
public:
    struct Fields {
        engine::Ref<engine::GameObject> unitCataloguePrefab;
        engine::Ref<engine::GameObject> effectCataloguePrefab;
    };

    explicit WorldObjectRegistryInstaller(Fields fields)
        : m_fields(std::move(fields))
    {
    }

    void InstallBindings(engine::Container& container) override;

private:
    Fields m_fields;
};

} // namespace app
