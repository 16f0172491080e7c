#include "app/SettingsAssetInstaller.h"

#include "engine/di/Container.h"
#include "ui/DialogSettings.h"

namespace app {

void SettingsAssetInstaller::InstallBindings(engine::Container& container)
{
    container.BindInstance(m_dialogSettings).AsSingle();
}

} // namespace app
