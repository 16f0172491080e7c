/*
 * Runs the battle board: it spawns the board model, builds the grid, and turns each state from the
 * gate into units, objects and marks. SetRunning is the switch behind SetVisible and
 * StartWithState; on, it spawns, subscribes and applies the last state, and off, it undoes all of
 * that. States arrive through OnStateReceived and go to ApplyState, which also keeps the camera
 * framing and the selection marker in step. Clicks take the other direction, from a ray through
 * HandleHits to a call on the gate. The occupied cells link the two, since they decide where a
 * marker may stand.
 */
#include "board/BoardController.h"

#include "board/BoardCameraController.h"
#include "board/BoardCameraSetup.h"
#include "board/BoardCell.h"
#include "board/BoardCellTag.h"
#include "board/BoardGridBuilder.h"
#include "board/BoardLayout.h"
#include "board/LayerUtility.h"
#include "board/TextConstantsBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/text/CompositeFormat.h"
#include "net/BattleRequestGate.h"
#include "net/PlayerSession.h"
#include "ui/ports/IInputShortcuts.h"
#include "world/CharacterView.h"

#include <algorithm>
#include <array>

namespace board {

namespace {

// Where the board stands while it runs.
constexpr engine::Vector3 BoardRestPosition {};

// Walks from the renderer's own object up to the scene root, so one excluded name on a parent
// drops everything below it. The walk does not stop at the board model: a matching name above the
// model would exclude all its renderers.
bool IsExcludedFromBounds(const engine::Transform& transform)
{
    static constexpr std::array<std::string_view, 6> Names { TextConstants::BoundsExcludedNameA,
        TextConstants::BoundsExcludedNameB, TextConstants::BoundsExcludedNameC, TextConstants::BoundsExcludedNameD,
        TextConstants::BoundsExcludedNameE, TextConstants::BoundsExcludedNameF };
    static constexpr std::array<std::string_view, 8> Prefixes { TextConstants::BoundsExcludedPrefixA,
        TextConstants::BoundsExcludedPrefixB, TextConstants::BoundsExcludedPrefixC,
        TextConstants::BoundsExcludedPrefixD, TextConstants::BoundsExcludedPrefixE,
        TextConstants::BoundsExcludedPrefixF, TextConstants::BoundsExcludedPrefixG,
        TextConstants::BoundsExcludedPrefixH };
    for (const engine::Transform* node = &transform; node; node = node->parent()) {
        const std::string& name = node->gameObject().name();
        if (std::ranges::find(Names, name) != Names.end())
            return true;
        if (std::ranges::any_of(Prefixes, [&name](std::string_view prefix) { return name.starts_with(prefix); }))
            return true;
    }
    return false;
}

} // namespace

engine::GameObject& BoardController::CreatePrefab()
{
    engine::GameObject& root = engine::GameObject::CreatePrefab(std::string(TextConstants::BoardControllerName));
    auto& builder = root.AddComponent<BoardGridBuilder>();
    builder.cellPrefab = BoardCell::CreatePrefab();
    auto& controller = root.AddComponent<BoardController>();
    controller.gridBuilder = builder;
    engine::GameObject& cameraObject
        = engine::GameObject::Create(std::string(TextConstants::BoardCameraName), &root.transform());
    controller.BoardCamera = cameraObject.AddComponent<engine::Camera>();
    controller.cameraController = cameraObject.AddComponent<BoardCameraController>();
    cameraObject.AddComponent<BoardCameraSetup>();
    return root;
}

void BoardController::Construct(net::BattleRequestGate& gate, engine::Lazy<ui::IInputShortcuts> clicks,
    world::CharacterViewFactory* units, world::TimedEffectFactory* effects, const net::PlayerSession& session)
{
    m_gate = &gate;
    m_session = &session;
    SetFactories(units, effects);
    // The shortcuts are not resolved here but when AttachHandlers first asks for them.
    m_clicks = [clicks] { return &clicks.get(); };
}

// Replaces the source but leaves existing click subscriptions alone; the new one is used the next
// time AttachHandlers finds none. A null source means no clicks are subscribed.
void BoardController::SetClickSource(ui::IInputShortcuts* clicks)
{
    m_clicks = [clicks] { return clicks; };
}

// References that are already set are kept; the rest are looked up, inactive children included.
// The camera beside the controller is preferred to the first camera found below this object.
// Everything is left switched off until SetRunning turns it on.
void BoardController::Awake()
{
    if (!gridBuilder)
        gridBuilder = GetComponent<BoardGridBuilder>();
    if (!cameraController)
        cameraController = GetComponentInChildren<BoardCameraController>(true);
    if (!BoardCamera && cameraController)
        BoardCamera = cameraController->GetComponent<engine::Camera>();
    if (!BoardCamera)
        BoardCamera = GetComponentInChildren<engine::Camera>(true);
    if (BoardCamera) {
        BoardCamera->SetEnabled(false);
        BoardCamera->SetCullingMask(LayerUtility::BoardLayerMask);
        // Clearing only the depth keeps what was drawn before this camera, so the board appears on
        // top of it.
        BoardCamera->SetClearFlags(engine::CameraClearFlags::Depth);
    }
    if (cameraCompanion)
        cameraCompanion->SetEnabled(false);
    if (cameraController)
        cameraController->SetActive(false);
    gameObject().SetLayer(LayerUtility::BoardLayer);
    transform().SetRotation(engine::Quaternion::identity());
}

// Goes straight to the cleanup instead of through SetRunning, so the stop listener is not told.
void BoardController::OnDestroy()
{
    DetachHandlers();
    ClearBoard();
}

void BoardController::SetVisible(bool visible)
{
    if (visible) {
        gameObject().SetActive(true);
        SetRunning(true);
        return;
    }
    // Stopping comes before the state is dropped and the object deactivated. With no state left,
    // the next showing starts with an empty grid and only frames the camera.
    SetRunning(false);
    m_currentState.reset();
    gameObject().SetActive(false);
    ResetBoard();
}

void BoardController::ResetBoard()
{
    m_selectedUnitId.clear();
    // Forgetting the framed size makes the next refresh fit the camera afresh, even if the new
    // board has the same size.
    m_framedBoardSize = NoFramedSize;
}

void BoardController::StartWithState(const net::BoardState& state)
{
    // A running board has to stop first, because SetRunning(true) on one merely attaches missing
    // handlers and would not apply the new state. The stop listener is therefore told on a restart
    // too.
    if (m_running)
        SetRunning(false);
    m_currentState = state;
    SetRunning(true);
    // ClearBoard switches the controller off, so it is switched on again once the board stands and
    // is framed.
    if (cameraController)
        cameraController->SetActive(true);
}

// Turning off does the full cleanup and tells the listener even if the board was not running. It
// keeps m_currentState, so turning on again shows the last state.
void BoardController::SetRunning(bool on)
{
    if (!on) {
        DetachHandlers();
        ClearBoard();
        m_framedBoardSize = NoFramedSize;
        m_running = false;
        if (m_stopListener)
            m_stopListener->BoardStopped();
        return;
    }
    if (m_running) {
        // Already running: this only picks up a gate or click source that was not there before.
        AttachHandlers();
        return;
    }
    transform().SetPosition(BoardRestPosition);
    transform().SetRotation(engine::Quaternion::identity());
    // The model must exist before the grid gets its layout, and the grid needs the layout before
    // ApplyState builds cells. Without a model the builder is given null.
    SpawnBoardModel();
    if (gridBuilder) {
        CheckGridType();
        gridBuilder->SetLayout(m_boardModel.get());
    }
    AttachHandlers();
    SetCameraOn(true);
    if (m_currentState)
        ApplyState(*m_currentState);
    else
        FrameCamera();
    m_running = true;
}

// Leaves the current state and the framed size alone; callers reset those when they need to. The
// grid is cleared before the model it was laid out on is destroyed.
void BoardController::ClearBoard()
{
    ClearSelectionMarker();
    RemoveAllUnits();
    DestroyTags(m_objects);
    m_objectCells.clear();
    DestroyTags(m_marks);
    m_nameCache.clear();
    if (gridBuilder)
        gridBuilder->Clear();
    DestroyBoardModel();
    if (cameraController)
        cameraController->SetActive(false);
    SetCameraOn(false);
}

// Only warns and changes nothing. A scaled grid fits either model; otherwise offsetRowModel has to
// agree with the grid, so an offset-row grid with offsetRowModel false is reported.
void BoardController::CheckGridType() const
{
    const int gridKind = gridBuilder->GridKind();
    const bool offsetGrid = gridKind == BoardGridBuilder::OffsetRowGrid;
    if (gridKind == BoardGridBuilder::ScaledGrid || offsetRowModel == offsetGrid)
        return;
    const auto text = [](bool value) { return value ? std::string_view("true") : std::string_view("false"); };
    engine::Debug::LogWarning(foundation::CompositeFormat::Format(
                                  TextConstants::BoardTypeMismatchFormat, { TextConstants::BoardTypeMismatchLabel, text(offsetRowModel) })
        + foundation::CompositeFormat::Format(TextConstants::BoardTypeMismatchFormatB, { text(offsetGrid) })
        + std::string(TextConstants::BoardTypeMismatchTail));
}

void BoardController::ApplyState(const net::BoardState& state)
{
    if (!gridBuilder)
        return;
    // The marker's cell is remembered first, since a rebuild below removes the marker.
    std::optional<engine::Vector2Int> markerCell;
    if (m_selectionMarker)
        markerCell = BoardGridMath::Unpack(m_selectionMarker->cell);

    const engine::Vector2Int size = gridBuilder->ClampSize(state.Columns, state.Rows);
    // A state of the same clamped size keeps the existing tiles, and only its contents are placed
    // again.
    if (gridBuilder->Cells().empty() || gridBuilder->BoardSize() != size) {
        ClearSelectionMarker();
        gridBuilder->Build(state.Columns, state.Rows);
    }
    PlaceUnits(state.Units);
    PlaceObjects(state);
    PlaceMarks(state);
    ColourOccupiedCells(state.Units);
    RefreshCameraFraming();
    // Has to come after the units and objects are placed, because a marker is not put back on a
    // cell that has become occupied.
    if (markerCell)
        RestoreSelectionMarker(*markerCell);
}

void BoardController::RefreshCameraFraming()
{
    if (!cameraController || !gridBuilder)
        return;
    engine::Bounds bounds;
    if (!gridBuilder->GetCellsBounds(bounds)) {
        FrameCamera();
        return;
    }
    // The packed size tells a new board from an update. The first 8 by 6 state fits the camera; a
    // second 8 by 6 state only updates the bounds, so the player's yaw, zoom and pan survive.
    const std::int64_t size = BoardGridMath::Pack(gridBuilder->BoardSize());
    if (size == m_framedBoardSize) {
        cameraController->UpdateBoardBounds(bounds);
        return;
    }
    m_framedBoardSize = size;
    cameraController->FitToBoard(bounds);
}

// Tries the cells, then the model's renderers, then a default box one unit above this object. It
// does not record a framed size, so the first refresh with cells still does a full fit.
void BoardController::FrameCamera()
{
    if (!cameraController)
        return;
    engine::Bounds bounds;
    if ((gridBuilder && gridBuilder->GetCellsBounds(bounds)) || ModelBounds(bounds)) {
        cameraController->FitToBoard(bounds);
        return;
    }
    cameraController->FitToBoard(
        engine::Bounds(transform().position() + engine::Vector3::up(), DefaultFrameExtents * 2.0f));
}

bool BoardController::ModelBounds(engine::Bounds& bounds) const
{
    if (!m_boardModel)
        return false;
    // A child with this name, if the model has one, limits the measurement to its own renderers.
    engine::Transform* boundsRoot = m_boardModel->transform().Find(TextConstants::BoardBoundsChildName);
    const engine::GameObject& root = boundsRoot ? boundsRoot->gameObject() : *m_boardModel;
    bool found = false;
    for (engine::Renderer* renderer : root.GetComponentsInChildren<engine::Renderer>()) {
        if (!renderer || IsExcludedFromBounds(renderer->transform()))
            continue;
        // The first renderer sets the box outright; growing whatever the caller passed in would
        // drag unrelated space into it. When nothing is found, the caller's bounds stay as they
        // were.
        if (!found)
            bounds = renderer->bounds();
        else
            bounds.Encapsulate(renderer->bounds());
        found = true;
    }
    return found;
}

void BoardController::SpawnBoardModel()
{
    // One model at a time: a second call keeps the model that is there, so a changed
    // offsetRowModel takes effect only after DestroyBoardModel.
    if (m_boardModel)
        return;
    engine::GameObject* prefab = offsetRowModel ? boardModelPrefabB.get() : boardModelPrefabA.get();
    if (!prefab) {
        engine::Debug::LogError(std::string(TextConstants::BoardModelMissing)
            + std::string(offsetRowModel ? TextConstants::BoardModelNameB : TextConstants::BoardModelNameA)
            + std::string(TextConstants::BoardModelMissingSuffix));
        return;
    }
    engine::Transform* parent = boardModelParent ? boardModelParent.get() : &transform();
    engine::GameObject& model = engine::GameObject::Instantiate(*prefab, parent);
    model.SetName(prefab->name());
    LayerUtility::SetLayerRecursive(model, LayerUtility::BoardLayer);
    BoardLayout* layout = model.GetComponentInChildren<BoardLayout>(true);
    if (!layout) {
        engine::Debug::LogError(std::string(TextConstants::BoardAreaMissing) + model.name()
            + std::string(TextConstants::BoardAreaMissingSuffix));
        // A model without a layout is reported but still used, with a layout added so that the
        // pose can be applied.
        layout = &model.AddComponent<BoardLayout>();
    }
    layout->ApplyPose();
    m_boardModel = model;
}

void BoardController::DestroyBoardModel()
{
    BoardGridBuilder::DestroySafe(m_boardModel.get());
    m_boardModel = nullptr;
}

// Tries the catalogue's prefab for the kind, then the fallback, then the catalogue's default. The
// result can still be null, and SpawnBoardObject then places nothing.
engine::GameObject* BoardController::ObjectPrefab(std::uint8_t kind) const
{
    if (engine::GameObject* prefab = prefabCatalog.PrefabForKindOrDefault(kind))
        return prefab;
    return fallbackPrefab ? fallbackPrefab.get() : prefabCatalog.defaultPrefab.get();
}

engine::GameObject* BoardController::MarkPrefab() const
{
    if (engine::GameObject* prefab = prefabCatalog.ExtraPrefabOrDefault())
        return prefab;
    return fallbackPrefab ? fallbackPrefab.get() : prefabCatalog.defaultPrefab.get();
}

void BoardController::PlaceObjects(const net::BoardState& state)
{
    DestroyTags(m_objects);
    m_objectCells.clear();
    // The old objects are already gone at this point, so a state without an object list leaves the
    // board without objects.
    if (!state.Objects)
        return;
    for (const net::BoardObjectEntry& entry : *state.Objects) {
        const engine::Vector2Int cell { entry.X, entry.Y };
        engine::Vector3 position;
        if (!gridBuilder->TryGetCellPosition(BoardGridMath::Pack(cell), position)) {
            engine::Debug::LogWarning(std::string(TextConstants::BoardCellOffGrid) + std::to_string(cell.x) + ","
                + std::to_string(cell.y));
            continue;
        }
        if (BoardCellTag* tag = SpawnBoardObject(ObjectPrefab(entry.Kind), position, cell)) {
            m_objects.emplace_back(*tag);
            // Only objects that were really spawned block their cell; an entry off the grid or
            // without a prefab leaves it free.
            m_objectCells.insert(cell);
        }
    }
}

// Marks are replaced with each state like objects, but their cells are not added to m_objectCells,
// so a marked cell still counts as free.
void BoardController::PlaceMarks(const net::BoardState& state)
{
    DestroyTags(m_marks);
    for (const net::BoardCellItem& item : state.GetItems()) {
        const engine::Vector2Int cell { item.X, item.Y };
        engine::Vector3 position;
        if (!gridBuilder->TryGetCellPosition(BoardGridMath::Pack(cell), position)) {
            engine::Debug::LogWarning(std::string(TextConstants::BoardCellOffGrid) + std::to_string(cell.x) + ","
                + std::to_string(cell.y));
            continue;
        }
        if (BoardCellTag* tag = SpawnBoardObject(MarkPrefab(), position, cell))
            m_marks.emplace_back(*tag);
    }
}

void BoardController::DestroyTags(std::vector<engine::Ref<BoardCellTag>>& tags)
{
    for (const engine::Ref<BoardCellTag>& tag : tags) {
        if (tag)
            BoardGridBuilder::DestroySafe(&tag->gameObject());
    }
    tags.clear();
}

BoardCellTag* BoardController::SpawnBoardObject(
    engine::GameObject* prefab, engine::Vector3 position, engine::Vector2Int cell)
{
    if (!prefab)
        return nullptr;
    engine::GameObject& instance = engine::GameObject::Instantiate(*prefab, &transform());
    instance.transform().SetPosition(position);
    // A tag inside the prefab is preferred to a new one on the root, because HandleHits looks for
    // it on the hit object itself, not on its parents.
    BoardCellTag* tag = instance.GetComponentInChildren<BoardCellTag>(true);
    if (!tag)
        tag = &instance.AddComponent<BoardCellTag>();
    tag->cell = BoardGridMath::Pack(cell);
    LayerUtility::SetLayerRecursive(instance, LayerUtility::BoardLayer);
    return tag;
}

void BoardController::HandleClick(engine::Vector3 screenPosition)
{
    if (!BoardCamera || !m_gate)
        return;
    const std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(BoardCamera->ScreenPointToRay(screenPosition));
    // These pointers refer into hits, which must stay unchanged while they are in use. The stable
    // sort keeps hits at equal distance in the order they came.
    std::vector<const engine::RaycastHit*> sorted;
    for (const engine::RaycastHit& hit : hits)
        sorted.push_back(&hit);
    std::ranges::stable_sort(sorted, {}, [](const engine::RaycastHit* hit) { return hit->distance; });
    std::vector<engine::Transform*> transforms;
    for (const engine::RaycastHit* hit : sorted)
        transforms.push_back(hit->transform());
    HandleHits(transforms);
}

void BoardController::HandleHits(const std::vector<engine::Transform*>& hits)
{
    if (!m_gate || hits.empty())
        return;
    // The first pass that finds something wins, even over a nearer hit of a later pass.
    for (engine::Transform* hit : hits) {
        // The view is searched upwards, so a collider on a part of the unit counts as the unit. A
        // view without a unit entry is passed over. With a tile at distance 4 and a unit at 6, the
        // unit is selected.
        auto* view = hit ? hit->GetComponentInParent<world::CharacterView>() : nullptr;
        const net::BoardUnitEntry* entry = view ? UnitEntry(*view) : nullptr;
        if (entry) {
            m_selectedUnitId = entry->Id;
            // The copy stays valid during the call even if a handler changes the unit entries.
            const net::BoardUnitEntry selected = *entry;
            m_gate->SelectUnit(&selected);
            return;
        }
    }
    for (engine::Transform* hit : hits) {
        if (!hit)
            continue;
        if (auto* tag = hit->GetComponent<BoardCellTag>()) {
            m_gate->AnswerCellCommand(BoardGridMath::Unpack(tag->cell));
            return;
        }
    }
    for (engine::Transform* hit : hits) {
        if (!hit)
            continue;
        if (auto* target = hit->GetComponent<BoardActionTarget>()) {
            // The cell is read before the marker is cleared, because the target may be part of
            // that marker.
            const engine::Vector2Int cell = BoardGridMath::Unpack(target->cell);
            ClearSelectionMarker();
            m_gate->SendCellAction(cell);
            return;
        }
    }
    for (engine::Transform* hit : hits) {
        if (!hit)
            continue;
        if (auto* tile = hit->GetComponent<BoardCell>()) {
            HandleTileClick(tile);
            return;
        }
    }
}

// With a cell command pending, one click on a free tile sends the action. Otherwise the click only
// puts a marker there, and a click on the marker's action target sends it.
void BoardController::HandleTileClick(BoardCell* tile)
{
    if (!tile || !tile->IsAlive() || !tile->inBlock)
        return;
    // The old marker goes before the occupancy check, so a click on an occupied tile also takes
    // the selection away.
    ClearSelectionMarker();
    if (IsCellOccupied(tile->cell) || !m_gate)
        return;
    if (m_gate->HasPendingCellCommand()) {
        m_gate->SendCellAction(tile->cell);
        return;
    }
    if (selectionMarkerPrefab)
        m_selectionMarker = SpawnSelectionMarker(*tile);
}

bool BoardController::IsCellOccupied(engine::Vector2Int cell) const
{
    if (m_objectCells.contains(cell))
        return true;
    return std::ranges::any_of(m_unitEntries, [cell](const auto& pair) {
        return pair.second.X == cell.x && pair.second.Y == cell.y;
    });
}

// Both callers check selectionMarkerPrefab first; it is dereferenced here without a test.
BoardCellTag* BoardController::SpawnSelectionMarker(const BoardCell& tile)
{
    engine::GameObject& marker = engine::GameObject::Instantiate(*selectionMarkerPrefab, &transform());
    marker.SetName(std::string(TextConstants::SelectionMarkerName));
    marker.transform().SetPosition(tile.transform().position());
    const CellKey key = BoardGridMath::Pack(tile.cell);
    BoardCellTag* tag = marker.GetComponent<BoardCellTag>();
    if (!tag)
        tag = &marker.AddComponent<BoardCellTag>();
    tag->cell = key;
    // Its action target (the part a click sends the cell from) carries the same cell.
    for (BoardActionTarget* target : marker.GetComponentsInChildren<BoardActionTarget>(true))
        target->cell = key;
    LayerUtility::SetLayerRecursive(marker, LayerUtility::BoardLayer);
    return tag;
}

void BoardController::RestoreSelectionMarker(engine::Vector2Int cell)
{
    if (!selectionMarkerPrefab || !gridBuilder)
        return;
    const auto found = gridBuilder->Cells().find(cell);
    BoardCell* tile = found == gridBuilder->Cells().end() ? nullptr : found->second.get();
    // The cell may have left the grid or the block, or been taken by the new state; the selection
    // is then dropped.
    if (!tile || !tile->inBlock || IsCellOccupied(cell)) {
        ClearSelectionMarker();
        return;
    }
    // If the marker survived, it is only moved to its tile. After a rebuild there is none, and a
    // new one is made below.
    if (m_selectionMarker && m_selectionMarker->cell == BoardGridMath::Pack(cell)) {
        m_selectionMarker->transform().SetPosition(tile->transform().position());
        return;
    }
    ClearSelectionMarker();
    m_selectionMarker = SpawnSelectionMarker(*tile);
}

void BoardController::ClearSelectionMarker()
{
    if (m_selectionMarker)
        BoardGridBuilder::DestroySafe(&m_selectionMarker->gameObject());
    m_selectionMarker = nullptr;
}

void BoardController::OnStateReceived(const std::string& text)
{
    std::optional<net::BoardState> state = net::BoardState::Read(text);
    // Text that cannot be read as a state leaves the current board untouched.
    if (!state)
        return;
    // The player signs in before any battle; the name is taken with each state all the same.
    if (m_session && !m_session->Name.empty())
        localPlayer.UnitId = m_session->Name;
    // Stored before it is applied, so a later restart can show the same state again.
    m_currentState = std::move(*state);
    ApplyState(*m_currentState);
}

// Safe to call repeatedly: each group subscribes only while it has no subscriptions. The groups
// are checked separately, so a missing gate does not hold up the clicks. Each handler tests self
// before calling into the controller.
void BoardController::AttachHandlers()
{
    const engine::Ref<BoardController> self(this);
    if (m_gate && m_gateSubscriptions.Empty()) {
        m_gateSubscriptions += m_gate->StateReceived.Add([self](const net::BoardStateMessage&, const std::string& text) {
            if (self)
                self->OnStateReceived(text);
        });
        m_gateSubscriptions += m_gate->UnitSelected.Add([self](const net::BoardUnit& unit) {
            if (self)
                self->OnUnitSelected(unit);
        });
        m_gateSubscriptions += m_gate->PairReceived.Add([self](const std::string& actor, const std::string& target) {
            if (self)
                self->OnUnitAction(actor, target);
        });
        m_gateSubscriptions
            += m_gate->MoveReceived.Add([self](const std::string& id, engine::Vector2Int from, engine::Vector2Int to) {
                   if (self)
                       self->OnUnitMove(id, from, to);
               });
    }
    ui::IInputShortcuts* clicks = m_clicks && m_clickSubscriptions.Empty() ? m_clicks() : nullptr;
    if (clicks) {
        m_clickSubscriptions += clicks->Clicked().Add([self](engine::Vector3 position) {
            if (self)
                self->HandleClick(position);
        });
    }
}

void BoardController::DetachHandlers()
{
    m_gateSubscriptions.Clear();
    m_clickSubscriptions.Clear();
}

// Switches the camera and its companion together; the camera controller has its own SetActive and
// is not touched here.
void BoardController::SetCameraOn(bool on)
{
    if (BoardCamera)
        BoardCamera->SetEnabled(on);
    if (cameraCompanion)
        cameraCompanion->SetEnabled(on);
}

} // namespace board
