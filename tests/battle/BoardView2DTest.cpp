/*
 * Feeds battle states as JSON into a fake connection and checks the cells, tokens and action
 * button that the flat board makes of them. A state passes from the connection through the real
 * gate to the view, and clicks travel back from a cell or token through the gate, as a sent
 * message or a selection event. The first two tests call the cell builder directly instead. One
 * view and one gate serve a whole test, so a later state acts on what the earlier ones left.
 */
#include "battle/BoardView2D.h"
#include "battle/CellView.h"
#include "battle/ObjectTokenView.h"
#include "battle/UnitTokenView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "net/BattleRequestGate.h"
#include "tests/net/FakeConnection.h"
#include "tests/net/ShellFakes.h"
#include "ui/prefabs/PrefabParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using battle::BoardView2D;
using engine::Vector2;

// The flat board of the scene's prefab over a real gate and a fake connection; `units` records
// every unit the gate selects.
class BoardView2DTest : public ::testing::Test {
protected:
    BoardView2DTest()
    {
        view = engine::GameObject::Instantiate(BoardView2D::CreatePrefab()).GetComponent<BoardView2D>();
        view->Construct(&gate, nullptr);
        view->SetVisible(true);
        subscriptions += gate.UnitSelected.Add([this](const net::BoardUnit& unit) { units.push_back(unit.Id); });
    }

    // A battle state of `columns` x `rows` with the given unit and object members.
    void Receive(int columns, int rows, const std::string& more = {})
    {
        // `more` is pasted in right after the rows, so it must be empty or begin with a comma, or
        // the message is no longer valid JSON.
        net.Receive(R"({"type":"battleState","status":"ok","battle":"b1","columns":)" + std::to_string(columns)
            + R"(,"rows":)" + std::to_string(rows) + more + "}");
    }

    Vector2 CellAt(int x, int y) const { return view->FindCell({x, y})->GetPosition(); }

    engine::Player player;
    nettest::FakeConnection net;
    net::CommandMenuEvents menu;
    nettest::FakeScreens screens;
    // Members are built in the order they are declared, so net, menu and screens must stay above
    // the gate, which is initialised from them.
    net::BattleRequestGate gate {*net.connection, menu, screens};
    BoardView2D* view = nullptr;
    std::vector<std::string> units;
    engine::Subscriptions subscriptions;
};

// With cells of 100 x 90 a column step is the full width and a row step two thirds of the height,
// 90 * 2 / 3 = 60, counted downwards as negative y. Odd rows start 100 / 2 = 50 to the right, so
// cell (2, 1) lands at (250, -60).
TEST_F(BoardView2DTest, OddRowsShiftByHalfACellAndRowsOverlapByAThird)
{
    // A template of 100 x 90 cells.
    engine::GameObject& cell = ui::PrefabParts::BareRoot("BigCell");
    ui::PrefabParts::Place(cell, {0.0f, 1.0f}, {100.0f, 90.0f});
    cell.AddComponent<engine::Button>();
    view->CellPrefab = cell.AddComponent<battle::CellView>();

    view->BuildCells(3, 2);

    const struct {
        int x, y;
        Vector2 position;
    } expected[] = {
        {0, 0, {0.0f, 0.0f}}, {1, 0, {100.0f, 0.0f}}, {2, 0, {200.0f, 0.0f}},
        {0, 1, {50.0f, -60.0f}}, {1, 1, {150.0f, -60.0f}}, {2, 1, {250.0f, -60.0f}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(std::to_string(e.x) + "," + std::to_string(e.y));
        ASSERT_NE(view->FindCell({e.x, e.y}), nullptr);
        EXPECT_EQ(CellAt(e.x, e.y), e.position);
    }
    EXPECT_EQ(view->FindCell({3, 0}), nullptr);
    // The width is three cells plus the shift of the odd row, 3 * 100 + 50 = 350; the height is
    // one row step plus a full cell, 60 + 90 = 150.
    EXPECT_EQ(view->Content->sizeDelta(), Vector2(350.0f, 150.0f));
    EXPECT_EQ(view->Content->childCount(), 6u);
}

TEST_F(BoardView2DTest, AnEmptyBoardHasNoCellsAndNoSize)
{
    engine::LogCapture log;
    // The last one is beyond what the view builds: refused with a log line.
    for (const auto& [columns, rows] : {std::pair {0, 3}, std::pair {4, 0}, std::pair {-1, -1}, std::pair {1000, 1000}}) {
        SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
        // Cells are built first so that the next call has something to clear: an empty or refused
        // size must remove the old cells and bring the content back to zero, not leave the board
        // as it was.
        view->BuildCells(2, 2);
        view->BuildCells(columns, rows);
        EXPECT_EQ(view->FindCell({0, 0}), nullptr);
        EXPECT_EQ(view->Content->sizeDelta(), Vector2(0.0f, 0.0f));
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "1000 x 1000"));
}

