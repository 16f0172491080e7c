/*
 * Runs the board controller from its prefab against a real request gate and a fake connection, and
 * checks what appears on the board and what is sent. States enter either directly through
 * StartWithState or as JSON text received by the connection, which passes through the gate. Tiles,
 * objects, marks and the selection marker are then compared with the state. Clicks are simulated
 * by handing a tile or a list of hit transforms to the controller, and answers show up as a
 * marker, a called command or a message in the fake connection's list.
 */
#include "board/BoardCell.h"
#include "board/BoardCellTag.h"
#include "board/BoardController.h"
#include "board/BoardGridBuilder.h"
#include "board/BoardLayout.h"
#include "board/LayerUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "net/BattleRequestGate.h"
#include "tests/net/FakeConnection.h"
#include "tests/net/ShellFakes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using board::BoardController;
using board::BoardGridMath;
using engine::Vector2Int;

// The scene's board prefab over a real gate and a fake connection, with an offset-row board
// model of 12 x 12 tiles.
class BoardControllerTest : public ::testing::Test {
protected:
    // By the time this body runs, all members exist, so the board can be configured and tied to
    // the gate before any state arrives.
    BoardControllerTest()
    {
        board.offsetRowModel = true;
        board.boardModelPrefabB = board::BoardLayout::CreatePrefab(12, 12, 2.0f).gameObject();
        board.SetGate(&gate);
    }

    // A battle state of `columns` x `rows` with the given further members.
    static std::string StateText(int columns, int rows, const std::string& more = {})
    {
        // The extra members are pasted in before the closing brace, so they must begin with a
        // comma: StateText(5, 4) ends in "columns":5,"rows":4} and the extras follow the 4.
        return R"({"type":"battleState","status":"ok","battle":"b1","columns":)" + std::to_string(columns)
            + R"(,"rows":)" + std::to_string(rows) + more + "}";
    }
    static net::BoardState State(int columns, int rows, const std::string& more = {})
    {
        // The result of Read is dereferenced without a check, so callers must pass members that
        // leave a readable state.
        return *net::BoardState::Read(StateText(columns, rows, more));
    }

    // Gives null for a cell the grid does not hold. The pointer belongs to the grid and is only
    // good until the tiles are rebuilt.
    board::BoardCell* Tile(Vector2Int cell) const
    {
        const auto found = board.gridBuilder->Cells().find(cell);
        return found == board.gridBuilder->Cells().end() ? nullptr : found->second.get();
    }

    engine::GameObject& Prefab(const std::string& name)
    {
        engine::GameObject& prefab = engine::GameObject::CreatePrefab(name);
        return prefab;
    }

    // A marker whose clickable part carries the action target.
    engine::GameObject& MarkerPrefab()
    {
        engine::GameObject& marker = engine::GameObject::CreatePrefab("Marker");
        // The target sits on a child, so a hit names that child and not the marker's root, and
        // finding it from the marker takes a search through the children.
        engine::GameObject::Create("Hit", &marker.transform()).AddComponent<board::BoardActionTarget>();
        return marker;
    }

    // The order matters: the gate takes the connection, menu and screens, so they are declared
    // above it, and the player comes before the board that is instantiated last.
    engine::Player player;
    engine::LogCapture log;
    nettest::FakeConnection net;
    net::CommandMenuEvents menu;
    nettest::FakeScreens screens;
    net::BattleRequestGate gate { *net.connection, menu, screens };
    BoardController& board
        = *engine::GameObject::Instantiate(BoardController::CreatePrefab()).GetComponent<BoardController>();
};

