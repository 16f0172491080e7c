#pragma once

namespace engine {
class SceneManager;
}

namespace app {

// Adds the start scene to the build, before the client scene: the start panel with the settings
// record's two toggles, a start button that loads the client scene (build index 1) and a quit
// button. Returns its build index.
int AddStartScene(engine::SceneManager& scenes);

} // namespace app