TEST_F(BoardView2DTest, TheActionButtonShowsOnAnEmptyCellAndSendsItOnce)
{
    Receive(3, 2, R"(,"units":[{"id":"u1","x":0,"y":0}],"objects":[{"code":1,"x":1,"y":0}])");
    ASSERT_EQ(view->UnitCount(), 1u);
    ASSERT_EQ(view->ObjectCount(), 1u);

    view->OnCellClicked({0, 0});
    EXPECT_EQ(view->ActionButton(), nullptr) << "a unit stands there";
    view->OnCellClicked({1, 0});
    EXPECT_EQ(view->ActionButton(), nullptr) << "a board object stands there";
    view->OnCellClicked({5, 5});
    EXPECT_EQ(view->ActionButton(), nullptr) << "no such cell";

    view->FindCell({2, 0})->GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_NE(view->ActionButton(), nullptr) << "a click on the cell's own button";
    EXPECT_EQ(view->ActionButton()->GetComponent<engine::RectTransform>()->anchoredPosition(), CellAt(2, 0));
    // Kept for its address alone: the next click must yield a different button object, not the
    // same one at a new place.
    engine::Button* first = view->ActionButton();
    view->OnCellClicked({1, 1});
    player.Step(0.1f);
    ASSERT_NE(view->ActionButton(), nullptr);
    EXPECT_NE(view->ActionButton(), first) << "a second click moves it";
    EXPECT_EQ(view->ActionButton()->GetComponent<engine::RectTransform>()->anchoredPosition(), CellAt(1, 1));

    view->ActionButton()->onClick.Invoke();
    EXPECT_EQ(view->ActionButton(), nullptr);
    ASSERT_EQ(net.sent.size(), 1u);
    EXPECT_NE(net.sent[0].find(R"("x":"1","y":"1")"), std::string::npos) << net.sent[0];
    EXPECT_TRUE(gate.IsBusy());
}

TEST_F(BoardView2DTest, TheSelectedUnitIsSelectedAgainWhileItStaysOnTheBoard)
{
    const std::string both = R"(,"units":[{"id":"u1","x":0,"y":0},{"id":"u2","x":1,"y":0,"side":1}])";
    Receive(2, 1, both);
    ASSERT_EQ(view->UnitCount(), 2u);
    EXPECT_TRUE(units.empty());

    // A click on the second token.
    engine::Transform& content = view->Content->transform();
    battle::UnitTokenView* second = nullptr;
    // Tokens share the content object with the cells, so children without a token component are
    // passed over.
    for (std::size_t i = 0; i < content.childCount(); ++i) {
        auto* token = content.GetChild(i).gameObject().GetComponent<battle::UnitTokenView>();
        if (token && token->gameObject().name().find("UnitB") != std::string::npos)
            second = token;
    }
    ASSERT_NE(second, nullptr) << "side 1 takes the second template";
    second->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(units, (std::vector<std::string> {"u2"}));
    EXPECT_EQ(view->SelectedUnitId(), "u2");

    // The same state again makes the view repeat the selection through the gate, so u2 is recorded
    // twice.
    Receive(2, 1, both);
    EXPECT_EQ(units, (std::vector<std::string> {"u2", "u2"}));

    // With u2 gone no third selection is raised, yet the view keeps the id, so SelectedUnitId may
    // name a unit that is not on the board.
    Receive(2, 1, R"(,"units":[{"id":"u1","x":0,"y":0}])");
    EXPECT_EQ(units.size(), 2u) << "gone: the gate is not called";
    EXPECT_EQ(view->SelectedUnitId(), "u2");
}

TEST_F(BoardView2DTest, AMissingObjectListKeepsTheObjectsAMissingUnitListRemovesTheUnits)
{
    Receive(2, 2, R"(,"units":[{"id":"u1","x":0,"y":0,"state":1},{"id":"u2","x":1,"y":1,"state":2}],)"
                  R"("objects":[{"x":1,"y":0}])");
    ASSERT_EQ(view->UnitCount(), 2u);
    std::vector<bool> markers;
    for (std::size_t i = 0; i < view->Content->childCount(); ++i) {
        if (auto* token = view->Content->GetChild(i).gameObject().GetComponent<battle::UnitTokenView>())
            markers.push_back(token->Marker->activeSelf());
    }
    EXPECT_EQ(markers, (std::vector<bool> {true, false})) << "status 1 shows the marker";

    // Neither list is present here. A missing unit list counts as no units, while a missing object
    // list means no change; it takes a list that is present, such as the empty one below, to clear
    // the objects.
    Receive(2, 2);
    EXPECT_EQ(view->UnitCount(), 0u);
    EXPECT_EQ(view->ObjectCount(), 1u);
    Receive(2, 2, R"(,"objects":[])");
    EXPECT_EQ(view->ObjectCount(), 0u);
}

TEST_F(BoardView2DTest, AUnitOrObjectOffTheBoardIsLoggedAndNotPlaced)
{
    engine::LogCapture log;
    Receive(2, 1, R"(,"units":[{"id":"u1","x":0,"y":0},{"id":"far","x":7,"y":3}],"objects":[{"x":-1,"y":0}])");

    EXPECT_EQ(view->UnitCount(), 1u);
    EXPECT_EQ(view->ObjectCount(), 0u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "(7, 3)"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "(-1, 0)"));
}

TEST_F(BoardView2DTest, AnUnreadableStateIsLoggedAndChangesNothing)
{
    Receive(2, 1);
    // Starts after the good state, so the count below covers the bad message alone, whose
    // `columns` is text instead of a number.
    engine::LogCapture log;
    net.Receive(R"({"type":"battleState","status":"ok","battle":"b1","columns":"wide"})");
    EXPECT_NE(view->FindCell({1, 0}), nullptr);
    EXPECT_GE(log.Count(engine::LogType::Error), 1u);
}

} // namespace
