#include "battle/BoardView2D.h"

#include "battle/TextConstantsBattle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "net/BattleRequestGate.h"
#include "ui/ports/IBoardResetHook.h"
#include "ui/prefabs/PrefabParts.h"

#include <cstddef>
#include <vector>

namespace battle {

engine::GameObject& BoardView2D::CreatePrefab()
{
    engine::GameObject& root = ui::PrefabParts::OverlayRoot(TextConstants::BoardViewName);
    auto& view = root.AddComponent<BoardView2D>();
    engine::GameObject& content
        = ui::PrefabParts::Element(root, TextConstants::BoardViewContentName, {0.0f, 1.0f}, {0.0f, 0.0f});
    view.Content = &ui::PrefabParts::RectOf(content);
    return root;
}

void BoardView2D::Construct(net::BattleRequestGate* gate, ui::IBoardResetHook* resetHook)
{
    m_resetHook = resetHook;
    DetachGate();
    m_gate = gate;
    if (!m_gate)
        return;
    const engine::Ref<BoardView2D> self(this);
    m_subscriptions += m_gate->StateReceived.Add([self](const net::BoardStateMessage& state, const std::string&) {
        if (self)
            self->Refresh(state);
    });
}

void BoardView2D::OnDestroy() { DetachGate(); }

void BoardView2D::DetachGate()
{
    m_subscriptions.Clear();
}

void BoardView2D::SetVisible(bool visible)
{
    gameObject().SetActive(visible);
    if (visible)
        return;
    Clear();
    if (m_resetHook)
        m_resetHook->ResetBoard();
}

void BoardView2D::Refresh(const net::BoardStateMessage& state) { m_state = state; }

void BoardView2D::Clear()
{
    m_state.reset();
    m_selectedUnitId.clear();
    if (!Content)
        return;
    std::vector<engine::GameObject*> children;
    for (std::size_t i = 0; i < Content->childCount(); ++i)
        children.push_back(&Content->GetChild(i).gameObject());
    for (engine::GameObject* child : children)
        engine::Object::Destroy(*child);
}

} // namespace battle
