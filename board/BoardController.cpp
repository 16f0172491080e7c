#include "board/BoardController.h"

#include "board/BoardCameraController.h"
#include "board/BoardCameraSetup.h"
#include "board/LayerUtility.h"
#include "board/TextConstantsBoard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "net/BattleRequestGate.h"

namespace board {

engine::GameObject& BoardController::CreatePrefab()
{
    engine::GameObject& root = engine::GameObject::CreatePrefab(std::string(TextConstants::BoardControllerName));
    auto& controller = root.AddComponent<BoardController>();
    engine::GameObject& cameraObject
        = engine::GameObject::Create(std::string(TextConstants::BoardCameraName), &root.transform());
    controller.BoardCamera = cameraObject.AddComponent<engine::Camera>();
    cameraObject.AddComponent<BoardCameraController>();
    cameraObject.AddComponent<BoardCameraSetup>();
    return root;
}

void BoardController::Construct(net::BattleRequestGate& gate) { m_gate = &gate; }

void BoardController::Awake()
{
    if (!BoardCamera)
        BoardCamera = GetComponentInChildren<engine::Camera>(true);
    if (BoardCamera) {
        BoardCamera->SetEnabled(false);
        BoardCamera->SetCullingMask(LayerUtility::BoardLayerMask);
        BoardCamera->SetClearFlags(engine::CameraClearFlags::Depth);
    }
    gameObject().SetLayer(LayerUtility::BoardLayer);
    transform().SetRotation(engine::Quaternion::identity());
}

void BoardController::OnDestroy() { DetachGate(); }

void BoardController::SetVisible(bool visible)
{
    if (visible) {
        gameObject().SetActive(true);
        SetRunning(true);
        return;
    }
    SetRunning(false);
    m_currentState.reset();
    gameObject().SetActive(false);
    ResetBoard();
}

void BoardController::ResetBoard()
{
    m_selectedUnitId.clear();
    m_framedBoardSize = NoFramedSize;
}

void BoardController::StartWithState(const net::BoardStateMessage& state)
{
    if (m_running)
        SetRunning(false);
    m_currentState = state;
    SetRunning(true);
}

void BoardController::SetRunning(bool on)
{
    if (on) {
        AttachGate();
        if (m_running)
            return;
        transform().SetPosition({});
        transform().SetRotation(engine::Quaternion::identity());
        SetCameraOn(true);
        m_running = true;
        return;
    }
    DetachGate();
    SetCameraOn(false);
    m_framedBoardSize = NoFramedSize;
    m_running = false;
}

void BoardController::ApplyState(const net::BoardStateMessage& state) { m_currentState = state; }

void BoardController::AttachGate()
{
    if (!m_gate || !m_subscriptions.Empty())
        return;
    const engine::Ref<BoardController> self(this);
    m_subscriptions += m_gate->StateReceived.Add([self](const net::BoardStateMessage& state, const std::string&) {
        if (self)
            self->ApplyState(state);
    });
}

void BoardController::DetachGate()
{
    m_subscriptions.Clear();
}

void BoardController::SetCameraOn(bool on)
{
    if (BoardCamera)
        BoardCamera->SetEnabled(on);
}

} // namespace board
