/*
 * Wakes the board sandbox component from a prefab and checks the board, unit models, panel and log
 * lines that follow. The fixture prepares the prefab and a unit catalogue; a test changes prefab
 * fields, calls Wake, which makes the instance and runs one frame so that its start can build, and
 * then reads the sandbox's last state and its controller's grid builder. After waking, changes go
 * to the instance and reach the board through Build, OnValidate or the panel's rebuild button.
 */
#include "board/BoardCell.h"
#include "board/BoardController.h"
#include "board/BoardGridBuilder.h"
#include "board/BoardGridMath.h"
#include "board/BoardLayout.h"
#include "board/BoardSandbox.h"
#include "board/LayerUtility.h"
#include "board/TextConstantsBoard.h"

#include "world/CharacterView.h"
#include "world/UnitPrefabCatalog.h"
#include "world/WorldObjectPrefabs.h"

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/ManualInput.h"
#include "engine/io/Application.h"
#include "engine/loop/Player.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/ImmediateGui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using board::BoardSandbox;
using engine::Vector2Int;

// A sandbox over the scene's board prefab (a 20 x 20 tile layout for both grid types) and a
// catalogue with a model per unit type and side; fields are set on the sandbox's prefab before
// it wakes.
class BoardSandboxTest : public ::testing::Test {
protected:
    BoardSandboxTest()
    {
        engine::GameObject& controller = board::BoardController::CreatePrefab();
        auto* prefabController = controller.GetComponent<board::BoardController>();
        prefabController->boardModelPrefabA = board::BoardLayout::CreatePrefab(20, 20, 2.0f).gameObject();
        prefabController->boardModelPrefabB = prefabController->boardModelPrefabA;
        controllerPrefab = &controller;

        std::vector<world::UnitPrefabEntry> entries;
        for (int type = 1; type <= 6; ++type) {
            world::UnitPrefabEntry entry;
            entry.type = type;
            for (int variant = 1; variant <= 3; ++variant) {
                // Names record where a model sits in the catalogue: Own2-1 is type 2, first
                // variant, own-side list. The tests read the choice of model back from them.
                const std::string suffix = std::to_string(type) + "-" + std::to_string(variant);
                entry.ownSidePrefabs.emplace_back(Model("Own" + suffix));
                entry.otherSidePrefabs.emplace_back(Model("Other" + suffix));
            }
            entries.push_back(entry);
        }
        catalogue = &engine::GameObject::Create("Units").AddComponent<world::UnitPrefabCatalog>();
        catalogue->entries = entries;

        prefab.controllerPrefab = controllerPrefab;
        prefab.unitSource = engine::Ref<engine::Component>(catalogue);
        engine::Application::SetPlaying(true);
    }
    // The playing flag is process-wide, so it is put back here for tests that run afterwards.
    ~BoardSandboxTest() override { engine::Application::SetPlaying(false); }

    // A unit model whose child is named after it (the sandbox renames the model itself).
    static engine::GameObject& Model(const std::string& name)
    {
        engine::GameObject& model = world::WorldObjectPrefabs::Character(name);
        engine::GameObject::Create(name, &model.transform());
        return model;
    }
    // How many builds the log reports.
    std::size_t Builds() const
    {
        std::size_t builds = 0;
        for (const std::string& line : log.Messages(engine::LogType::Info))
            builds += line.find("built grid type") != std::string::npos ? 1 : 0;
        return builds;
    }

    // Wakes the sandbox and runs its first frame (its start builds unless told not to).
    BoardSandbox& Wake()
    {
        // Builder and ModelCells follow the pointer set here, so neither can be used before this
        // call, and prefab fields have to be set by then.
        sandbox = &engine::GameObject::Instantiate(prefab);
        player.Step(1.0f / 60.0f);
        return *sandbox;
    }
    board::BoardGridBuilder& Builder() const { return *sandbox->controller->gridBuilder; }
    // The cell each placed model stands on, in placement order.
    std::vector<Vector2Int> ModelCells() const
    {
        std::vector<Vector2Int> cells;
        // The outer loop over the models fixes the order of the result. A model that stands on no
        // cell adds nothing, so a misplaced one shows up as a shorter list.
        for (const auto& view : *sandbox->spawned) {
            for (const auto& [cell, tile] : Builder().Cells()) {
                engine::Vector3 position;
                Builder().TryGetCellPosition(board::BoardGridMath::Pack(cell), position);
                if ((view->transform().position() - position).magnitude() < 1e-4f)
                    cells.push_back(cell);
            }
        }
        return cells;
    }

