/*
 * Tests the cell board from input to outcome: JSON states enter through the fake connection and
 * the gate, clicks enter as screen points from a camera, and the results are read from the view's
 * cells and units, the gate's selections and the messages sent. A new state re-creates the units,
 * so tests look them up by id again instead of keeping pointers across Receive. The last test runs
 * the orbit camera alone and checks how its input becomes pitch and position from one frame to the
 * next.
 */
#include "board/BoardCell.h"
#include "board/BoardCellTag.h"
#include "board/BoardOrbitCamera.h"
#include "board/UnitBoardView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/loop/Player.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "net/BattleRequestGate.h"
#include "tests/net/FakeConnection.h"
#include "tests/net/ShellFakes.h"
#include "world/CharacterView.h"
#include "world/CharacterViewFactory.h"
#include "world/WorldInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using board::UnitBoardView;
using engine::Vector2Int;
using engine::Vector3;

// Capsule of every model the test factory makes.
constexpr float ModelRadius = 0.4f;
constexpr float ModelHeight = 2.0f;

// The view over a real gate and a fake connection, with plain models, a camera looking straight
// down on the board, and prefabs with colliders; `selected` records every unit the gate selects.
class UnitBoardViewTest : public ::testing::Test {
protected:
    UnitBoardViewTest()
    {
        container.BindFactory<world::CharacterViewFactory>().FromMethod(
            [this](engine::Container&, int type, int, bool) -> world::CharacterView& {
                engine::GameObject& model = engine::GameObject::Create("Model");
                auto& capsule = model.AddComponent<engine::CapsuleCollider>();
                capsule.SetRadius(ModelRadius);
                capsule.SetHeight(ModelHeight);
                // Recording the requested type lets a test check which models were asked for, and
                // in what order, or that none were.
                createdTypes.push_back(type);
                return model.AddComponent<world::CharacterView>();
            });

        engine::GameObject& cameraObject = engine::GameObject::Create("OrbitCamera");
        // The camera and the orbit component share one object, so moving the orbit moves the view
        // that clicks are cast from.
        camera = &cameraObject.AddComponent<engine::Camera>();
        orbit = &cameraObject.AddComponent<board::BoardOrbitCamera>();
        orbit->viewCamera = *camera;

        engine::GameObject& target = engine::GameObject::CreatePrefab("ActionTarget");
        target.AddComponent<engine::BoxCollider>().SetSize({ 0.5f, 0.5f, 0.5f });
        engine::GameObject& object = engine::GameObject::CreatePrefab("BoardObject");
        // Below the cell, so that a unit on it is nearer the camera.
        object.AddComponent<engine::BoxCollider>().SetCenter({ 0.0f, -3.0f, 0.0f });

        engine::GameObject& root = engine::GameObject::Create("BoardRoot");
        view = &engine::GameObject::Create("UnitBoard").AddComponent<UnitBoardView>();
        view->orbitCamera = *orbit;
        view->cellPrefab = board::BoardCell::CreatePrefab();
        view->actionTargetPrefab = target.AddComponent<board::BoardActionTarget>();
        view->objectPrefab = object.AddComponent<board::BoardCellTag>();
        view->boardRoot = root.transform();
        view->localPlayerUnitId = "u1";
        // The prefabs, the root and the local player's id are set before Inject hands over the
        // gate and the click source, so the view is fully set up when a state or click reaches it.
        view->Inject(&gate, &clicks, &container.Resolve<world::CharacterViewFactory>());
        subscriptions += gate.UnitSelected.Add([this](const net::BoardUnit& unit) { selected.push_back(unit.Id); });
    }

    // Steps a frame after it unless told not to (a walk to the same cell completes in one).
    void Receive(int columns, int rows, const std::string& more = {}, bool step = true)
    {
        // The extra text goes in before the closing brace and must begin with a comma, as the unit
        // and object lists in the tests do.
        net.Receive(R"({"type":"battleState","status":"ok","battle":"b1","columns":)" + std::to_string(columns)
            + R"(,"rows":)" + std::to_string(rows) + more + "}");
        if (step)
            player.Step(0.02f);
    }

    // FindCell gives null off the board and is not checked here, so the coordinates must name an
    // existing cell.
    Vector3 CellWorld(int x, int y) const { return view->FindCell({ x, y })->transform().position(); }

