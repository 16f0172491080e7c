#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Lifecycle.h"

namespace engine {
class Component;
}

namespace board {
class BoardController;
class CameraLayerSwitcher;
} // namespace board

namespace app {

// Hands the screen to the board camera while the board runs: the camera switcher is switched on
// when the board starts and off when it stops, checked after every frame's late updates, so
// before anything is drawn. The switcher takes the world camera from the camera rig's object.
class BoardCameraHandover final : public engine::ILateTickable {
public:
    BoardCameraHandover(board::CameraLayerSwitcher& switcher, board::BoardController& board, engine::Component& worldCameraRoot);

    void LateTick() override;

private:
    engine::Ref<board::CameraLayerSwitcher> m_switcher;
    engine::Ref<board::BoardController> m_board;
};

} // namespace app
