// The unit side of the board controller: one character view per unit entry of the state.
#include "board/BoardController.h"

#include "board/BoardGridBuilder.h"
#include "board/BoardLayout.h"
#include "board/EquipmentPlacementTable.h"
#include "board/LayerUtility.h"
#include "board/ParticipantNames.h"
#include "board/TextConstantsBoard.h"
#include "board/UnitMarkerSprites.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/logging/FileLog.h"
#include "net/BattleRequestGate.h"
#include "world/CharacterView.h"
#include "world/CharacterViewFactory.h"
#include "world/TimedEffect.h"
#include "world/TimedEffectFactory.h"

#include <algorithm>
#include <limits>

namespace board {

namespace {

// Server ids go into one log line each.
std::string OneLine(std::string_view text)
{
    // The ids arrive from outside and may hold line breaks; each one turns into one space, so
    // "a\nb" becomes "a b" and the length does not change.
    std::string line(text);
    std::ranges::replace_if(line, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return line;
}

// Squared, because the callers just compare distances and the root would not change their order.
// Anything added to or taken off this value, such as OwnUnitTieBreak, therefore counts in squared
// units.
float SquaredDistance(engine::Vector3 a, engine::Vector3 b)
{
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

} // namespace

// The controller keeps plain pointers. Without a unit factory PlaceUnits does nothing, and without
// an effect factory UpdateEffect can still remove effects but makes none.
void BoardController::SetFactories(world::CharacterViewFactory* units, world::TimedEffectFactory* effects)
{
    m_unitFactory = units;
    m_effectFactory = effects;
}

// The answer is the same in either order. The id test keeps a unit from being its own opponent
// when two entries for it carry different sides.
bool BoardController::AreOpponents(const net::BoardUnitEntry& a, const net::BoardUnitEntry& b)
{
    return a.Id != b.Id && a.Side != b.Side;
}

// An empty player id owns nothing. Without that test it would match entries whose related ids are
// empty too.
bool BoardController::IsOwnedBy(const net::BoardUnitEntry& entry, const std::string& playerId)
{
    return !playerId.empty()
        && (entry.Id == playerId || entry.Related1 == playerId || entry.Related2 == playerId
            || entry.Related3 == playerId);
}

world::CharacterView* BoardController::UnitView(const std::string& id) const
{
    const auto found = m_unitsById.find(id);
    return found == m_unitsById.end() ? nullptr : found->second.get();
}

// The pointer leads into m_unitEntries and ends with the entry, so it must not be kept across
// RemoveUnit or RemoveAllUnits. Copy the entry when it has to last longer.
const net::BoardUnitEntry* BoardController::UnitEntry(const world::CharacterView& view) const
{
    const auto found = m_unitEntries.find(view.GetInstanceID());
    return found == m_unitEntries.end() ? nullptr : &found->second;
}

// This is the cell the unit was last sent to. MoveUnitTo writes it when the walk begins, so the
// model may still be on its way there.
std::optional<engine::Vector2Int> BoardController::UnitCell(const std::string& id) const
{
    const auto found = m_unitCells.find(id);
    return found == m_unitCells.end() ? std::nullopt : std::optional(found->second);
}

world::TimedEffect* BoardController::UnitEffect(const std::string& id, bool second) const
{
    const auto& effects = second ? m_effectsB : m_effectsA;
    const auto found = effects.find(id);
    return found == effects.end() ? nullptr : found->second.get();
}

// Brings the views in line with the list: known ids are moved, new ids are spawned and ids that
// are no longer placed are removed. A missing list counts as an empty one, so it removes all units
// with their defeat animation. The cells of the grid must exist before this runs, since positions
// are read from them.
void BoardController::PlaceUnits(const std::optional<std::vector<net::BoardUnitEntry>>& entries)
{
    // Returning here also skips the removal below, so views that exist stay as they are.
    if (!m_unitFactory)
        return;
    std::set<std::string> present;
    world::CharacterView* selected = nullptr;
    for (const net::BoardUnitEntry& entry : entries ? *entries : std::vector<net::BoardUnitEntry> {}) {
        if (entry.Id.empty())
            continue;
        const engine::Vector2Int cell { entry.X, entry.Y };
        engine::Vector3 position;
        // An entry without a cell in the block is left out of present. If the unit had a view from
        // an earlier state, RemoveMissingUnits therefore takes it away.
        if (!gridBuilder || !gridBuilder->TryGetCellPosition(BoardGridMath::Pack(cell), position)) {
            engine::Debug::LogWarning(std::string(TextConstants::BoardCellOffGrid) + OneLine(entry.Id));
            continue;
        }
        present.insert(entry.Id);
        world::CharacterView* view = UnitView(entry.Id);
        if (view) {
            // The entry is renewed before the move, because MoveUnitTo may look for the nearest
            // opponent and that search reads the side from here.
            m_unitEntries[view->GetInstanceID()] = entry;
            MoveUnitTo(entry.Id, *view, cell, position);
        } else {
            view = &SpawnUnit(entry, position);
            m_unitsById[entry.Id] = *view;
            // View and entry must both be stored before FaceNearestOpponent, which finds no
            // opponent for a view without an entry. The search covers just the units that have
            // views at this moment.
            m_unitEntries[view->GetInstanceID()] = entry;
            m_unitCells[entry.Id] = cell;
            FaceNearestOpponent(*view);
        }
        UpdateUnitEffects(*view, entry);
        UpdateUnitMarker(*view, entry);
        if (entry.Id == m_selectedUnitId)
            selected = view;
    }
    // Runs after the loop, when present holds the id of each unit that was placed.
    RemoveMissingUnits(present);
    if (selected && m_gate) {
        if (const net::BoardUnitEntry* entry = UnitEntry(*selected)) {
            // The gate is given a local copy, so the pointer does not depend on m_unitEntries
            // during the call. The copy ends with this block.
            const net::BoardUnitEntry copy = *entry;
            m_gate->SetSelectedUnit(&copy, net::BattleRequestGate::AnswerPending::No);
        }
    }
}

// Needs m_unitFactory, which PlaceUnits has tested. The new view is not entered in the unit maps
// here; the caller does that.
world::CharacterView& BoardController::SpawnUnit(const net::BoardUnitEntry& entry, engine::Vector3 position)
{
    // The local player's own unit takes its flag from the local player record, and each other unit
    // gets true. An empty local id matches no unit.
    const bool flag = !localPlayer.UnitId.empty() && entry.Id == localPlayer.UnitId ? localPlayer.ModelListFlag : true;
    world::CharacterView& view = m_unitFactory->Create(entry.Type, entry.Variant, flag);
    view.SetRunning(false);
    view.SetIdentity(entry.Name, entry.Id, false);
    view.Stop();
    view.transform().SetParent(&transform(), true);
    // Scale and position are set after the parent, so that whatever the change of parent does to
    // them is overwritten.
    view.transform().SetLocalScale(engine::Vector3::one() * UnitLocalScale);
    view.transform().SetPosition(position);
    LayerUtility::SetLayerRecursive(view.gameObject(), LayerUtility::BoardLayer);

    if (auto* capsule = view.GetComponent<engine::CapsuleCollider>()) {
        // For a unit of type 6 the radius is multiplied by 0.5 * 1.85 = 0.925 and the height by
        // 0.5 * 1.25 = 0.625. Other types get the full 1.85 and 1.25.
        const float small = entry.Type == SmallUnitType ? SmallUnitFactor : 1.0f;
        capsule->SetRadius(capsule->radius() * small * CapsuleRadiusFactor);
        capsule->SetHeight(capsule->height() * small * CapsuleHeightFactor);
    }

    // The handler holds Refs and tests both before use, so a command that finishes after the board
    // or the view has gone does nothing. The subscription is kept under the view's instance id
    // until RemoveUnit drops it.
    const engine::Ref<BoardController> self(this);
    const engine::Ref<world::CharacterView> watched(&view);
    (*m_commandWatchers)[view.GetInstanceID()]
        = view.CommandFinished.Add([self, watched](world::CharacterCommand command, engine::Vector3) {
              // MoveUnitTo turns a walking unit towards its destination, so on arrival it is
              // turned back to its nearest opponent. Other commands leave the facing alone.
              if (self && watched && command == world::CharacterCommand::Walk)
                  self->FaceNearestOpponent(*watched);
          });

    EquipmentPlacement placement;
    if (equipmentTable && view.HasHandBones() && equipmentTable->TryGetPlacement(entry.Type, flag, placement)) {
        view.AttachEquipment(placement.prefab.get(), placement.firstPosition, placement.firstRotation,
            placement.firstScale, placement.secondPosition, placement.secondRotation, placement.secondScale, entry.Type,
            flag);
    }
    // The layer is set a second time because the equipment was attached after the first pass, and
    // objects off the board layer are not drawn by the board camera.
    LayerUtility::SetLayerRecursive(view.gameObject(), LayerUtility::BoardLayer);
    return view;
}

// A unit with a known cell walks to the new one; a view with no recorded cell is put in place at
// once and turned to its nearest opponent.
void BoardController::MoveUnitTo(
    const std::string& id, world::CharacterView& view, engine::Vector2Int cell, engine::Vector3 position)
{
    const auto known = m_unitCells.find(id);
    if (known != m_unitCells.end()) {
        // A state that repeats the cell must not restart the walk or turn the unit, so nothing
        // happens here.
        if (known->second == cell)
            return;
        view.SetSnapToGround(walkSnapsToGround);
        view.SetRunning(false);
        view.FaceTowards(position);
        view.SetCommand(position, world::CharacterCommand::Walk, true);
        // The target is recorded at once, not on arrival. A further state with the same target
        // that comes in during the walk then ends at the test above.
        known->second = cell;
        return;
    }
    view.PlaceAt(position);
    view.Stop();
    m_unitCells[id] = cell;
    FaceNearestOpponent(view);
}

// The starting cell that is passed in is ignored; what counts is the cell in m_unitCells. An
// unknown unit or a target outside the block leaves everything unchanged.
void BoardController::OnUnitMove(const std::string& id, engine::Vector2Int, engine::Vector2Int to)
{
    if (id.empty() || !gridBuilder)
        return;
    world::CharacterView* view = UnitView(id);
    engine::Vector3 position;
    if (!view || !gridBuilder->TryGetCellPosition(BoardGridMath::Pack(to), position))
        return;
    const auto entry = m_unitEntries.find(view->GetInstanceID());
    if (entry != m_unitEntries.end()) {
        // The stored entry follows the move, so UnitEntry gives the new cell before the next state
        // arrives. When that state names the same cell, MoveUnitTo has nothing left to do.
        entry->second.X = to.x;
        entry->second.Y = to.y;
    }
    MoveUnitTo(id, *view, to, position);
}

// Compares the current world positions of the models, which may be in the middle of a walk. Null
// when the view has no entry or no opponent has a view.
const world::CharacterView* BoardController::NearestOpponent(const world::CharacterView& view) const
{
    const net::BoardUnitEntry* own = UnitEntry(view);
    if (!own)
        return nullptr;
    const world::CharacterView* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& [id, other] : m_unitsById) {
        if (!other || other.get() == &view)
            continue;
        const net::BoardUnitEntry* entry = UnitEntry(*other);
        if (!entry || !AreOpponents(*own, *entry))
            continue;
        const float distance = SquaredDistance(other->transform().position(), view.transform().position());
        // The strict comparison lets the first of two equally distant opponents win, which is the
        // one with the lower id, because the map is sorted by id.
        if (distance < best) {
            best = distance;
            nearest = other.get();
        }
    }
    return nearest;
}

// On false the caller's position is left untouched.
bool BoardController::TryGetNearestOpponentPosition(const world::CharacterView& view, engine::Vector3& position) const
{
    const world::CharacterView* nearest = NearestOpponent(view);
    if (!nearest)
        return false;
    position = nearest->transform().position();
    return true;
}

void BoardController::FaceNearestOpponent(world::CharacterView& view)
{
    engine::Vector3 position;
    if (TryGetNearestOpponentPosition(view, position))
        view.FaceTowards(position);
}

// Writes one log entry for each outcome. The one-line copies of the ids go to the log, while the
// lookups use the ids as received.
void BoardController::OnUnitAction(const std::string& actorId, const std::string& targetId)
{
    const std::string actor = OneLine(actorId);
    const std::string target = OneLine(targetId);
    if (actorId.empty() || targetId.empty()) {
        foundation::FileLog::WriteEntry(actor, target, TextConstants::PairLogEmptyIds);
        return;
    }
    world::CharacterView* view = UnitView(actorId);
    if (!view) {
        foundation::FileLog::WriteEntry(actor, target, TextConstants::PairLogActorMissing);
        return;
    }
    engine::Vector3 position;
    std::string_view found;
    // A named target may be any unit with a view, on either side. When it has none, the action
    // goes towards the actor's nearest opponent, and with no opponent either nothing is played.
    if (world::CharacterView* targetView = UnitView(targetId)) {
        position = targetView->transform().position();
        found = TextConstants::PairLogTargetFound;
    } else if (TryGetNearestOpponentPosition(*view, position)) {
        found = TextConstants::PairLogNearestFound;
    } else {
        foundation::FileLog::WriteEntry(actor, target, TextConstants::PairLogNoTarget);
        return;
    }
    foundation::FileLog::WriteEntry(actor, target, std::string(TextConstants::PairLogActionPrefix) + std::string(found));
    view->PlayActionTowards(position, false);
}

// Turns the nearest unit that belongs to the local player towards the selected one. Selecting the
// player's own avatar does nothing.
void BoardController::OnUnitSelected(const net::BoardUnit& unit)
{
    const std::string& playerId = localPlayer.UnitId;
    if (unit.Id.empty() || playerId.empty() || unit.Id == playerId)
        return;
    engine::Vector3 selectedPosition;
    world::CharacterView* selectedView = UnitView(unit.Id);
    if (selectedView) {
        selectedPosition = selectedView->transform().position();
    } else {
        bool found = false;
        // The selected unit may have no view. Its position then comes from its cell in the current
        // state, and the method gives up when that cell is not in the block.
        if (m_currentState && m_currentState->Units && gridBuilder) {
            for (const net::BoardUnitEntry& entry : *m_currentState->Units) {
                if (entry.Id == unit.Id) {
                    found = gridBuilder->TryGetCellPosition(BoardGridMath::Pack(entry.X, entry.Y), selectedPosition);
                    break;
                }
            }
        }
        if (!found)
            return;
    }
    world::CharacterView* own = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& [id, view] : m_unitsById) {
        // The selected unit may itself belong to the player; at distance zero it would win and be
        // told to face its own position.
        if (!view || view.get() == selectedView)
            continue;
        const net::BoardUnitEntry* entry = UnitEntry(*view);
        if (!entry || !IsOwnedBy(*entry, playerId))
            continue;
        // With two owned units both at squared distance 4, the avatar keeps 4 and the other unit
        // gets 3.99, so the other one turns.
        float distance = SquaredDistance(view->transform().position(), selectedPosition);
        if (id != playerId)
            distance -= OwnUnitTieBreak;
        if (distance < best) {
            best = distance;
            own = view.get();
        }
    }
    // Reached when no owned unit with an entry was found; the avatar's view, if there is one,
    // takes over.
    if (!own)
        own = UnitView(playerId);
    // A unit that is walking or acting keeps its facing, so a selection does not disturb a running
    // command.
    if (own && own->Command() == world::CharacterCommand::Idle)
        own->FaceTowards(selectedPosition);
}

// The two effects are independent of each other. The first one has two causes, status 1 or its
// flag, and goes when neither holds any more.
void BoardController::UpdateUnitEffects(world::CharacterView& view, const net::BoardUnitEntry& entry)
{
    if (entry.Id.empty())
        return;
    UpdateEffect(&view, entry.Id, entry.Status == 1 || (entry.Flags & net::BoardUnitEntry::FlagFirstEffect) != 0, false);
    UpdateEffect(&view, entry.Id, (entry.Flags & net::BoardUnitEntry::FlagSecondEffect) != 0, true);
}

// Brings one effect slot of a unit to the wanted state. RemoveUnit passes a null view with wanted
// false, which is enough for taking an effect away.
void BoardController::UpdateEffect(world::CharacterView* view, const std::string& id, bool wanted, bool second)
{
    auto& effects = second ? m_effectsB : m_effectsA;
    const auto found = effects.find(id);
    const bool exists = found != effects.end() && found->second;
    // An effect that is already as wanted is left alone, so it keeps running from one state to the
    // next and does not start over.
    if (wanted == exists)
        return;
    // Also reached with an empty Ref in the map. That stale entry is erased before a new effect
    // takes the slot.
    if (found != effects.end()) {
        BoardGridBuilder::DestroySafe(found->second ? &found->second->gameObject() : nullptr);
        effects.erase(found);
    }
    if (!wanted || !view || !m_effectFactory)
        return;
    world::TimedEffect& effect = m_effectFactory->Create(
        std::string(second ? TextConstants::UnitEffectKeyB : TextConstants::UnitEffectKeyA), {}, -1.0f);
    // As a child of the view the effect moves along when the unit walks.
    effect.transform().SetParent(&view->transform(), false);
    effect.transform().SetLocalPosition({});
    effect.transform().SetLocalRotation(engine::Quaternion::identity());
    LayerUtility::SetLayerRecursive(effect.gameObject(), LayerUtility::BoardLayer);
    // The particles rise from the model's own surface when it has a skinned one.
    auto* particles = effect.GetComponent<engine::ParticleSystem>();
    auto* skin = particles ? view->GetComponentInChildren<engine::SkinnedMeshRenderer>() : nullptr;
    if (skin) {
        particles->shape().enabled = true;
        particles->shape().shapeType = engine::ParticleSystemShapeType::SkinnedMeshRenderer;
        particles->shape().skinnedMeshRenderer = skin;
    }
    effects[id] = effect;
}

// The marker component is added the first time and reused for later states, while camera, icon and
// fill are renewed on each call.
void BoardController::UpdateUnitMarker(world::CharacterView& view, const net::BoardUnitEntry& entry)
{
    auto* marker = view.GetComponent<UnitMarkerSprites>();
    if (!marker)
        marker = &view.gameObject().AddComponent<UnitMarkerSprites>();
    marker->Attach(&view.transform(), BoardCamera.get(), ParticipantNames::ShowsIcon(&entry));
    // This has to follow Attach, which is handed the unit's own transform; the shared parent, when
    // set, has the last word.
    if (markerParent && marker->Root())
        marker->Root()->SetParent(markerParent.get(), true);
    marker->SetFill(entry.Bar1Value, entry.Bar1Max);
}

// Cells are reset before anything else, so a cell that its unit has left loses its colour even
// when the new list is empty.
void BoardController::ColourOccupiedCells(const std::optional<std::vector<net::BoardUnitEntry>>& entries)
{
    if (!gridBuilder)
        return;
    gridBuilder->ResetHighlights();
    if (!entries || entries->empty())
        return;
    const std::map<std::string, engine::Color> names
        = ParticipantNames::AssignColours(*entries, localPlayer.UnitId, m_nameCache);
    std::map<engine::Vector2Int, engine::Color, CellOrder> colours;
    for (const net::BoardUnitEntry& entry : *entries) {
        const CellKey key = BoardGridMath::Pack(entry.X, entry.Y);
        // When two entries share a cell the later one in the list decides its colour. Entries
        // outside the block are dropped, so SetCellColour below gets cells of the block.
        if (!entry.Id.empty() && gridBuilder->IsCellInBlock(key))
            colours[{ entry.X, entry.Y }] = ParticipantNames::ColourFor(&entry, &names);
    }
    for (const auto& [cell, colour] : colours)
        gridBuilder->SetCellColour(BoardGridMath::Pack(cell), colour);
}

void BoardController::RemoveMissingUnits(const std::set<std::string>& present)
{
    // The ids are copied first, because RemoveUnit erases from m_unitsById and would break a loop
    // that is running over it.
    std::vector<std::string> removal;
    for (const auto& [id, view] : m_unitsById) {
        if (!present.contains(id))
            removal.push_back(id);
    }
    for (const std::string& id : removal)
        RemoveUnit(id, true);
}

// The id must not be a reference to a key of m_unitsById: the first erase at the end would destroy
// it before the second one uses it. Both callers pass copies.
void BoardController::RemoveUnit(const std::string& id, bool animated)
{
    UpdateEffect(nullptr, id, false, false);
    UpdateEffect(nullptr, id, false, true);
    if (world::CharacterView* view = UnitView(id)) {
        // Watcher and entry are keyed by the view's instance id, so they have to go while the view
        // can still be looked up by its unit id.
        m_commandWatchers->erase(view->GetInstanceID());
        m_unitEntries.erase(view->GetInstanceID());
        // The view leaves the maps at the end of this method in either case. While a defeat plays,
        // the unit is therefore no longer found as a target or an opponent.
        if (animated)
            PlayDefeat(*view);
        else
            BoardGridBuilder::DestroySafe(&view->gameObject());
    }
    m_unitsById.erase(id);
    m_unitCells.erase(id);
}

void BoardController::RemoveAllUnits()
{
    std::vector<std::string> removal;
    for (const auto& [id, view] : m_unitsById)
        removal.push_back(id);
    for (const std::string& id : removal)
        RemoveUnit(id, false);
    // Entries can remain for ids whose Ref was empty, because RemoveUnit needs the view to find
    // them. These calls drop whatever is left.
    m_unitsById.clear();
    m_unitCells.clear();
    m_unitEntries.clear();
    m_commandWatchers->clear();
    m_effectsA.clear();
    m_effectsB.clear();
}

void BoardController::PlayDefeat(world::CharacterView& view)
{
    // A clip without a usable length counts as 3 seconds, so PlayDefeat is then asked for 3 + 0.25
    // = 3.25 seconds.
    float length = view.DefeatClipLength();
    if (length <= 0.0f)
        length = DefeatFallbackSeconds;
    const float playing = view.PlayDefeat(length + DefeatExtraSeconds);
    // The delayed destruction needs both a defeat that plays and a running application. In any
    // other case the object is destroyed straight away.
    if (playing > 0.0f && engine::Application::isPlaying())
        engine::Object::Destroy(&view.gameObject(), DefeatHoldSeconds);
    else
        BoardGridBuilder::DestroySafe(&view.gameObject());
}

} // namespace board