    engine::Player player;
    engine::LogCapture log;
    engine::GameObject* controllerPrefab = nullptr;
    world::UnitPrefabCatalog* catalogue = nullptr;
    BoardSandbox& prefab = engine::GameObject::CreatePrefab("Sandbox").AddComponent<BoardSandbox>();
    BoardSandbox* sandbox = nullptr;
};

TEST_F(BoardSandboxTest, ASizeOutsideFourToTwentyIsClampedAtTheBuildAndStaysSo)
{
    prefab.width = 2;
    prefab.height = 30;
    Wake();
    // The build writes the clamped size back into the fields, 2 to 4 and 30 to 20, so the second
    // build below starts from values in range and leaves them alone.
    EXPECT_EQ(sandbox->width, 4);
    EXPECT_EQ(sandbox->height, 20);
    EXPECT_EQ(sandbox->LastState().Columns, 4);
    EXPECT_EQ(sandbox->LastState().Rows, 20);
    EXPECT_EQ(Builder().GetFixedSize(), Vector2Int(4, 20));
    EXPECT_EQ(Builder().BoardSize(), Vector2Int(4, 20));
    sandbox->Build();
    EXPECT_EQ(sandbox->width, 4);
    EXPECT_EQ(sandbox->height, 20);
    EXPECT_EQ(sandbox->lastDescription, "grid 1, 4 x 20, offset rows true, units true");
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "[BoardSandbox] built grid type 1, 4 x 20"));
}

TEST_F(BoardSandboxTest, OnAFourByFourBoardTheSixUnitsStandOnTheirCellsOnTheBoardLayer)
{
    // The first three units stand in the corner at (0, 0) and the other three mirror them from the
    // far corner: (1, 0) becomes (3 - 1, 3 - 0) = (2, 3).
    const std::vector<Vector2Int> expected { {0, 0}, {1, 0}, {0, 1}, {3, 3}, {2, 3}, {3, 2} };
    std::vector<Vector2Int> cells;
    for (const auto& unit : BoardSandbox::DefaultUnits(4, 4))
        cells.emplace_back(unit.X, unit.Y);
    EXPECT_EQ(cells, expected);

    prefab.width = 4;
    prefab.height = 4;
    Wake();
    ASSERT_TRUE(sandbox->LastState().Units);
    const auto& units = *sandbox->LastState().Units;
    ASSERT_EQ(units.size(), 6u);
    EXPECT_EQ(sandbox->LastState().BattleId, TextConstants::SandboxStateId);
    EXPECT_EQ(ModelCells(), expected);

    EXPECT_EQ(sandbox->LastState().Round, 1);
    EXPECT_EQ(sandbox->LastState().SecondsLeft, 30);
    ASSERT_TRUE(sandbox->LastState().Objects);
    EXPECT_TRUE(sandbox->LastState().Objects->empty());
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.Id);
        EXPECT_EQ((std::vector<int> {unit.Bar1Value, unit.Bar1Max, unit.Bar2Value, unit.Bar2Max, unit.CanAct}),
            (std::vector<int> {100, 80, 50, 40, 10}));
    }
    // Ids ending in an even character are the own side; the flag is the second side.
    const std::vector<std::string> models {"Other1-1", "Own2-1", "Other3-1", "Own4-1", "Other5-1", "Own6-3"};
    // Side goes by placement, first three then last three, while the choice between Own and Other
    // models alternates with the id: the second unit is on side 0 with an Own model.
    const std::vector<int> sides {0, 0, 0, 1, 1, 1};
    const float scale = Builder().tileSize * 0.5f;
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(units[i].Id);
        const world::CharacterView& view = *sandbox->spawned->at(i);
        EXPECT_EQ(units[i].Side, sides[i]);
        EXPECT_EQ(view.Id(), units[i].Id);
        EXPECT_EQ(view.DisplayName(), units[i].Name);
        EXPECT_FALSE(view.SnapToGround());
        EXPECT_EQ(view.gameObject().layer(), board::LayerUtility::BoardLayer);
        EXPECT_FLOAT_EQ(view.transform().localScale().x, scale);
        EXPECT_NE(view.transform().Find(models[i]), nullptr) << models[i];
    }
    // The board camera sees every layer.
    const engine::Camera& camera = *sandbox->controller->BoardCamera;
    EXPECT_TRUE(camera.enabled());
    EXPECT_EQ(camera.cullingMask(), -1);
}

