#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioListener;
class Camera;
} // namespace engine

namespace world {
class LightingController;
}

namespace board {

class BoardCameraController;
class BoardController;

// Hands the screen from the world's cameras to the board camera while enabled, and back when
// disabled: the world camera never draws the board layer, it and its listener are off while the
// board shows, the overlay camera (the world root's child camera that draws the overlay layer)
// stays on, and the board gets its own lighting. Enabling or disabling twice has no further
// effect. Main thread only.
class CameraLayerSwitcher final : public engine::Behaviour {
public:
    // Its game object carries the world camera; the overlay camera is among its children.
    engine::Ref<engine::Component> WorldCameraRoot;
    // The board camera, its controller and its lighting are taken from it when not set here.
    engine::Ref<BoardController> Board;
    engine::Ref<engine::Camera> BoardCamera;

    void OnEnable() override;
    void OnDisable() override;

    bool IsActive() const { return m_active; }
    engine::Camera* WorldCamera() const { return m_worldCamera.get(); }
    engine::Camera* OverlayCamera() const { return m_overlayCamera.get(); }
    world::LightingController* Lighting() const;

private:
    // Once: finds the world and overlay cameras and takes the board layer out of the world camera.
    void PrepareWorld();
    // The board camera draws the board layer only, over what the other cameras drew.
    void PrepareBoard();
    void SetBoardCameraOn(bool on);

    engine::Ref<engine::Camera> m_worldCamera;
    engine::Ref<engine::Camera> m_overlayCamera;
    engine::Ref<engine::AudioListener> m_worldCompanion;
    engine::Ref<engine::AudioListener> m_boardCompanion;
    engine::Ref<BoardCameraController> m_boardCameraController;
    engine::Ref<world::LightingController> m_lighting;
    bool m_active = false;
    bool m_worldPrepared = false;
};

} // namespace board
