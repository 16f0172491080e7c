#pragma once

#include "board/BoardCellTag.h"
#include "board/BoardGridMath.h"
#include "board/BoardPrefabCatalog.h"
#include "net/BoardState.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/di/Lazy.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "ui/ports/IBoardResetHook.h"
#include "ui/ports/IBoardView.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Camera;
class Component;
class GameObject;
class Transform;
} // namespace engine

namespace net {
class BattleRequestGate;
struct PlayerSession;
}

namespace ui {
class IInputShortcuts;
}

namespace world {
class CharacterView;
class CharacterViewFactory;
class TimedEffect;
class TimedEffectFactory;
} // namespace world

namespace board {

class BoardCameraController;
class BoardCell;
class BoardGridBuilder;
class EquipmentPlacementTable;

// The local player as the board sees it: its unit's id and the side flag its model is made with.
struct LocalPlayerRecord {
    std::string UnitId;
    bool ModelListFlag = true;
};

// Told when the board stops.
class IBoardStopListener {
public:
    virtual ~IBoardStopListener() = default;
    virtual void BoardStopped() = 0;
};

// The three-dimensional battle board. A battle state starts it: the board model, the grid of
// cells (through the grid builder), the board objects and the marked cells appear, and the board
// camera frames them. While running it takes every battle state that the gate delivers; a state of
// the same board size keeps the grid. Clicks on the board select units and send cell actions
// through the gate. Stopping leaves nothing of the board in the scene. Everything it makes is on
// the board layer, which only its camera draws. Main thread only.
class BoardController final : public engine::Behaviour, public ui::IBoardView, public ui::IBoardResetHook {
public:
    // No framing yet.
    static constexpr std::int64_t NoFramedSize = -1;
    // Extents of the framing when neither cells nor a model give bounds.
    static constexpr engine::Vector3 DefaultFrameExtents { 12.0f, 1.0f, 12.0f };

    // True takes boardModelPrefabB (for the offset-row grid), false boardModelPrefabA.
    bool offsetRowModel = false;
    engine::Ref<engine::GameObject> boardModelPrefabA;
    engine::Ref<engine::GameObject> boardModelPrefabB;
    // The board model's parent; the controller when unset.
    engine::Ref<engine::Transform> boardModelParent;
    // The board camera: found under the camera controller or the controller when not set.
    engine::Ref<engine::Camera> BoardCamera;
    engine::Ref<BoardCameraController> cameraController;
    engine::Ref<BoardGridBuilder> gridBuilder;
    // Switched off with the board camera when set.
    engine::Ref<engine::Behaviour> cameraCompanion;
    // Its object is the prefab of last resort for board objects and marks.
    engine::Ref<engine::GameObject> fallbackPrefab;
    BoardPrefabCatalog prefabCatalog;
    // Shown on a clicked free tile; a click on it sends the cell's action.
    engine::Ref<engine::GameObject> selectionMarkerPrefab;
    bool walkSnapsToGround = true;
    engine::Ref<EquipmentPlacementTable> equipmentTable;
    // Parent of the unit markers; each unit's own when unset.
    engine::Ref<engine::Transform> markerParent;
    LocalPlayerRecord localPlayer;

    // Unit models: scale and collider factors.
    static constexpr float UnitLocalScale = 0.5f;
    static constexpr int SmallUnitType = 6;
    static constexpr float SmallUnitFactor = 0.5f;
    static constexpr float CapsuleRadiusFactor = 1.85f;
    static constexpr float CapsuleHeightFactor = 1.25f;
    static constexpr float DefeatFallbackSeconds = 3.0f;
    static constexpr float DefeatExtraSeconds = 0.25f;
    static constexpr float DefeatHoldSeconds = 1.0f;
    // Taken off the distance of the local player's other units, so that the avatar loses ties.
    static constexpr float OwnUnitTieBreak = 0.01f;

    // A controller on the board layer with a grid builder and its board camera as a child.
    static engine::GameObject& CreatePrefab();

    // The click source is resolved when the board first runs (it depends on the screens, which
    // depend on the board).
    // The local player's unit is the signed-in player's: its id is the session's name.
    void Construct(net::BattleRequestGate& gate, engine::Lazy<ui::IInputShortcuts> clicks,
        world::CharacterViewFactory* units, world::TimedEffectFactory* effects, const net::PlayerSession& session);
    void SetSession(const net::PlayerSession* session) { m_session = session; }
    void SetGate(net::BattleRequestGate* gate) { m_gate = gate; }
    void SetFactories(world::CharacterViewFactory* units, world::TimedEffectFactory* effects);
    void SetClickSource(ui::IInputShortcuts* clicks);
    void SetStopListener(IBoardStopListener* listener) { m_stopListener = listener; }

    // Takes the camera over: off until the board runs, the board layer only, depth cleared.
    void Awake() override;
    void OnDestroy() override;

    // True shows and starts the board; false stops it, forgets the state, hides it and resets.
    void SetVisible(bool visible) override;
    // Forgets the selection and the camera framing.
    void ResetBoard() override;

    // Starts the board again with this state.
    void StartWithState(const net::BoardState& state);
    void SetRunning(bool on);
    bool IsRunning() const { return m_running; }
    // Builds the board of the state, keeping the grid when its size has not changed.
    void ApplyState(const net::BoardState& state);
    void RefreshCameraFraming();
    // A click at a screen position: units first, then board objects, action targets and tiles.
    void HandleClick(engine::Vector3 screenPosition);
    // The four passes over hits sorted nearest first.
    void HandleHits(const std::vector<engine::Transform*>& hits);
    void HandleTileClick(BoardCell* tile);
    bool IsCellOccupied(engine::Vector2Int cell) const;

