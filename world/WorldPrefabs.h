#pragma once

#include "world/WorldSceneReferences.h"

#include <memory>

namespace engine {
class AudioMixerGroup;
class GameObject;
} // namespace engine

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
    // World prefab B: the WeatherController with its rain, snow and storm (kinds 1 to 3): each a
    // particle system above the view with its looping sound, sent to `soundOutput`.
    static engine::GameObject& BuildWorldPrefabB(std::shared_ptr<engine::AudioMixerGroup> soundOutput = nullptr);
    // Makes the world's scene objects in the active scene: the clock and day-night hosts (with the
    // sun and moon lights, the skies and the day's curves) and the thirteen reference objects (the
    // marker and the mode panel start hidden).
    static WorldSceneObjects CreateSceneObjects();
};

} // namespace world
