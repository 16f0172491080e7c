#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Installer.h"

namespace engine {
class GameObject;
}

namespace foundation {
struct ContentAddresses;
}

namespace app {

// The content downloader: its prefab is instantiated through the container while installing, so
// the new object is injected before it wakes and starts fetching.
class ContentDownloaderInstaller final : public engine::Installer {
public:
    ContentDownloaderInstaller(engine::Ref<engine::GameObject> prefab, foundation::ContentAddresses& addresses)
        : m_prefab(std::move(prefab))
        , m_addresses(addresses)
    {
    }

    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<engine::GameObject> m_prefab;
    foundation::ContentAddresses& m_addresses;
};

// The spawner that places prefabs once their content has arrived, with its two adapters.
class PrefabSpawnerInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace app