    // Clicks the point from straight above.
    void ClickAt(Vector3 point)
    {
        // The camera is aimed and the click raised before the frame is stepped, because the orbit
        // component can place the camera again when a frame runs.
        camera->transform().SetPositionAndRotation(point + Vector3 { 0.0f, 10.0f, 0.0f }, engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        clicks.Clicked.Raise(camera->WorldToScreenPoint(point));
        player.Step(0.02f);
    }

    // Returns null when no unit has the id, and passes over null entries in the list.
    world::CharacterView* UnitWithId(const std::string& id) const
    {
        for (world::CharacterView* unit : view->Units())
            if (unit && unit->Id() == id)
                return unit;
        return nullptr;
    }

    engine::Player player;
    nettest::FakeConnection net;
    net::CommandMenuEvents menu;
    nettest::FakeScreens screens;
    net::BattleRequestGate gate { *net.connection, menu, screens };
    engine::Container container;
    world::WorldInput& clicks = engine::GameObject::Create("Clicks").AddComponent<world::WorldInput>();
    engine::Camera* camera = nullptr;
    board::BoardOrbitCamera* orbit = nullptr;
    UnitBoardView* view = nullptr;
    std::vector<int> createdTypes;
    std::vector<std::string> selected;
    // Members are destroyed in reverse order, so the subscription goes first, while the gate it is
    // attached to and the list its handler fills still exist.
    engine::Subscriptions subscriptions;
};

TEST_F(UnitBoardViewTest, OddRowsShiftByHalfATileAndLieBehindAndTheBoardIsCentred)
{
    Receive(3, 2);
    ASSERT_EQ(view->CellCount(), 6u);
    // Half a tile is measured from the rendered tile, so the expected shift follows the cell
    // prefab's size and is not a fixed number.
    const float half = view->FindCell({ 0, 0 })->TileRenderer()->bounds().extents.x;
    ASSERT_GT(half, 0.0f);
    Vector3 sum;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
            const board::BoardCell* cell = view->FindCell({ column, row });
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->cell, (Vector2Int { column, row }));
            EXPECT_TRUE(cell->inBlock);
            // Rows lie 0.875 apart along negative z. Cell (2, 1), for example, is expected at x =
            // 2 + half and z = -0.875.
            const Vector3 expected { column + (row == 1 ? half : 0.0f), 0.0f, -0.875f * row };
            EXPECT_NEAR(cell->transform().localPosition().x, expected.x, 1e-5f);
            EXPECT_NEAR(cell->transform().localPosition().z, expected.z, 1e-5f);
            sum += cell->transform().position();
        }
    }
    // The local positions above start at the first cell, while this sum uses world positions.
    // Locally the mean is x = 1 + half / 2 and z = -0.4375, so the cells' parent has to be offset
    // by the opposite amount.
    EXPECT_NEAR(sum.x, 0.0f, 1e-4f) << "the mean cell is at the parent's origin";
    EXPECT_NEAR(sum.z, 0.0f, 1e-4f);
    EXPECT_EQ(view->FindCell({ 3, 0 }), nullptr);
}

TEST_F(UnitBoardViewTest, AnEmptyOrHugeBoardHasNoCellsAndNoNaN)
{
    engine::LogCapture log;
    for (const auto& [columns, rows] : { std::pair { 0, 3 }, std::pair { 4, 0 }, std::pair { -1, -1 }, std::pair { 1000, 1000 } }) {
        SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
        // A 2 by 2 board is built first so that there are cells to lose: a refused size must also
        // clear the old board.
        view->BuildCells(2, 2);
        view->BuildCells(columns, rows);
        EXPECT_EQ(view->CellCount(), 0u);
        const Vector3 root = view->boardRoot->localPosition();
        // A NaN is not equal to itself, so comparing the position with itself fails if centring
        // divided by zero cells.
        EXPECT_EQ(root, root) << "no division by zero";
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "1000 x 1000"));
}

