#pragma once

#include "net/BoardState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/core/Transient.h"
#include "ui/ports/IBoardView.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

class CellView;
class ObjectTokenView;
class UnitTokenView;

// The flat battle board: one button per cell, every odd row shifted by half a cell and the rows
// overlapping by a third of a cell height, unit and object tokens on their cells, and a one-shot
// action button on an empty cell the player clicked. Every battle state from the gate rebuilds
// it completely; the selected unit survives a rebuild and is selected in the gate again while it
// is still on the board. Hiding it clears the board and runs the board reset hook. Main thread
// only.
class BoardView2D final : public engine::Behaviour, public ui::IBoardView {
public:
    // The sizes of the templates that CreatePrefab makes.
    static constexpr engine::Vector2 CellSize {64.0f, 56.0f};
    static constexpr engine::Vector2 TokenSize {36.0f, 36.0f};
    // A board with more cells is refused (logged, nothing built): every cell is an object.
    static constexpr long long MaxCells = 10000;

    // The templates: a cell (with a Button and a RectTransform), the action button, the units of
    // side 0 and of the other sides, and a board object.
    engine::Ref<CellView> CellPrefab;
    engine::Ref<engine::Button> ActionButtonPrefab;
    engine::Ref<UnitTokenView> UnitPrefabFirst;
    engine::Ref<UnitTokenView> UnitPrefabSecond;
    engine::Ref<ObjectTokenView> ObjectPrefab;
    // Parent of every cell, token and action button; sized to the laid-out cells.
    engine::Ref<engine::RectTransform> Content;
    // Scrolled to the top-left corner after each rebuild.
    engine::Ref<engine::ScrollRect> ScrollView;

    // A full-screen view with its scroll area, content and templates.
    static engine::GameObject& CreatePrefab();

    // The gate and the hook may be absent: the view then shows nothing new or resets nothing.
    void Construct(net::BattleRequestGate* gate, ui::IBoardResetHook* resetHook);
    void OnDestroy() override;

    // True shows; false hides, clears the board and runs the reset hook.
    void SetVisible(bool visible) override;
    // Rebuilds the cells, the units and the objects from the state, without the action button.
    void Refresh(const net::BoardState& state);
    void BuildCells(int columns, int rows);
    void PlaceUnits(const std::optional<std::vector<net::BoardUnitEntry>>& units);
    void PlaceObjects(const std::optional<std::vector<net::BoardObjectEntry>>& objects);
    void OnUnitClicked(const UnitTokenView& view);
    // Shows the action button on a board cell that nothing stands on.
    void OnCellClicked(engine::Vector2Int cell);
    void ClearActionButton();

    const std::optional<net::BoardState>& State() const { return m_state.value; }
    const std::string& SelectedUnitId() const { return m_selectedUnitId; }
    CellView* FindCell(engine::Vector2Int cell) const;
    engine::Button* ActionButton() const { return m_actionButton.get(); }
    std::size_t UnitCount() const { return m_unitViews->size(); }
    std::size_t ObjectCount() const { return m_objectViews->size(); }

private:
    struct UnitView {
        engine::Ref<UnitTokenView> token;
        net::BoardUnitEntry entry;
    };
    struct ObjectView {
        engine::Ref<ObjectTokenView> token;
        net::BoardObjectEntry entry;
    };
    struct CellOrder {
        bool operator()(engine::Vector2Int a, engine::Vector2Int b) const
        {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        }
    };

    void DetachGate();
    void Clear();
    bool IsOccupied(engine::Vector2Int cell) const;

    net::BattleRequestGate* m_gate = nullptr;
    ui::IBoardResetHook* m_resetHook = nullptr;
    engine::Subscriptions m_subscriptions;
    engine::Transient<std::optional<net::BoardState>> m_state;
    std::string m_selectedUnitId;
    engine::Ref<engine::Button> m_actionButton;
    engine::Transient<std::map<engine::Vector2Int, engine::Ref<CellView>, CellOrder>> m_cells;
    engine::Transient<std::vector<UnitView>> m_unitViews;
    engine::Transient<std::vector<ObjectView>> m_objectViews;
    engine::Subscriptions m_tokenSubscriptions;
};

} // namespace battle