TEST_F(BoardSandboxTest, WithSpawningOffTheStateHasNoUnitsAndNoModelIsPlaced)
{
    prefab.spawnUnits = false;
    Wake();
    // Without units the state carries an empty list, not a null one, so readers can still go
    // through it.
    ASSERT_TRUE(sandbox->LastState().Units);
    EXPECT_TRUE(sandbox->LastState().Units->empty());
    EXPECT_TRUE(sandbox->spawned->empty());
    EXPECT_EQ(engine::FindObjectOfType<world::CharacterView>(), nullptr);

    // Switched back on, the next build brings them; switched off again, they go.
    sandbox->spawnUnits = true;
    sandbox->Build();
    EXPECT_EQ(sandbox->spawned->size(), 6u);
    sandbox->spawnUnits = false;
    sandbox->Build();
    // A frame runs before the scene is searched, so that models the build has destroyed are really
    // gone from it.
    player.Step(1.0f / 60.0f);
    EXPECT_TRUE(sandbox->spawned->empty());
    EXPECT_EQ(engine::FindObjectOfType<world::CharacterView>(), nullptr);
}

TEST_F(BoardSandboxTest, EachMissingPieceIsOneErrorLineAndStopsThatStep)
{
    struct Case {
        const char* name;
        bool prefab;
        bool prefabHasController;
        bool unitSource;
        std::string_view error;
        bool built;
    };
    // The first two cases stop before there is a board. In the third the board is built and only
    // the models stay away, so a description is written and the controller remains as the single
    // child.
    const Case cases[] = {
        {"no controller and no prefab", false, false, true, TextConstants::SandboxNoPrefab, false},
        {"a prefab without a controller", true, false, true, TextConstants::SandboxNoController, false},
        {"no unit source", true, true, false, TextConstants::SandboxNoUnitSource, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sandbox of the previous case goes before the log is cleared, so neither its objects
        // nor lines logged while it is destroyed count towards this case.
        if (sandbox)
            engine::Object::DestroyImmediate(sandbox->gameObject());
        log.Clear();
        // A new prefab is used because the fixture's one already has both references set.
        BoardSandbox& setUp = engine::GameObject::CreatePrefab("Sandbox").AddComponent<BoardSandbox>();
        if (c.prefab)
            setUp.controllerPrefab = c.prefabHasController ? controllerPrefab : &engine::GameObject::CreatePrefab("Empty");
        if (c.unitSource)
            setUp.unitSource = engine::Ref<engine::Component>(catalogue);
        sandbox = &engine::GameObject::Instantiate(setUp);
        player.Step(1.0f / 60.0f);
        const auto errors = log.Messages(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], c.error);
        EXPECT_EQ(static_cast<bool>(sandbox->controller), c.built);
        // A prefab without a controller must leave no instance behind, so the child count is 0
        // there too.
        EXPECT_EQ(sandbox->gameObject().transform().childCount(), c.built ? 1u : 0u);
        EXPECT_TRUE(sandbox->spawned->empty());
        EXPECT_EQ(sandbox->lastDescription.empty(), !c.built);
    }
}

