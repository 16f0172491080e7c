#pragma once

#include "app/GameInstaller.h"

namespace engine {
class Container;
class SceneManager;
}

namespace app {

struct SceneAssets;

// Adds the client scene to the build: its builder makes the scene's context with the client's
// installers, in their order. `assets` must outlive every load of the scene. Returns the build index.
int AddClientScene(engine::SceneManager& scenes, SceneAssets& assets, GameInstaller::Fields fields = {});

// The container of the active scene when it is the client scene; else null.
engine::Container* ClientContainer(engine::SceneManager& scenes);

} // namespace app