TEST_F(BoardControllerTest, AStateStartsTheBoardAndTheSameSizeKeepsTheTilesAndTheMarker)
{
    board.selectionMarkerPrefab = MarkerPrefab();
    board.prefabCatalog.defaultPrefab = Prefab("Thing");
    // On a grid of 5 x 4, columns run 0 to 4 and rows 0 to 3. The object at 9,9 and the mark at
    // -1,0 fall outside and must be dropped, the object with a warning that names its cell.
    board.StartWithState(State(5, 4, R"(,"objects":[{"code":1,"x":1,"y":1},{"code":1,"x":9,"y":9}],)"
                                      R"("marks":[{"x":2,"y":2},{"x":-1,"y":0}])"));
    ASSERT_TRUE(board.IsRunning());
    ASSERT_TRUE(board.BoardModel());
    EXPECT_EQ(board.BoardModel()->layer(), board::LayerUtility::BoardLayer);
    EXPECT_EQ(board.gridBuilder->Cells().size(), 20u);
    ASSERT_EQ(board.Objects().size(), 1u) << "the object off the grid is not made";
    EXPECT_EQ(board.Objects()[0]->cell, BoardGridMath::Pack(1, 1));
    EXPECT_EQ(board.Objects()[0]->gameObject().layer(), board::LayerUtility::BoardLayer);
    ASSERT_EQ(board.Marks().size(), 1u);
    EXPECT_EQ(board.FramedBoardSize(), BoardGridMath::Pack(5, 4));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "9,9"));

    // Cell 3,3 carries no object, so the click puts the marker there.
    board.HandleTileClick(Tile({ 3, 3 }));
    ASSERT_TRUE(board.SelectionMarker());
    // Kept to compare addresses: an equal pointer later shows that the tile was reused and not
    // replaced by a similar one.
    board::BoardCell* kept = Tile({ 0, 0 });

    // The same size but no objects: tiles and marker stay, while the object list is refilled from
    // the new state and ends up empty.
    net.Receive(StateText(5, 4));
    EXPECT_EQ(Tile({ 0, 0 }), kept) << "the same size keeps the tiles";
    ASSERT_TRUE(board.SelectionMarker()) << "and the marker";
    EXPECT_EQ(board.SelectionMarker()->cell, BoardGridMath::Pack(3, 3));
    EXPECT_TRUE(board.Objects().empty()) << "objects follow each state";

    // Six columns by four rows make 24 tiles, and 3,3 still lies inside, in the last row.
    net.Receive(StateText(6, 4));
    player.Step(0.01f);
    EXPECT_EQ(board.gridBuilder->Cells().size(), 24u) << "a new size rebuilds";
    EXPECT_EQ(board.FramedBoardSize(), BoardGridMath::Pack(6, 4));
    ASSERT_TRUE(board.SelectionMarker()) << "its cell is free on the new grid, so the marker comes back";
    EXPECT_EQ(board.SelectionMarker()->cell, BoardGridMath::Pack(3, 3));
}

TEST_F(BoardControllerTest, StoppingLeavesNothingAndLaterStatesChangeNothing)
{
    board.prefabCatalog.defaultPrefab = Prefab("Thing");
    board.selectionMarkerPrefab = MarkerPrefab();
    board.StartWithState(State(4, 4, R"(,"objects":[{"code":5,"x":1,"y":1}])"));
    board.HandleTileClick(Tile({ 2, 2 }));
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    const engine::Ref<engine::GameObject> model(board.BoardModel());
    const engine::Ref<engine::GameObject> object(&board.Objects()[0]->gameObject());
    const engine::Ref<engine::GameObject> marker(&board.SelectionMarker()->gameObject());

    board.SetRunning(false);
    // One frame is stepped before the handles are read, so destruction that waits for the end of
    // the frame counts too.
    player.Step(0.01f);
    EXPECT_FALSE(model);
    EXPECT_FALSE(object);
    EXPECT_FALSE(marker);
    EXPECT_TRUE(board.gridBuilder->Cells().empty());
    EXPECT_EQ(board.FramedBoardSize(), BoardController::NoFramedSize);
    EXPECT_TRUE(board.CurrentState()) << "the last state stays";

    // The state differs from the last one in size and has an object, so a board that still
    // listened would show tiles, objects and 6 columns.
    net.Receive(StateText(6, 6, R"(,"objects":[{"code":5,"x":1,"y":1}])"));
    EXPECT_TRUE(board.gridBuilder->Cells().empty());
    EXPECT_TRUE(board.Objects().empty());
    EXPECT_EQ(board.CurrentState()->Columns, 4);
}

TEST_F(BoardControllerTest, ObjectPrefabsFallBackToTheHolderAndThenTheDefault)
{
    engine::GameObject& kindOne = Prefab("KindOne");
    engine::GameObject& holder = Prefab("Holder");
    engine::GameObject& fallback = Prefab("Default");
    // With no prefab set anywhere the lookup answers null, so callers must be ready for it.
    EXPECT_EQ(board.ObjectPrefab(1), nullptr);
    board.prefabCatalog.defaultPrefab = fallback;
    EXPECT_EQ(board.ObjectPrefab(1), &fallback);
    EXPECT_EQ(board.MarkPrefab(), &fallback);
    // This slot serves code 1 only as far as tested here; code 3 has an empty slot and still gets
    // the default.
    board.prefabCatalog.prefabA = kindOne;
    EXPECT_EQ(board.ObjectPrefab(1), &kindOne);
    EXPECT_EQ(board.ObjectPrefab(3), &fallback);
    // With the catalogue's default cleared, the prefab set on the board itself has to serve both
    // lookups.
    board.prefabCatalog.defaultPrefab = nullptr;
    board.fallbackPrefab = holder;
    EXPECT_EQ(board.ObjectPrefab(3), &holder);
    EXPECT_EQ(board.MarkPrefab(), &holder);
    // Marks look at the extra slot first, so setting it overrides the board's own prefab.
    board.prefabCatalog.extraPrefab = kindOne;
    EXPECT_EQ(board.MarkPrefab(), &kindOne);
}

