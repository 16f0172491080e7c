#pragma once

namespace engine {
class SceneManager;
}

namespace app {

// Adds the board sandbox's scene to the build: a lit scene with the board sandbox, its board
// prefab (a 20 x 20 tile layout for both grid types) and a unit model for each unit type and side
// built from the engine's shapes. It needs no server and no configuration. Returns its build index.
int AddSandboxScene(engine::SceneManager& scenes);

} // namespace app