TEST_F(UnitBoardViewTest, AUnitSeenBeforeStartsOnItsOldCellAndWalksEvenToTheSameCell)
{
    Receive(4, 4, R"(,"units":[{"id":"u1","name":"A","x":1,"y":1},{"id":"u2","x":3,"y":3},{"id":"u3","x":0,"y":0}])");
    ASSERT_EQ(view->Units().size(), 3u);
    EXPECT_EQ(orbit->target.get(), &UnitWithId("u1")->transform()) << "the camera follows the local player's unit";

    // The board shrinks: u2's old cell is gone; u3 is new here; u9 stands off the board.
    Receive(3, 3, R"(,"units":[{"id":"u1","x":1,"y":1},{"id":"u2","x":2,"y":2},{"id":"u3","x":1,"y":0},{"id":"u9","x":7,"y":0}])",
        false);
    ASSERT_EQ(view->Units().size(), 3u) << "a unit off the board is skipped";
    // No frame was stepped after the second state, so the walk to the unchanged cell (1, 1) can
    // still be seen as a command.
    world::CharacterView* same = UnitWithId("u1");
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->Command(), world::CharacterCommand::Walk) << "re-created and still told to walk";

    // u3 stood on (0, 0) in the first state, and that cell still exists on the 3 by 3 board, so it
    // walks from there to (1, 0).
    world::CharacterView* moved = UnitWithId("u3");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->Command(), world::CharacterCommand::Walk);

    // u2 came from (3, 3), but columns and rows now end at 2. With no cell to walk from, it is
    // placed straight on (2, 2).
    world::CharacterView* lost = UnitWithId("u2");
    ASSERT_NE(lost, nullptr);
    EXPECT_NE(lost->Command(), world::CharacterCommand::Walk) << "an old cell off the board counts as none";
    EXPECT_NEAR((lost->transform().position() - CellWorld(2, 2)).magnitude(), 0.0f, 1e-4f);
}

TEST_F(UnitBoardViewTest, OnlyATypeSixUnitsCapsuleIsHalved)
{
    Receive(3, 3, R"(,"units":[{"id":"a","unitType":6,"x":0,"y":0},{"id":"b","unitType":2,"x":1,"y":0}])");
    // Models are requested in the order of the state's unit list.
    ASSERT_EQ(createdTypes, (std::vector<int> { 6, 2 }));
    const auto* small = UnitWithId("a")->GetComponent<engine::CapsuleCollider>();
    const auto* other = UnitWithId("b")->GetComponent<engine::CapsuleCollider>();
    // Radius 0.4 becomes 0.2 and height 2 becomes 1 for type 6, while type 2 keeps the factory's
    // values.
    EXPECT_FLOAT_EQ(small->radius(), ModelRadius * 0.5f);
    EXPECT_FLOAT_EQ(small->height(), ModelHeight * 0.5f);
    EXPECT_FLOAT_EQ(other->radius(), ModelRadius);
    EXPECT_FLOAT_EQ(other->height(), ModelHeight);
    // The model's scale is a separate matter from the capsule sizes above, which are the
    // collider's own unscaled values.
    EXPECT_NEAR(UnitWithId("b")->transform().localScale().x, 0.05f, 1e-6f);
}

TEST_F(UnitBoardViewTest, AClickOnAnObjectAndAUnitActsOnTheObject)
{
    engine::LogCapture log;
    Receive(3, 3, R"(,"units":[{"id":"u2","x":1,"y":1}],"objects":[{"code":4,"x":1,"y":1}])");
    bool answered = false;
    // The flag is set by comparing the cell, so a command answered with the wrong cell fails the
    // test as well.
    gate.SetPendingCellCommand([&](Vector2Int cell) { answered = cell == Vector2Int { 1, 1 }; });
    ClickAt(CellWorld(1, 1));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "(1, 1)"));
    EXPECT_TRUE(answered) << "the object's cell goes to the gate's waiting command";
    EXPECT_TRUE(selected.empty()) << "the nearer unit is not selected";
}

// The first click on a free cell puts up the target and the second, on the target itself, sends
// the cell. The later part calls HandleCellClick directly, since it is about which cells allow a
// target and not about what the click hits.
TEST_F(UnitBoardViewTest, TheActionTargetShowsOnAFreeCellAndSendsItOnce)
{
    Receive(3, 3, R"(,"units":[{"id":"u2","x":0,"y":0}],"objects":[{"code":4,"x":2,"y":2}])");
    ClickAt(CellWorld(1, 1));
    ASSERT_NE(view->ActionTarget(), nullptr);
    EXPECT_NEAR((view->ActionTarget()->transform().position() - CellWorld(1, 1)).magnitude(), 0.0f, 1e-4f);
    EXPECT_TRUE(net.sent.empty()) << "the first click sends nothing";

    // The target has taken over the spot of cell (1, 1), so a click there now meets the target's
    // own box and confirms the choice.
    ClickAt(view->ActionTarget()->transform().position() + Vector3 { 0.0f, 0.1f, 0.0f });
    EXPECT_EQ(view->ActionTarget(), nullptr);
    ASSERT_EQ(net.sent.size(), 1u);
    // The coordinates are sent as quoted strings, not as JSON numbers.
    EXPECT_NE(net.sent[0].find(R"("x":"1","y":"1")"), std::string::npos) << net.sent[0];

    view->HandleCellClick(*view->FindCell({ 2, 1 }));
    ASSERT_NE(view->ActionTarget(), nullptr);
    view->HandleCellClick(*view->FindCell({ 2, 2 }));
    EXPECT_EQ(view->ActionTarget(), nullptr) << "a board object's cell only removes the target";
    // The target is put up again so that the state that follows has something to remove.
    view->HandleCellClick(*view->FindCell({ 2, 1 }));
    Receive(3, 3);
    EXPECT_EQ(view->ActionTarget(), nullptr) << "a new state removes it";
}

