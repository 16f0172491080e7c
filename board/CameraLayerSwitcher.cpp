/*
 * Switches cameras, audio listeners and lighting between world and board. OnEnable looks up both
 * sides, turns the world side off and then the board side on; OnDisable does the reverse. m_active
 * guards both, so a repeated call returns before it touches anything. The world side is looked up
 * once, but the board side again on every switch to it, so a changed Board is picked up then.
 */
#include "board/CameraLayerSwitcher.h"

#include "board/BoardCameraController.h"
#include "board/BoardController.h"
#include "board/LayerUtility.h"

#include "engine/core/GameObject.h"
#include "engine/render/AudioListener.h"
#include "engine/render/Camera.h"
#include "world/LightingController.h"

namespace board {

world::LightingController* CameraLayerSwitcher::Lighting() const { return m_lighting.get(); }

void CameraLayerSwitcher::OnEnable()
{
    if (m_active)
        return;
    PrepareWorld();
    PrepareBoard();
    m_active = true;
    if (m_worldCamera)
        m_worldCamera->SetEnabled(false);
    if (m_worldCompanion)
        m_worldCompanion->SetEnabled(false);
    if (m_overlayCamera)
        m_overlayCamera->SetEnabled(true);
    if (m_lighting)
        m_lighting->Apply();
    SetBoardCameraOn(true);
}

void CameraLayerSwitcher::OnDisable()
{
    if (!m_active)
        return;
    // Catches a WorldCameraRoot that was set only after enabling; otherwise there would be no
    // world camera to turn back on below.
    PrepareWorld();
    m_active = false;
    if (m_lighting)
        m_lighting->Restore();
    SetBoardCameraOn(false);
    if (m_worldCamera)
        m_worldCamera->SetEnabled(true);
    if (m_worldCompanion)
        m_worldCompanion->SetEnabled(true);
}

void CameraLayerSwitcher::SetBoardCameraOn(bool on)
{
    // With a controller on the board camera the whole switch is left to it, and neither the camera
    // nor its listener is touched here.
    if (m_boardCameraController) {
        m_boardCameraController->SetActive(on);
        return;
    }
    if (BoardCamera)
        BoardCamera->SetEnabled(on);
    if (m_boardCompanion)
        m_boardCompanion->SetEnabled(on);
}

void CameraLayerSwitcher::PrepareWorld()
{
    // The flag is set only once a root exists, so a call without one leaves the lookup open for a
    // later call.
    if (m_worldPrepared || !WorldCameraRoot)
        return;
    m_worldPrepared = true;
    engine::GameObject& root = WorldCameraRoot->gameObject();
    engine::Camera* world = root.GetComponent<engine::Camera>();
    m_worldCamera = world;
    m_worldCompanion = root.GetComponent<engine::AudioListener>();
    for (engine::Camera* camera : WorldCameraRoot->GetComponentsInChildren<engine::Camera>(true)) {
        // The first other camera whose mask includes the overlay layer wins, even if that mask
        // holds further layers.
        if (camera != world && (camera->cullingMask() & LayerUtility::OverlayLayerMask) != 0) {
            m_overlayCamera = camera;
            break;
        }
    }
    // Lasts beyond OnDisable, which does not put the layer back. A mask with bits 10 and 11 set,
    // 3072, becomes 1024.
    if (world)
        world->SetCullingMask(world->cullingMask() & ~LayerUtility::BoardLayerMask);
}

void CameraLayerSwitcher::PrepareBoard()
{
    if (!Board)
        return;
    if (!BoardCamera)
        BoardCamera = Board->BoardCamera;
    if (BoardCamera) {
        m_boardCompanion = BoardCamera->GetComponent<engine::AudioListener>();
        m_boardCameraController = BoardCamera->GetComponent<BoardCameraController>();
    }
    m_lighting = Board->GetComponent<world::LightingController>();
    // Adds the lighting component on first use; later calls find it on the board object and add no
    // second one.
    if (!m_lighting)
        m_lighting = Board->gameObject().AddComponent<world::LightingController>();
    if (!BoardCamera)
        return;
    BoardCamera->SetCullingMask(LayerUtility::BoardLayerMask);
    // Clears depth but not colour, so the picture drawn by earlier cameras stays behind the board.
    BoardCamera->SetClearFlags(engine::CameraClearFlags::Depth);
}

} // namespace board
