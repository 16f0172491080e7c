/*
 * Shows a battle state as cells, unit models and objects under one root, and turns clicks into
 * calls on the gate. A state arriving from the gate rebuilds the whole scene: the cells come
 * first, because units and objects take their positions from them. Models are replaced with each
 * state, so what must outlast them, the selection and the old cells, is kept by unit id. A click
 * casts a ray and acts on one hit; sending a cell action takes two clicks, one on a free cell to
 * place the action target and one on that target.
 */
#include "board/UnitBoardView.h"

#include "board/BoardCell.h"
#include "board/BoardCellTag.h"
#include "board/BoardOrbitCamera.h"
#include "board/TextConstantsBoard.h"
#include "net/BattleRequestGate.h"
#include "world/CharacterView.h"
#include "world/CharacterViewFactory.h"
#include "world/TimedEffectFactory.h"
#include "world/WorldInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/text/CompositeFormat.h"

#include <string>

namespace board {

using foundation::CompositeFormat;

namespace {

// The unit type whose capsule is halved.
constexpr int SmallUnitType = 6;

engine::Vector2Int CellOf(const net::BoardUnitEntry& entry) { return { entry.X, entry.Y }; }

// Gives null both for a hit without a transform and for one whose object lacks the component, so
// callers need a single test.
template<typename T>
T* ComponentOnHit(const engine::RaycastHit& hit)
{
    engine::Transform* hitTransform = hit.transform();
    return hitTransform ? hitTransform->GetComponent<T>() : nullptr;
}

} // namespace

// Any of the three may be null; that part of the view then stays idle. Call it once: the handlers
// are added to those already held, so a second call would handle each state and click twice.
void UnitBoardView::Inject(
    net::BattleRequestGate* gate, world::WorldInput* clickSource, world::CharacterViewFactory* unitFactory)
{
    m_gate = gate;
    m_clickSource = clickSource;
    m_unitFactory = unitFactory;
    const engine::Ref<UnitBoardView> self(this);
    if (m_gate) {
        m_subscriptions += m_gate->StateReceived.Add([self](const net::BoardStateMessage&, const std::string& text) {
            if (!self)
                return;
            // Parses the text itself instead of using the message. A text that can't be read
            // leaves the present board standing.
            if (const auto state = net::BoardState::Read(text))
                self->OnBoardState(*state);
        });
    }
    if (m_clickSource) {
        m_subscriptions += m_clickSource->Clicked.Add([self](engine::Vector3 screenPosition) {
            if (self)
                self->HandleClick(screenPosition);
        });
    }
}

// The order is fixed: BuildCells also moves the root, and PlaceUnits needs the final world
// positions as walking goals. A state without units or objects counts as one with empty lists, so
// the old ones go away.
void UnitBoardView::OnBoardState(const net::BoardState& state)
{
    ClearActionTarget();
    BuildCells(state.Columns, state.Rows);
    PlaceUnits(state.Units.value_or(std::vector<net::BoardUnitEntry> {}));
    PlaceObjects(state.Objects.value_or(std::vector<net::BoardObjectEntry> {}));
}

void UnitBoardView::BuildCells(int width, int height)
{
    // The old cells go before the size is checked, so a refused board leaves no cells, and units
    // and objects then find nowhere to stand.
    for (auto& [cell, view] : m_cells) {
        if (view)
            engine::Object::Destroy(view->gameObject());
    }
    m_cells.clear();
    if (width <= 0 || height <= 0 || !cellPrefab || !boardRoot)
        return;
    // The product is taken in 64 bits, since 100000 x 100000 would overflow an int. 100 x 100 is
    // still built; 101 x 100 is refused.
    if (static_cast<long long>(width) * height > MaxCells) {
        engine::Debug::LogError(CompositeFormat::Format(
            TextConstants::UnitBoardTooLargeFormat, { std::to_string(width), std::to_string(height) }));
        return;
    }
    engine::Vector3 sum;
    for (int row = 0; row < height; ++row) {
        // Pulls the rows together from a spacing of 1 to RowStep: row 3 lies at -3 + 0.375 =
        // -2.625, which is three steps of 0.875.
        const float rowShift = 0.125f * static_cast<float>(row);
        for (int column = 0; column < width; ++column) {
            BoardCell& cell = engine::GameObject::Instantiate(*cellPrefab, boardRoot.get());
            cell.Setup({ column, row }, true);
            m_cells[{ column, row }] = engine::Ref<BoardCell>(&cell);
            engine::Vector3 position { static_cast<float>(column), 0.0f, -static_cast<float>(row) };
            const engine::Renderer* tile = cell.TileRenderer();
            const float halfWidth = tile ? tile->bounds().extents.x : 0.0f;
            position += engine::Vector3 { BoardGridMath::IsOddRow(row) ? halfWidth : 0.0f, 0.0f, rowShift };
            cell.transform().SetLocalPosition(position);
            sum += position;
        }
    }
    // Moves the root by minus the mean cell position, which centres the board. For 2 x 1 cells at
    // x 0 and 1 the sum is 1, so the root goes to x -0.5.
    boardRoot->SetLocalPosition(sum * (-1.0f / static_cast<float>(static_cast<long long>(width) * height)));
}

void UnitBoardView::PlaceUnits(const std::vector<net::BoardUnitEntry>& entries)
{
    std::map<std::string, engine::Vector2Int> oldCells;
    for (auto& [view, entry] : m_units) {
        // Cells are noted by id before the old list is cleared; if an id occurs twice, the later
        // entry wins.
        oldCells[entry.Id] = CellOf(entry);
        if (view)
            engine::Object::Destroy(view->gameObject());
    }
    m_units.clear();
    if (!m_unitFactory || !boardRoot)
        return;

    std::optional<std::size_t> selected;
    for (const net::BoardUnitEntry& entry : entries) {
        // A unit off the board's cells has nowhere to stand.
        BoardCell* cell = FindCell(CellOf(entry));
        if (!cell)
            continue;
        world::CharacterView& view = m_unitFactory->Create(entry.Type, entry.Variant, true);
        engine::Transform& unit = view.transform();
        unit.SetLocalScale(engine::Vector3::one() * UnitModelScale);
        view.SetIdentity(entry.Name, entry.Id, false);
        unit.SetParent(boardRoot.get(), true);
        // Halves the scale the unit has after parenting: under a root of scale 1, 0.1 becomes
        // 0.05.
        unit.SetLocalScale(unit.localScale() * 0.5f);
        if (entry.Type == SmallUnitType) {
            if (auto* capsule = view.GetComponent<engine::CapsuleCollider>()) {
                capsule->SetRadius(capsule->radius() * 0.5f);
                capsule->SetHeight(capsule->height() * 0.5f);
            }
        }
        if (entry.Status == 1)
            ShowEffect(view);
        if (!localPlayerUnitId.empty() && entry.Id == localPlayerUnitId && orbitCamera)
            orbitCamera->target = engine::Ref<engine::Transform>(&unit);

        // An old cell that is no longer on the board counts as none.
        const auto old = oldCells.find(entry.Id);
        // The old cell is looked up among the new cells, so after a board shrinks from 8 to 6
        // columns a unit from column 7 appears directly on its new cell.
        BoardCell* oldCell = old != oldCells.end() ? FindCell(old->second) : nullptr;
        if (oldCell) {
            unit.SetLocalPosition(oldCell->transform().localPosition());
            // The start is a local position under the root, but the walking goal is a world
            // position. A unit whose cell did not change is also sent this command, towards the
            // cell it stands on.
            view.SetCommand(cell->transform().position(), world::CharacterCommand::Walk, true);
        } else {
            unit.SetLocalPosition(cell->transform().localPosition());
        }
        // Stores a copy of the entry, because the list may be a temporary of OnBoardState that
        // ends with this call.
        m_units.emplace_back(engine::Ref<world::CharacterView>(&view), entry);
        if (m_selectedUnitId && entry.Id == *m_selectedUnitId)
            selected = m_units.size() - 1;
    }
    // Waits until the loop is done, since SelectUnit passes the gate a pointer into m_units and a
    // growing vector could move its elements.
    if (selected && m_units[*selected].first)
        SelectUnit(*m_units[*selected].first);
}

void UnitBoardView::ShowEffect(world::CharacterView& view)
{
    if (!effectFactory)
        return;
    world::TimedEffect& effect = effectFactory->Create(std::string(TextConstants::UnitEffectKeyA), {}, -1.0f);
    effect.transform().SetParent(&view.transform(), true);
    effect.transform().SetLocalPosition(effectOffset);
    // Ties the particle shape to the unit's own skinned mesh, if the effect has a particle system.
    if (auto* particles = effect.GetComponent<engine::ParticleSystem>())
        particles->shape().skinnedMeshRenderer
            = engine::Ref<engine::SkinnedMeshRenderer>(view.GetComponentInChildren<engine::SkinnedMeshRenderer>());
}

void UnitBoardView::PlaceObjects(const std::vector<net::BoardObjectEntry>& entries)
{
    for (auto& tag : m_objects) {
        if (tag)
            engine::Object::Destroy(tag->gameObject());
    }
    m_objects.clear();
    if (!objectPrefab || !boardRoot)
        return;
    for (const net::BoardObjectEntry& entry : entries) {
        const engine::Vector2Int at { entry.X, entry.Y };
        BoardCell* cell = FindCell(at);
        if (!cell)
            continue;
        BoardCellTag& tag = engine::GameObject::Instantiate(*objectPrefab, boardRoot.get());
        tag.transform().SetLocalPosition(cell->transform().localPosition());
        // The packed cell is what HandleClick and IsTaken later read back from the tag.
        tag.cell = BoardGridMath::Pack(at);
        m_objects.emplace_back(&tag);
    }
}

void UnitBoardView::HandleClick(engine::Vector3 screenPosition)
{
    if (!orbitCamera || !orbitCamera->viewCamera)
        return;
    const std::vector<engine::RaycastHit> hits
        = engine::Physics::RaycastAll(orbitCamera->viewCamera->ScreenPointToRay({ screenPosition.x, screenPosition.y, 0.0f }));
    // Each kind gets its own pass over all the hits, so a unit wins over a cell even when the cell
    // comes earlier in the list.
    for (const engine::RaycastHit& hit : hits) {
        if (auto* tag = ComponentOnHit<BoardCellTag>(hit)) {
            const engine::Vector2Int cell = BoardGridMath::Unpack(tag->cell);
            engine::Debug::Log(CompositeFormat::Format(
                TextConstants::UnitBoardObjectClickedFormat, { std::to_string(cell.x), std::to_string(cell.y) }));
            if (m_gate)
                m_gate->AnswerCellCommand(cell);
            return;
        }
    }
    for (const engine::RaycastHit& hit : hits) {
        if (auto* view = ComponentOnHit<world::CharacterView>(hit)) {
            SelectUnit(*view);
            return;
        }
    }
    for (const engine::RaycastHit& hit : hits) {
        if (auto* target = ComponentOnHit<BoardActionTarget>(hit)) {
            // The cell is read before ClearActionTarget destroys the object that holds it.
            const engine::Vector2Int cell = BoardGridMath::Unpack(target->cell);
            ClearActionTarget();
            if (m_gate)
                m_gate->SendCellAction(cell);
            return;
        }
    }
    for (const engine::RaycastHit& hit : hits) {
        if (auto* cell = ComponentOnHit<BoardCell>(hit)) {
            HandleCellClick(*cell);
            return;
        }
    }
}

void UnitBoardView::SelectUnit(const world::CharacterView& view)
{
    // A model that is not one of the board's units selects nothing.
    const net::BoardUnitEntry* entry = EntryOf(view);
    if (!entry)
        return;
    // Keeps the id, not the view, so that PlaceUnits can select the unit's new model after the
    // next state.
    m_selectedUnitId = view.Id();
    if (m_gate)
        m_gate->SelectUnit(entry);
}

// Any cell click first removes the earlier target, so at most one exists; a click on a taken cell
// therefore only clears it.
void UnitBoardView::HandleCellClick(const BoardCell& cell)
{
    ClearActionTarget();
    if (IsTaken(cell.cell) || !actionTargetPrefab || !boardRoot)
        return;
    BoardCell* at = FindCell(cell.cell);
    if (!at)
        return;
    BoardActionTarget& target = engine::GameObject::Instantiate(*actionTargetPrefab, boardRoot.get());
    target.transform().SetPosition(at->transform().position());
    target.cell = BoardGridMath::Pack(cell.cell);
    m_actionTarget = engine::Ref<BoardActionTarget>(&target);
}

void UnitBoardView::ClearActionTarget()
{
    if (m_actionTarget)
        engine::Object::Destroy(m_actionTarget->gameObject());
    m_actionTarget = {};
}

BoardCell* UnitBoardView::FindCell(engine::Vector2Int cell) const
{
    const auto found = m_cells.find(cell);
    return found != m_cells.end() ? found->second.get() : nullptr;
}

std::vector<world::CharacterView*> UnitBoardView::Units() const
{
    std::vector<world::CharacterView*> views;
    for (const auto& [view, entry] : m_units)
        views.push_back(view.get());
    return views;
}

BoardActionTarget* UnitBoardView::ActionTarget() const { return m_actionTarget.get(); }

const net::BoardUnitEntry* UnitBoardView::EntryOf(const world::CharacterView& view) const
{
    for (const auto& [unit, entry] : m_units) {
        if (unit.get() == &view)
            return &entry;
    }
    return nullptr;
}

// Units count by the cell in their entry, so a model still walking already occupies its goal and
// no longer its old cell.
bool UnitBoardView::IsTaken(engine::Vector2Int cell) const
{
    for (const auto& [view, entry] : m_units) {
        if (CellOf(entry) == cell)
            return true;
    }
    for (const auto& tag : m_objects) {
        if (tag && tag->cell == BoardGridMath::Pack(cell))
            return true;
    }
    return false;
}

} // namespace board
