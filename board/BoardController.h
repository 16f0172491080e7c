#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "net/BoardStateMessage.h"
#include "ui/ports/IBoardResetHook.h"
#include "ui/ports/IBoardView.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace net {
class BattleRequestGate;
}

namespace board {

// The three-dimensional battle board. While running it takes every battle state that the gate
// delivers; its camera draws the board layer only, over what the world cameras drew. Hiding it
// stops it, forgets the state and resets the view. Main thread only.
class BoardController final : public engine::Behaviour, public ui::IBoardView, public ui::IBoardResetHook {
public:
    // No framing yet.
    static constexpr std::int64_t NoFramedSize = -1;

    // The board camera: found in the children when not set.
    engine::Ref<engine::Camera> BoardCamera;

    // A controller on the board layer with its board camera as a child.
    static engine::GameObject& CreatePrefab();

    void Construct(net::BattleRequestGate& gate);

    // Takes the camera over: off until the board runs, the board layer only, depth cleared.
    void Awake() override;
    void OnDestroy() override;

    // True shows and starts the board; false stops it, forgets the state, hides it and resets.
    void SetVisible(bool visible) override;
    // Forgets the selection and the camera framing.
    void ResetBoard() override;

    // Starts the board again with this state.
    void StartWithState(const net::BoardStateMessage& state);
    void SetRunning(bool on);
    bool IsRunning() const { return m_running; }
    void ApplyState(const net::BoardStateMessage& state);

    const std::optional<net::BoardStateMessage>& CurrentState() const { return m_currentState; }
    const std::string& SelectedUnitId() const { return m_selectedUnitId; }
    std::int64_t FramedBoardSize() const { return m_framedBoardSize; }

private:
    void AttachGate();
    void DetachGate();
    void SetCameraOn(bool on);

    net::BattleRequestGate* m_gate = nullptr;
    engine::Subscriptions m_subscriptions;
    bool m_running = false;
    std::optional<net::BoardStateMessage> m_currentState;
    std::string m_selectedUnitId;
    std::int64_t m_framedBoardSize = NoFramedSize;
};

} // namespace board