TEST_F(BoardControllerTest, TileClicksShowTheMarkerOrAnswerAWaitingCommand)
{
    board.prefabCatalog.defaultPrefab = Prefab("Thing");
    board.StartWithState(State(4, 4, R"(,"objects":[{"code":5,"x":1,"y":1}])"));
    // The cell is free, so only the lack of a marker prefab keeps the marker away.
    board.HandleTileClick(Tile({ 2, 2 }));
    EXPECT_FALSE(board.SelectionMarker()) << "no marker prefab";

    board.selectionMarkerPrefab = MarkerPrefab();
    board.HandleTileClick(nullptr);
    board::BoardCell* outside = nullptr;
    for (const auto& [cell, tile] : board.gridBuilder->Cells())
        if (tile && !tile->inBlock)
            outside = tile.get();
    board.HandleTileClick(outside);
    EXPECT_FALSE(board.SelectionMarker()) << "nothing for a missing tile or one outside the block";

    board.HandleTileClick(Tile({ 2, 2 }));
    ASSERT_TRUE(board.SelectionMarker());
    EXPECT_TRUE(net.sent.empty()) << "a marker, nothing sent";
    // An object stands on 1,1. The click takes away the marker from 2,2 and puts no new one down.
    board.HandleTileClick(Tile({ 1, 1 }));
    EXPECT_FALSE(board.SelectionMarker()) << "an occupied cell only removes the marker";

    // Starts at a cell no grid holds, so a command that was never called can be told from one
    // called with 0,0.
    Vector2Int answered { -1, -1 };
    gate.SetPendingCellCommand([&answered](Vector2Int cell) { answered = cell; });
    // The command runs inside the click, with no frame stepped, and takes the click over, so no
    // marker appears on this free cell.
    board.HandleTileClick(Tile({ 3, 2 }));
    EXPECT_EQ(answered, (Vector2Int { 3, 2 })) << "a waiting command takes the cell at once";
    EXPECT_FALSE(board.SelectionMarker());
}

TEST_F(BoardControllerTest, TheFirstPassThatFindsSomethingWins)
{
    board.prefabCatalog.defaultPrefab = Prefab("Thing");
    board.selectionMarkerPrefab = MarkerPrefab();
    board.StartWithState(State(4, 4, R"(,"objects":[{"code":5,"x":1,"y":1}])"));
    engine::Transform& object = board.Objects()[0]->transform();
    engine::Transform& tile = Tile({ 2, 3 })->transform();

    // A nearer tile and a farther board object: the object's pass comes first (it answers only
    // a waiting command, so nothing is sent and no marker shows).
    board.HandleHits({ &tile, &object });
    EXPECT_FALSE(board.SelectionMarker());
    EXPECT_TRUE(net.sent.empty());

    // The same tile alone does show the marker, so it was the object that held it back before.
    board.HandleHits({ &tile });
    ASSERT_TRUE(board.SelectionMarker());
    // Looked up from the marker just made; the ASSERT above keeps a missing marker from being
    // dereferenced.
    engine::Transform* target = &board.SelectionMarker()->GetComponentInChildren<board::BoardActionTarget>()->transform();
    board.HandleHits({ &tile, target });
    EXPECT_FALSE(board.SelectionMarker()) << "the action target wins over the nearer tile";
    ASSERT_EQ(net.sent.size(), 1u);
    // The request carries the marker's cell, 2,3, with both coordinates written as JSON strings.
    EXPECT_NE(net.sent[0].find(R"("x":"2","y":"3")"), std::string::npos) << net.sent[0];

    // The count must stay at the one message sent before.
    board.HandleHits({});
    EXPECT_EQ(net.sent.size(), 1u) << "no hit, nothing";
}

} // namespace
