/*
 * Drives a board controller from locally made settings instead of a received state. Build is the
 * centre: it secures a controller, sets up its grid builder, hands over a made-up state, turns the
 * camera on and then places unit models at positions asked of the builder. Start, the panel's
 * button and OnValidate lead to it. The public settings are shared by these paths, and the text
 * from Describe records which of them the last build used.
 */
#include "board/BoardSandbox.h"

#include "board/BoardController.h"
#include "board/BoardGridBuilder.h"
#include "board/BoardGridMath.h"
#include "board/BoardLayout.h"
#include "board/LayerUtility.h"
#include "board/TextConstantsBoard.h"

#include "world/CharacterView.h"
#include "world/UnitPrefabCatalog.h"

#include "foundation/text/CompositeFormat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/ImmediateGui.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace board {
namespace {

using foundation::CompositeFormat;

// The unit figures every sandbox unit carries.
constexpr int kFirstValue = 100;
constexpr int kFirstMax = 80;
constexpr int kSecondValue = 50;
constexpr int kSecondMax = 40;
// Every unit may act.
constexpr int kCanAct = 10;
// Model scale: half the tile size, never below half of this.
constexpr float kLeastTileSize = 0.01f;
constexpr float kUnitScaleFactor = 0.5f;
// The culling mask of every layer.
constexpr int kAllLayers = -1;

std::string_view BoolText(bool value)
{
    return value ? "true" : "false";
}

net::BoardUnitEntry MakeUnit(std::string_view id, std::string_view name, int type, int variant, int x, int y, bool flag)
{
    net::BoardUnitEntry unit;
    unit.Id = std::string(id);
    unit.Name = std::string(name);
    unit.X = x;
    unit.Y = y;
    unit.Bar1Value = kFirstValue;
    unit.Bar1Max = kFirstMax;
    unit.Bar2Value = kSecondValue;
    unit.Bar2Max = kSecondMax;
    // The flag picks the side: on is the second side.
    unit.Side = flag ? 1 : 0;
    unit.Type = type;
    unit.Variant = variant;
    unit.CanAct = kCanAct;
    return unit;
}

// The slider's value taken to the nearest whole number, halves to the even one.
int NearestWhole(float value)
{
    // With the default rounding mode 8.5 becomes 8 and 9.5 becomes 10, while a plain cast would
    // cut 7.6 down to 7.
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

std::vector<net::BoardUnitEntry> BoardSandbox::DefaultUnits(int w, int h)
{
    using namespace TextConstants;
    // On an 8 x 8 board the far units stand at (7, 7), (6, 7) and (7, 6). From MinSide up the two
    // groups never share a cell; on a 2 x 2 board they would meet at (1, 0) and (0, 1). The lower
    // bound of 0 keeps these coordinates from going negative on smaller boards.
    const int lastColumn = std::max(0, w - 1);
    const int lastRow = std::max(0, h - 1);
    return {
        MakeUnit(SandboxUnitId1, SandboxUnitName1, 1, 1, 0, 0, false),
        MakeUnit(SandboxUnitId2, SandboxUnitName2, 2, 1, 1, 0, false),
        MakeUnit(SandboxUnitId3, SandboxUnitName3, 3, 1, 0, 1, false),
        MakeUnit(SandboxUnitId4, SandboxUnitName4, 4, 1, lastColumn, lastRow, true),
        MakeUnit(SandboxUnitId5, SandboxUnitName5, 5, 1, std::max(0, w - 2), lastRow, true),
        MakeUnit(SandboxUnitId6, SandboxUnitName6, 6, 3, lastColumn, std::max(0, h - 2), true),
    };
}

void BoardSandbox::Awake()
{
    // A missing prefab is passed over quietly at this point, because Build tries again and reports
    // it.
    EnsureController(ReportMissing::No);
    engine::ImmediateGui& panel = engine::ImmediateGui::Create(std::string(TextConstants::SandboxPanelName));
    m_panel = engine::Ref<engine::ImmediateGui>(panel);
    // The handler holds a checked reference rather than a bare pointer, so a draw after the
    // sandbox is gone does nothing.
    const engine::Ref<BoardSandbox> self(this);
    m_subscriptions += panel.OnGUI.Add([self](engine::ImmediateGui& gui) {
        if (self)
            self->OnGUI(gui);
    });
}

engine::ImmediateGui* BoardSandbox::Panel() const
{
    return m_panel.value.get();
}

void BoardSandbox::Start()
{
    if (buildOnStart)
        Build();
}

void BoardSandbox::OnDestroy()
{
    ClearUnits();
    // The draw handler is detached before the panel that raises it is destroyed.
    m_subscriptions.Clear();
    if (m_panel.value)
        BoardGridBuilder::DestroySafe(&m_panel.value->gameObject());
    m_panel = engine::Ref<engine::ImmediateGui>();
    // A controller that was found or assigned is left alone. The object check keeps the sandbox
    // from destroying its own object through the controller.
    if (createdController && controller && &controller->gameObject() != &gameObject())
        BoardGridBuilder::DestroySafe(&controller->gameObject());
}

bool BoardSandbox::EnsureController(ReportMissing report)
{
    if (controller)
        return true;
    // An existing child, inactive or not, is preferred to a new instance. createdController stays
    // as it was, since nothing is made on this path.
    if (BoardController* found = GetComponentInChildren<BoardController>(true)) {
        controller = found;
        return true;
    }
    if (!controllerPrefab) {
        if (report == ReportMissing::Yes)
            engine::Debug::LogError(TextConstants::SandboxNoPrefab);
        return false;
    }
    engine::GameObject& instance = engine::GameObject::Instantiate(*controllerPrefab, &transform());
    instance.SetName(controllerPrefab->name());
    BoardController* made = instance.GetComponent<BoardController>();
    // The controller may sit on the prefab's root or deeper in it.
    if (!made)
        made = instance.GetComponentInChildren<BoardController>(true);
    if (!made) {
        // Nothing of a failed build stays in the scene.
        BoardGridBuilder::DestroySafe(&instance);
        // No log is written here: Build reports this case itself, as controllerPrefab is set.
        createdController = false;
        return false;
    }
    controller = made;
    createdController = true;
    return true;
}

// The controller's own reference wins over a component on the same object. The result can be null,
// which callers have to check.
BoardGridBuilder* BoardSandbox::GridBuilder() const
{
    if (!controller)
        return nullptr;
    if (controller->gridBuilder)
        return controller->gridBuilder.get();
    return controller->GetComponent<BoardGridBuilder>();
}

void BoardSandbox::Build()
{
    if (!EnsureController()) {
        // A missing prefab has said so already.
        if (controllerPrefab)
            engine::Debug::LogError(TextConstants::SandboxNoController);
        return;
    }
    // Both sides are limited before anything reads them, so the builder, the state, the units and
    // the description agree on one size.
    width = std::clamp(width, MinSide, MaxSide);
    height = std::clamp(height, MinSide, MaxSide);

    BoardGridBuilder* builder = GridBuilder();
    // The row model, grid kind and size are set before StartWithState, so the controller starts
    // with the new settings. Without a builder the controller is still started, but PlaceUnits
    // then adds no models.
    controller->offsetRowModel = expectOffsetRows;
    if (builder) {
        builder->SetGridKind(gridType, nullptr);
        builder->SetFixedSize(width, height);
    }
    const std::vector<net::BoardUnitEntry> units = spawnUnits ? DefaultUnits(width, height) : std::vector<net::BoardUnitEntry> {};
    m_lastState = MakeState(units);
    controller->StartWithState(*m_lastState);
    EnableBoardCamera();
    PlaceUnits(units);
    // Taken after the limits are applied. If width is later set to 50, OnValidate sees text that
    // differs from the stored one, and Build brings the width back to 20 and stores that.
    lastDescription = Describe();
    engine::Debug::Log(CompositeFormat::Format(TextConstants::SandboxBuiltFormat,
        { TextConstants::SandboxLogTag, std::to_string(gridType), std::to_string(width), std::to_string(height) }));
}

// Takes the size from the width and height fields, so Build limits them before calling it.
net::BoardState BoardSandbox::MakeState(const std::vector<net::BoardUnitEntry>& units) const
{
    net::BoardState state;
    state.BattleId = std::string(TextConstants::SandboxStateId);
    state.Phase = 0;
    state.Round = StateRound;
    state.SecondsLeft = StateSecondsLeft;
    state.Units = units;
    state.Objects = std::vector<net::BoardObjectEntry> {};
    state.Columns = width;
    state.Rows = height;
    return state;
}

void BoardSandbox::EnableBoardCamera()
{
    if (!controller)
        return;
    if (engine::Camera* camera = controller->BoardCamera.get()) {
        camera->SetClearFlags(engine::CameraClearFlags::Skybox);
        camera->SetCullingMask(kAllLayers);
        camera->SetEnabled(true);
    }
    if (controller->cameraCompanion)
        controller->cameraCompanion->SetEnabled(true);
}

bool BoardSandbox::HasUnitSource() const
{
    return unitSource && unitSource->GetComponent<world::UnitPrefabCatalog>() != nullptr;
}

void BoardSandbox::PlaceUnits(const std::vector<net::BoardUnitEntry>& units)
{
    // Runs before the spawnUnits test, so a rebuild with units switched off also removes the
    // models of the previous one.
    ClearUnits();
    if (!spawnUnits || units.empty())
        return;
    if (!HasUnitSource()) {
        engine::Debug::LogError(TextConstants::SandboxNoUnitSource);
        return;
    }
    BoardGridBuilder* builder = GridBuilder();
    if (!builder)
        return;
    const auto& catalogue = *unitSource->GetComponent<world::UnitPrefabCatalog>();
    // A tile size of 2 gives a scale of 1, and a size of 0 gives 0.005 rather than a model of no
    // size.
    const float scale = std::max(builder->tileSize, kLeastTileSize) * kUnitScaleFactor;
    engine::Transform& parent = controller->transform();
    for (const net::BoardUnitEntry& unit : units) {
        engine::Vector3 position;
        // A unit whose cell has no position in the grid gets no model; the remaining units still
        // do.
        if (!builder->TryGetCellPosition(BoardGridMath::Pack({ unit.X, unit.Y }), position))
            continue;
        // The last character of the id tells the side: an even code is the own side.
        const bool ownSide = !unit.Id.empty() && static_cast<unsigned char>(unit.Id.back()) % 2 == 0;
        // The model's side follows the id and not unit.Side, so changing the last character of an
        // id can change the prefab. A variant below 1 is looked up as 1.
        const world::UnitPrefabEntry* entry = catalogue.FindEntry(unit.Type);
        engine::GameObject* prefab = entry ? entry->PrefabFor(ownSide, std::max(1, unit.Variant)) : nullptr;
        if (!prefab)
            continue;
        engine::GameObject& instance = engine::GameObject::Instantiate(*prefab, &parent);
        auto* view = instance.GetComponent<world::CharacterView>();
        // An instance without a view could not be listed in spawned, and ClearUnits would never
        // remove it, so it goes at once.
        if (!view) {
            BoardGridBuilder::DestroySafe(&instance);
            continue;
        }
        // Ground snapping is switched off before the position is set, because the height is to
        // come from the cell.
        view->SetSnapToGround(false);
        view->SetIdentity(unit.Name, unit.Id, false);
        view->Stop();
        instance.transform().SetPosition(position);
        instance.transform().SetLocalScale({ scale, scale, scale });
        LayerUtility::SetLayerRecursive(instance, LayerUtility::BoardLayer);
        spawned->emplace_back(*view);
    }
}

void BoardSandbox::ClearUnits()
{
    // A listed model may already have been destroyed elsewhere, hence the test before its object
    // is used.
    for (const engine::Ref<world::CharacterView>& view : *spawned)
        if (view)
            BoardGridBuilder::DestroySafe(&view->gameObject());
    spawned->clear();
}

// Serves as the comparison key for OnValidate: a setting left out of this text, such as
// unitSource, does not cause a rebuild when it changes.
std::string BoardSandbox::Describe() const
{
    return CompositeFormat::Format(TextConstants::SandboxDescribeFormat,
        { std::to_string(gridType), std::to_string(width), std::to_string(height), BoolText(expectOffsetRows),
            BoolText(spawnUnits) });
}

void BoardSandbox::OnValidate()
{
    // Without a controller there is no running board to bring up to date, so edits wait for the
    // next Build.
    if (!engine::Application::isPlaying() || !controller)
        return;
    if (Describe() != lastDescription)
        Build();
}

void BoardSandbox::OnGUI(engine::ImmediateGui& gui)
{
    // Leaves before BeginArea, so the area is never opened without the matching EndArea.
    if (!showPanel || !engine::Application::isPlaying())
        return;
    using namespace TextConstants;
    gui.BeginArea(engine::Rect(PanelX, PanelY, PanelWidth, PanelHeight));
    gui.Label(SandboxPanelTitle);
    gui.Label(CompositeFormat::Format(SandboxGridTypeFormat, { std::to_string(gridType) }));
    // Only SquareGrid switches to offset rows; a different value, say 7, counts as offset rows and
    // switches to square.
    if (gui.Button(gridType == SquareGrid ? SandboxGridTypeButtonA : SandboxGridTypeButtonB))
        gridType = gridType == SquareGrid ? OffsetRowGrid : SquareGrid;
    gui.Label(CompositeFormat::Format(SandboxWidthFormat, { std::to_string(width) }));
    // The slider writes the field directly, but the board keeps its old size until Build runs.
    width = NearestWhole(gui.HorizontalSlider(static_cast<float>(width), MinSide, MaxSide));
    gui.Label(CompositeFormat::Format(SandboxHeightFormat, { std::to_string(height) }));
    height = NearestWhole(gui.HorizontalSlider(static_cast<float>(height), MinSide, MaxSide));
    if (gui.Button(SandboxRebuild))
        Build();
    gui.EndArea();
}

} // namespace board