TEST_F(UnitBoardViewTest, TheSelectedUnitIsSelectedAgainByEachState)
{
    Receive(3, 3, R"(,"units":[{"id":"u1","x":0,"y":0},{"id":"u2","x":1,"y":1}])");
    ClickAt(UnitWithId("u2")->transform().position());
    ASSERT_EQ(selected, (std::vector<std::string> { "u2" }));
    // The state moves u2 and re-creates its model; selecting it again raises the gate's event a
    // second time without a click.
    Receive(3, 3, R"(,"units":[{"id":"u2","x":2,"y":1}])");
    EXPECT_EQ(selected, (std::vector<std::string> { "u2", "u2" }));
    // u2 is missing from this state, so there is nothing to select and the count stays at 2, yet
    // the view goes on remembering the id.
    Receive(3, 3, R"(,"units":[{"id":"u1","x":2,"y":1}])");
    EXPECT_EQ(selected.size(), 2u);
    EXPECT_EQ(view->SelectedUnitId(), "u2") << "the id survives states";
}

TEST_F(UnitBoardViewTest, AHandlerOfADestroyedViewDoesNothing)
{
    // Immediate destruction matters here: the view is gone before the state and the click are
    // raised, while the gate and the click source live on and still raise their events.
    engine::Object::DestroyImmediate(view->gameObject());
    Receive(3, 3, R"(,"units":[{"id":"u1","x":0,"y":0}])");
    clicks.Clicked.Raise({ 1.0f, 1.0f, 0.0f });
    EXPECT_TRUE(createdTypes.empty());
}

TEST(BoardOrbitCamera, ThePitchStaysWithinItsLimitsAndStepsOnTheNextFrame)
{
    engine::Player player;
    auto& orbit = engine::GameObject::Create("Orbit").AddComponent<board::BoardOrbitCamera>();
    orbit.target = engine::GameObject::Create("Target").transform();
    // A target away from the origin shows that the camera is placed relative to it.
    orbit.target->SetLocalPosition({ 1.0f, 0.0f, 0.0f });

    orbit.pitchInput = 1.0f;
    player.Step(0.02f);
    // Positive input lowers the pitch: 0 - 1 x 250 x 0.02 = -5.
    EXPECT_FLOAT_EQ(orbit.pitch, -5.0f) << "speed 250 x 0.02";
    EXPECT_FLOAT_EQ(orbit.pitchInput, 0.0f) << "the inputs last one frame";
    // With the old pitch of 0 the camera is 5 units straight behind the target, level with it. Had
    // the new pitch of -5 been used, its height would differ from the target's by about 0.44.
    EXPECT_NEAR((orbit.transform().localPosition() - Vector3 { 1.0f, 0.0f, -5.0f }).magnitude(), 0.0f, 1e-4f)
        << "placed with the angles before the step";

    // Both inputs overshoot a limit. From -5, an input of 10 asks for -55 and is held at -20; from
    // there, -30 asks for +130 and is held at 80.
    for (float input : { 10.0f, -30.0f }) {
        orbit.pitchInput = input;
        player.Step(0.02f);
        EXPECT_GE(orbit.pitch, -20.0f);
        EXPECT_LE(orbit.pitch, 80.0f);
    }
    EXPECT_FLOAT_EQ(orbit.pitch, 80.0f);
    // Full turns are taken off before the limits apply: -370 + 360 = -10 and 430 - 360 = 70.
    // Clamping the raw angles would give -20 and 80 instead.
    EXPECT_FLOAT_EQ(board::BoardOrbitCamera::ClampAngle(-370.0f, -20.0f, 80.0f), -10.0f);
    EXPECT_FLOAT_EQ(board::BoardOrbitCamera::ClampAngle(430.0f, -20.0f, 80.0f), 70.0f);
}

} // namespace
