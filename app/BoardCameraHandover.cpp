/*
 * Gives the camera switcher its world camera and board once, then sets its enabled state from the
 * board's running state on each late tick.
 */
#include "app/BoardCameraHandover.h"

#include "board/BoardController.h"
#include "board/CameraLayerSwitcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace app {

BoardCameraHandover::BoardCameraHandover(
    board::CameraLayerSwitcher& switcher, board::BoardController& board, engine::Component& worldCameraRoot)
    : m_switcher(&switcher)
    , m_board(&board)
{
    switcher.WorldCameraRoot = &worldCameraRoot;
    switcher.Board = &board;
    // One check at once, so the switcher matches the board before the first tick.
    LateTick();
}

void BoardCameraHandover::LateTick()
{
    if (m_switcher)
        m_switcher->SetEnabled(m_board && m_board->IsRunning());
}

} // namespace app
