#pragma once

#include "engine/core/Ref.h"
#include "foundation/ContentAddresses.h"
#include "ui/DialogSettings.h"

namespace engine {
class GameObject;
}

namespace app {

// What the client scene's installers hold: the prefabs built in code and the settings assets.
// Made once per process, before the first scene load; the prefabs live in the prefab scene.
struct SceneAssets {
    engine::Ref<engine::GameObject> noticePopupPrefab;
    engine::Ref<engine::GameObject> contentDownloaderPrefab;
    ui::DialogSettings dialogSettings;
    foundation::ContentAddresses contentAddresses;

    // Builds every prefab of the client scene.
    static SceneAssets Build();
};

} // namespace app