TEST_F(BoardSandboxTest, ThePanelsChangesWaitForTheRebuildButton)
{
    engine::Screen::SetResolution(800, 600, false);
    engine::ManualInput input;
    engine::InputDriver driver {player, input};
    Wake();
    engine::ImmediateGui& panel = *sandbox->Panel();
    player.Step(1.0f / 60.0f);
    // Press and release fall in separate frames, so the panel sees both. The rect is copied first
    // because the control list changes as the panel draws; across is the fraction of the control's
    // width to click at, which sets a slider's value.
    const auto click = [&](std::size_t control, float across = 0.5f) {
        const engine::Rect rect = panel.controls().at(control).rect;
        input.MoveMouse(engine::ImmediateGui::ToScreen({rect.x + rect.width * across, rect.center().y}));
        input.PressButton(0);
        player.Step(1.0f / 60.0f);
        input.ReleaseButton(0);
        player.Step(1.0f / 60.0f);
    };
    // Area, title, grid type label, grid type button, width label, width slider, height label,
    // height slider, rebuild.
    ASSERT_EQ(panel.controls().size(), 9u);
    EXPECT_EQ(panel.controls()[3].text, TextConstants::SandboxGridTypeButtonA);
    // Kept to detect a rebuild, which comparing sizes would not show when the size stays the same.
    const board::BoardCell* firstCell = Builder().Cells().begin()->second.get();

    click(3);
    EXPECT_EQ(sandbox->gridType, 0);
    // The label is written when the panel draws, so another frame runs before the new text is
    // read.
    player.Step(1.0f / 60.0f);
    EXPECT_EQ(panel.controls()[3].text, TextConstants::SandboxGridTypeButtonB);
    click(3);
    EXPECT_EQ(sandbox->gridType, 1);
    EXPECT_EQ(Builder().Cells().begin()->second.get(), firstCell) << "the board is not rebuilt";
    EXPECT_EQ(Builds(), 1u) << "one build, at the start";

    // The slider's far end is 20; the rebuild takes the new width.
    click(5, 0.999f);
    // The slider changes the field at once, while the board keeps its 8 x 8 cells until the
    // rebuild button, control 8, is clicked.
    EXPECT_EQ(sandbox->width, 20);
    EXPECT_EQ(Builder().BoardSize(), Vector2Int(8, 8));
    click(8);
    EXPECT_EQ(Builder().BoardSize(), Vector2Int(20, 8));
    EXPECT_EQ(sandbox->lastDescription, "grid 1, 20 x 8, offset rows true, units true");

    sandbox->showPanel = false;
    player.Step(1.0f / 60.0f);
    EXPECT_TRUE(panel.controls().empty());
    // The resolution is global state, so the test does not leave its own 800 x 600 behind for
    // others.
    engine::Screen::SetResolution(1280, 720, false);
}

TEST_F(BoardSandboxTest, DestroyedItTakesItsModelsItsPanelAndTheControllerItMade)
{
    Wake();
    // These references turn false once their target is destroyed. They are copied now because the
    // sandbox cannot be asked for them afterwards.
    const engine::Ref<board::BoardController> made = sandbox->controller;
    const engine::Ref<world::CharacterView> model = sandbox->spawned->front();
    const engine::Ref<engine::ImmediateGui> panel = sandbox->Panel();
    // This flag tells who owns the controller: one the sandbox made goes with it, one it found
    // stays.
    ASSERT_TRUE(sandbox->createdController);
    engine::Object::Destroy(sandbox->gameObject());
    player.StepFrames(2, 1.0f / 60.0f);
    EXPECT_FALSE(made);
    EXPECT_FALSE(model);
    EXPECT_FALSE(panel);

    // A controller already among its children is found, not made, and outlives it.
    engine::GameObject& holder = engine::GameObject::Create("Holder");
    engine::GameObject& own = engine::GameObject::Instantiate(*controllerPrefab, &holder.transform());
    BoardSandbox& found = holder.AddComponent<BoardSandbox>();
    // No frame has run since the component was added, so the controller is already found while the
    // component is being added, not at its first frame.
    EXPECT_EQ(found.controller.get(), own.GetComponent<board::BoardController>());
    EXPECT_FALSE(found.createdController);
    found.SetEnabled(false);
    // Only the component is destroyed, not its object, so a controller that vanished here would
    // have been removed by the sandbox itself.
    engine::Object::DestroyImmediate(found);
    EXPECT_TRUE(own.GetComponent<board::BoardController>());
}

TEST_F(BoardSandboxTest, ChangedSettingsRebuildOnlyWhenTheyDifferFromTheLastBuild)
{
    Wake();
    // Clearing drops the line of the starting build, so Builds counts only what OnValidate brings
    // about.
    log.Clear();
    sandbox->OnValidate();
    EXPECT_EQ(Builds(), 0u);
    sandbox->height = 5;
    sandbox->OnValidate();
    EXPECT_EQ(Builds(), 1u);
    EXPECT_EQ(Builder().BoardSize(), Vector2Int(8, 5));

    // The offset-row grid: every cell of the block, each unit on its cell.
    sandbox->gridType = BoardSandbox::OffsetRowGrid;
    sandbox->OnValidate();
    EXPECT_EQ(Builds(), 2u);
    EXPECT_TRUE(Builder().IsOffsetRows());
    // An 8 x 5 block gives 40 cells, and the mirrored units move with the far corner: (1, 0)
    // becomes (7 - 1, 4 - 0) = (6, 4).
    EXPECT_EQ(Builder().Cells().size(), 40u);
    EXPECT_EQ(ModelCells(), (std::vector<Vector2Int> { {0, 0}, {1, 0}, {0, 1}, {7, 4}, {6, 4}, {7, 3} }));
}

} // namespace
