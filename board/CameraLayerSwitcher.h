#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace board {

class BoardController;

// Hands the screen from the world's cameras to the board camera while enabled, and back when
// disabled: the world camera never draws the board layer, is off while the board shows, and the
// overlay camera (the world root's child camera that draws the overlay layer) stays on. Enabling
// or disabling twice has no further effect. Main thread only.
class CameraLayerSwitcher final : public engine::Behaviour {
public:
    // Its game object carries the world camera; the overlay camera is among its children.
    engine::Ref<engine::Component> WorldCameraRoot;
    // The board camera is taken from it when not set here.
    engine::Ref<BoardController> Board;
    engine::Ref<engine::Camera> BoardCamera;

    void OnEnable() override;
    void OnDisable() override;

    bool IsActive() const { return m_active; }
    engine::Camera* WorldCamera() const { return m_worldCamera.get(); }
    engine::Camera* OverlayCamera() const { return m_overlayCamera.get(); }

private:
    // Once: finds the world and overlay cameras and takes the board layer out of the world camera.
    void PrepareWorld();
    // The board camera draws the board layer only, over what the other cameras drew.
    void PrepareBoard();

    engine::Ref<engine::Camera> m_worldCamera;
    engine::Ref<engine::Camera> m_overlayCamera;
    bool m_active = false;
    bool m_worldPrepared = false;
};

} // namespace board