    // Units: one view per unit entry of the state.
    void PlaceUnits(const std::optional<std::vector<net::BoardUnitEntry>>& entries);
    world::CharacterView& SpawnUnit(const net::BoardUnitEntry& entry, engine::Vector3 position);
    void ColourOccupiedCells(const std::optional<std::vector<net::BoardUnitEntry>>& entries);
    void RemoveUnit(const std::string& id, bool animated);
    void RemoveAllUnits();
    void OnUnitSelected(const net::BoardUnit& unit);
    void OnUnitAction(const std::string& actorId, const std::string& targetId);
    void OnUnitMove(const std::string& id, engine::Vector2Int from, engine::Vector2Int to);
    void FaceNearestOpponent(world::CharacterView& view);
    bool TryGetNearestOpponentPosition(const world::CharacterView& view, engine::Vector3& position) const;
    static bool AreOpponents(const net::BoardUnitEntry& a, const net::BoardUnitEntry& b);
    static bool IsOwnedBy(const net::BoardUnitEntry& entry, const std::string& playerId);
    world::CharacterView* UnitView(const std::string& id) const;
    const net::BoardUnitEntry* UnitEntry(const world::CharacterView& view) const;
    std::optional<engine::Vector2Int> UnitCell(const std::string& id) const;
    std::size_t UnitCount() const { return m_unitsById.size(); }
    world::TimedEffect* UnitEffect(const std::string& id, bool second) const;

    engine::GameObject* ObjectPrefab(std::uint8_t kind) const;
    engine::GameObject* MarkPrefab() const;

    const std::optional<net::BoardState>& CurrentState() const { return m_currentState; }
    const std::string& SelectedUnitId() const { return m_selectedUnitId; }
    std::int64_t FramedBoardSize() const { return m_framedBoardSize; }
    engine::GameObject* BoardModel() const { return m_boardModel.get(); }
    BoardCellTag* SelectionMarker() const { return m_selectionMarker.get(); }
    const std::vector<engine::Ref<BoardCellTag>>& Objects() const { return m_objects; }
    const std::vector<engine::Ref<BoardCellTag>>& Marks() const { return m_marks; }

private:
    void AttachHandlers();
    void DetachHandlers();
    void ClearBoard();
    void SetCameraOn(bool on);
    void SpawnBoardModel();
    void DestroyBoardModel();
    void CheckGridType() const;
    void PlaceObjects(const net::BoardState& state);
    void PlaceMarks(const net::BoardState& state);
    void DestroyTags(std::vector<engine::Ref<BoardCellTag>>& tags);
    BoardCellTag* SpawnBoardObject(engine::GameObject* prefab, engine::Vector3 position, engine::Vector2Int cell);
    BoardCellTag* SpawnSelectionMarker(const BoardCell& tile);
    void FrameCamera();
    bool ModelBounds(engine::Bounds& bounds) const;
    void RestoreSelectionMarker(engine::Vector2Int cell);
    void ClearSelectionMarker();
    void OnStateReceived(const std::string& text);
    void MoveUnitTo(const std::string& id, world::CharacterView& view, engine::Vector2Int cell, engine::Vector3 position);
    void RemoveMissingUnits(const std::set<std::string>& present);
    void UpdateUnitEffects(world::CharacterView& view, const net::BoardUnitEntry& entry);
    void UpdateEffect(world::CharacterView* view, const std::string& id, bool wanted, bool second);
    void UpdateUnitMarker(world::CharacterView& view, const net::BoardUnitEntry& entry);
    void PlayDefeat(world::CharacterView& view);
    const world::CharacterView* NearestOpponent(const world::CharacterView& view) const;

    net::BattleRequestGate* m_gate = nullptr;
    const net::PlayerSession* m_session = nullptr;
    std::function<ui::IInputShortcuts*()> m_clicks;
    IBoardStopListener* m_stopListener = nullptr;
    engine::Subscriptions m_gateSubscriptions;
    engine::Subscriptions m_clickSubscriptions;
    bool m_running = false;
    engine::Ref<engine::GameObject> m_boardModel;
    engine::Ref<BoardCellTag> m_selectionMarker;
    std::optional<net::BoardState> m_currentState;
    std::string m_selectedUnitId;
    std::int64_t m_framedBoardSize = NoFramedSize;
    std::vector<engine::Ref<BoardCellTag>> m_objects;
    std::vector<engine::Ref<BoardCellTag>> m_marks;
    std::set<engine::Vector2Int, CellOrder> m_objectCells;
    world::CharacterViewFactory* m_unitFactory = nullptr;
    world::TimedEffectFactory* m_effectFactory = nullptr;
    std::map<std::string, engine::Ref<world::CharacterView>> m_unitsById;
    std::map<std::string, engine::Vector2Int> m_unitCells;
    std::map<std::string, engine::Ref<world::TimedEffect>> m_effectsA;
    std::map<std::string, engine::Ref<world::TimedEffect>> m_effectsB;
    // Keyed by the view's instance id.
    std::unordered_map<int, net::BoardUnitEntry> m_unitEntries;
    engine::Transient<std::unordered_map<int, engine::Subscription>> m_commandWatchers;
    std::map<std::string, int> m_nameCache;
};

} // namespace board
