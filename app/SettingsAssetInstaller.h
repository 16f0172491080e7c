#pragma once

#include "engine/di/Installer.h"

namespace app {

struct SceneAssets;

// Binds the settings assets by instance, in order: the world settings, the label textures, the
// dialog settings and the panel requests; then the connection flow's settings. They outlive the
// scene's container.
class SettingsAssetInstaller final : public engine::Installer {
public:
    explicit SettingsAssetInstaller(SceneAssets& assets)
        : m_assets(assets)
    {
    }

    void InstallBindings(engine::Container& container) override;

private:
    SceneAssets& m_assets;
};

} // namespace app
