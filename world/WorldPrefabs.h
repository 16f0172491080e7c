#pragma once

#include "world/WorldSceneReferences.h"

namespace engine {
class GameObject;
}

namespace world {

// The world's prefabs and scene objects, built in code. Each prefab function makes a new prefab
// (outside every scene) with its component on the root; the container instantiates it.
class WorldPrefabs {
public:
    WorldPrefabs() = delete;

    // A camera with the CameraRig and its ViewRangeController.
    static engine::GameObject& BuildCameraRig();
    // World prefab A: the WorldInput.
    static engine::GameObject& BuildWorldPrefabA();
    // World prefab B: the WeatherController.
    static engine::GameObject& BuildWorldPrefabB();
    // Makes the world's scene objects in the active scene: the clock and day-night hosts and the
    // thirteen reference objects (the marker and the mode panel start hidden).
    static WorldSceneObjects CreateSceneObjects();
};

} // namespace world
