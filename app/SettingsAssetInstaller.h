#pragma once

#include "engine/di/Installer.h"

namespace ui {
struct DialogSettings;
}

namespace app {

// Binds the settings assets by instance; they outlive the scene's container.
class SettingsAssetInstaller final : public engine::Installer {
public:
    explicit SettingsAssetInstaller(ui::DialogSettings& dialogSettings)
        : m_dialogSettings(dialogSettings)
    {
    }

    void InstallBindings(engine::Container& container) override;

private:
    ui::DialogSettings& m_dialogSettings;
};

} // namespace app
