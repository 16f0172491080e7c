#include "board/CameraLayerSwitcher.h"

#include "board/BoardController.h"
#include "board/LayerUtility.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace board {

void CameraLayerSwitcher::OnEnable()
{
    if (m_active)
        return;
    PrepareWorld();
    PrepareBoard();
    m_active = true;
    if (m_worldCamera)
        m_worldCamera->SetEnabled(false);
    if (m_overlayCamera)
        m_overlayCamera->SetEnabled(true);
    if (BoardCamera)
        BoardCamera->SetEnabled(true);
}

void CameraLayerSwitcher::OnDisable()
{
    if (!m_active)
        return;
    m_active = false;
    if (BoardCamera)
        BoardCamera->SetEnabled(false);
    if (m_worldCamera)
        m_worldCamera->SetEnabled(true);
}

void CameraLayerSwitcher::PrepareWorld()
{
    if (m_worldPrepared || !WorldCameraRoot)
        return;
    m_worldPrepared = true;
    engine::Camera* world = WorldCameraRoot->gameObject().GetComponent<engine::Camera>();
    m_worldCamera = world;
    for (engine::Camera* camera : WorldCameraRoot->GetComponentsInChildren<engine::Camera>(true)) {
        if (camera != world && (camera->cullingMask() & LayerUtility::OverlayLayerMask) != 0) {
            m_overlayCamera = camera;
            break;
        }
    }
    if (world)
        world->SetCullingMask(world->cullingMask() & ~LayerUtility::BoardLayerMask);
}

void CameraLayerSwitcher::PrepareBoard()
{
    if (!BoardCamera && Board)
        BoardCamera = Board->BoardCamera;
    if (!BoardCamera)
        return;
    BoardCamera->SetCullingMask(LayerUtility::BoardLayerMask);
    BoardCamera->SetClearFlags(engine::CameraClearFlags::Depth);
}

} // namespace board
