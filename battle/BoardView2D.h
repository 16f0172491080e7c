#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "net/BoardStateMessage.h"
#include "ui/ports/IBoardView.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace net {
class BattleRequestGate;
}

namespace ui {
class IBoardResetHook;
}

namespace battle {

// The flat battle board: the battle state drawn as interface elements under Content. It keeps
// the state the gate delivered last; hiding it clears what it shows and runs the board reset
// hook. Main thread only.
class BoardView2D final : public engine::Behaviour, public ui::IBoardView {
public:
    // Parent of every cell and token.
    engine::Ref<engine::RectTransform> Content;

    // A full-screen view with its content area.
    static engine::GameObject& CreatePrefab();

    // The gate and the hook may be absent: the view then shows nothing new or resets nothing.
    void Construct(net::BattleRequestGate* gate, ui::IBoardResetHook* resetHook);
    void OnDestroy() override;

    // True shows; false hides, clears the board and runs the reset hook.
    void SetVisible(bool visible) override;
    void Refresh(const net::BoardStateMessage& state);

    const std::optional<net::BoardStateMessage>& State() const { return m_state; }
    const std::string& SelectedUnitId() const { return m_selectedUnitId; }

private:
    void DetachGate();
    void Clear();

    net::BattleRequestGate* m_gate = nullptr;
    ui::IBoardResetHook* m_resetHook = nullptr;
    engine::Subscriptions m_subscriptions;
    std::optional<net::BoardStateMessage> m_state;
    std::string m_selectedUnitId;
};

} // namespace battle
