#pragma once

#include "board/BoardCellTag.h"
#include "board/BoardGridMath.h"
#include "board/BoardPrefabCatalog.h"
#include "board/BoardState.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Lazy.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "ui/ports/IBoardResetHook.h"
#include "ui/ports/IBoardView.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Component;
class GameObject;
class Transform;
} // namespace engine

namespace net {
class BattleRequestGate;
}

namespace ui {
class IInputShortcuts;
}

namespace board {

class BoardCameraController;
class BoardCell;
class BoardGridBuilder;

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

    // A controller on the board layer with a grid builder and its board camera as a child.
    static engine::GameObject& CreatePrefab();

    // The click source is resolved when the board first runs (it depends on the screens, which
    // depend on the board).
    void Construct(net::BattleRequestGate& gate, engine::Lazy<ui::IInputShortcuts> clicks);
    void SetGate(net::BattleRequestGate* gate) { m_gate = gate; }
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
    void StartWithState(const BoardState& state);
    void SetRunning(bool on);
    bool IsRunning() const { return m_running; }
    // Builds the board of the state, keeping the grid when its size has not changed.
    void ApplyState(const BoardState& state);
    void RefreshCameraFraming();
    // A click at a screen position: units first, then board objects, action targets and tiles.
    void HandleClick(engine::Vector3 screenPosition);
    // The four passes over hits sorted nearest first.
    void HandleHits(const std::vector<engine::Transform*>& hits);
    void HandleTileClick(BoardCell* tile);
    bool IsCellOccupied(engine::Vector2Int cell) const;

    engine::GameObject* ObjectPrefab(std::uint8_t kind) const;
    engine::GameObject* MarkPrefab() const;

    const std::optional<BoardState>& CurrentState() const { return m_currentState; }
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
    void PlaceObjects(const BoardState& state);
    void PlaceMarks(const BoardState& state);
    void DestroyTags(std::vector<engine::Ref<BoardCellTag>>& tags);
    BoardCellTag* SpawnBoardObject(engine::GameObject* prefab, engine::Vector3 position, engine::Vector2Int cell);
    BoardCellTag* SpawnSelectionMarker(const BoardCell& tile);
    void FrameCamera();
    bool ModelBounds(engine::Bounds& bounds) const;
    void RestoreSelectionMarker(engine::Vector2Int cell);
    void ClearSelectionMarker();
    void OnStateReceived(const std::string& text);

    net::BattleRequestGate* m_gate = nullptr;
    std::function<ui::IInputShortcuts*()> m_clicks;
    IBoardStopListener* m_stopListener = nullptr;
    engine::Subscriptions m_gateSubscriptions;
    engine::Subscriptions m_clickSubscriptions;
    bool m_running = false;
    engine::Ref<engine::GameObject> m_boardModel;
    engine::Ref<BoardCellTag> m_selectionMarker;
    std::optional<BoardState> m_currentState;
    std::string m_selectedUnitId;
    std::int64_t m_framedBoardSize = NoFramedSize;
    std::vector<engine::Ref<BoardCellTag>> m_objects;
    std::vector<engine::Ref<BoardCellTag>> m_marks;
    std::set<engine::Vector2Int, CellOrder> m_objectCells;
};

} // namespace board
