#pragma once

#include "board/BoardGridMath.h"
#include "net/BoardState.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}

namespace net {
class BattleRequestGate;
}

namespace world {
class CharacterView;
class CharacterViewFactory;
class TimedEffectFactory;
class WorldInput;
} // namespace world

namespace board {

class BoardActionTarget;
class BoardCell;
class BoardCellTag;
class BoardOrbitCamera;

// A simple view of the battle board: on every battle state it lays out its own cells, puts one
// character model on the cell of each unit and places the board objects; clicks select units
// and send cells through the gate. It is wired once and stays wired; every handler checks that
// the view is still alive. A unit that was on the board before starts on its old cell and walks
// to its new one. Main thread only.
class UnitBoardView final : public engine::Behaviour {
public:
    // Boards with more cells are refused with a log line.
    static constexpr long long MaxCells = 10000;
    // Rows lie this far apart; odd rows are shifted by half a tile.
    static constexpr float RowStep = 0.875f;
    static constexpr float UnitModelScale = 0.1f;

    engine::Ref<BoardOrbitCamera> orbitCamera;
    engine::Ref<BoardCell> cellPrefab;
    engine::Ref<BoardActionTarget> actionTargetPrefab;
    engine::Ref<BoardCellTag> objectPrefab;
    engine::Ref<engine::Transform> boardRoot;
    // Where a unit's effect sits on the unit.
    engine::Vector3 effectOffset { 0.0f, 1.0f, 0.0f };
    // The local player's unit, which the orbit camera follows.
    std::string localPlayerUnitId;
    world::TimedEffectFactory* effectFactory = nullptr;

    // Stores the three and listens to the gate's battle states and the click source's clicks.
    void Inject(net::BattleRequestGate* gate, world::WorldInput* clickSource, world::CharacterViewFactory* unitFactory);

    // Replaces the action target, the cells, the units and the objects.
    void OnBoardState(const net::BoardState& state);
    // The ray's hits in the engine's order: board objects, then units, then the action target,
    // then cells; the first pass that finds one acts.
    void HandleClick(engine::Vector3 screenPosition);

    void BuildCells(int width, int height);
    void PlaceUnits(const std::vector<net::BoardUnitEntry>& entries);
    void PlaceObjects(const std::vector<net::BoardObjectEntry>& entries);
    void SelectUnit(const world::CharacterView& view);
    void HandleCellClick(const BoardCell& cell);
    void ClearActionTarget();

    BoardCell* FindCell(engine::Vector2Int cell) const;
    std::size_t CellCount() const { return m_cells.size(); }
    // The unit views of the last state, in its order.
    std::vector<world::CharacterView*> Units() const;
    const std::vector<engine::Ref<BoardCellTag>>& Objects() const { return m_objects; }
    BoardActionTarget* ActionTarget() const;
    const std::optional<std::string>& SelectedUnitId() const { return m_selectedUnitId; }

private:
    const net::BoardUnitEntry* EntryOf(const world::CharacterView& view) const;
    bool IsTaken(engine::Vector2Int cell) const;
    void ShowEffect(world::CharacterView& view);

    net::BattleRequestGate* m_gate = nullptr;
    world::WorldInput* m_clickSource = nullptr;
    world::CharacterViewFactory* m_unitFactory = nullptr;
    std::optional<std::string> m_selectedUnitId;
    engine::Ref<BoardActionTarget> m_actionTarget;
    std::vector<engine::Ref<BoardCellTag>> m_objects;
    std::vector<std::pair<engine::Ref<world::CharacterView>, net::BoardUnitEntry>> m_units;
    std::map<engine::Vector2Int, engine::Ref<BoardCell>, CellOrder> m_cells;
    engine::Subscriptions m_subscriptions;
};

} // namespace board
