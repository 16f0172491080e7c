#include "board/BoardCell.h"
#include "board/BoardController.h"
#include "board/BoardGridBuilder.h"
#include "board/BoardLayout.h"
#include "board/LayerUtility.h"
#include "board/UnitMarkerSprites.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/loop/Player.h"
#include "engine/physics/CapsuleCollider.h"
#include "net/BattleRequestGate.h"
#include "tests/net/FakeConnection.h"
#include "tests/net/ShellFakes.h"
#include "world/CharacterView.h"
#include "world/CharacterViewFactory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using board::BoardController;
using engine::Vector2Int;

// The board over a real gate, with plain character models (a capsule of radius 1 and height 4).
class BoardUnitsTest : public ::testing::Test {
protected:
    BoardUnitsTest()
    {
        container.BindFactory<world::CharacterViewFactory>().FromMethod(
            [](engine::Container&, int, int, bool) -> world::CharacterView& {
                engine::GameObject& model = engine::GameObject::Create("Unit");
                auto& capsule = model.AddComponent<engine::CapsuleCollider>();
                capsule.SetRadius(1.0f);
                capsule.SetHeight(4.0f);
                return model.AddComponent<world::CharacterView>();
            });
        board.offsetRowModel = true;
        board.boardModelPrefabB = board::BoardLayout::CreatePrefab(12, 12, 2.0f).gameObject();
        board.SetGate(&gate);
        board.SetFactories(&container.Resolve<world::CharacterViewFactory>(), nullptr);
    }

    static std::string StateText(const std::string& units)
    {
        return R"({"type":"battleState","status":"ok","battle":"b1","columns":6,"rows":6,"units":[)" + units + "]}";
    }
    static std::string Unit(const std::string& id, int x, int y, int side, int type = 1)
    {
        return R"({"id":")" + id + R"(","x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y)
            + R"(,"side":)" + std::to_string(side) + R"(,"unitType":)" + std::to_string(type)
            + R"(,"hp":5,"hpMax":10})";
    }
    engine::Vector3 CellPosition(Vector2Int cell) const
    {
        engine::Vector3 position;
        EXPECT_TRUE(board.gridBuilder->TryGetCellPosition(board::BoardGridMath::Pack(cell), position));
        return position;
    }

    engine::Player player;
    engine::LogCapture log;
    engine::Container container;
    nettest::FakeConnection net;
    net::CommandMenuEvents menu;
    nettest::FakeScreens screens;
    net::BattleRequestGate gate { *net.connection, menu, screens };
    BoardController& board
        = *engine::GameObject::Instantiate(BoardController::CreatePrefab()).GetComponent<BoardController>();
};

TEST_F(BoardUnitsTest, UnitsAreSpawnedMovedAndRemovedOverStates)
{
    board.StartWithState(*net::BoardState::Read(
        StateText(Unit("a", 0, 0, 0) + "," + Unit("b", 3, 3, 1, 6) + "," + Unit("c", 4, 4, 1) + "," + Unit("off", 9, 9, 1))));
    ASSERT_EQ(board.UnitCount(), 3u) << "the unit off the grid is skipped";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "off"));
    world::CharacterView* a = board.UnitView("a");
    world::CharacterView* b = board.UnitView("b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->transform().position().x, CellPosition({ 0, 0 }).x);
    EXPECT_EQ(a->gameObject().layer(), board::LayerUtility::BoardLayer);
    EXPECT_FLOAT_EQ(a->GetComponent<engine::CapsuleCollider>()->radius(), 1.85f);
    EXPECT_FLOAT_EQ(a->GetComponent<engine::CapsuleCollider>()->height(), 5.0f);
    EXPECT_FLOAT_EQ(b->GetComponent<engine::CapsuleCollider>()->radius(), 0.925f) << "type 6 is halved first";
    EXPECT_FLOAT_EQ(b->GetComponent<engine::CapsuleCollider>()->height(), 2.5f);
    auto* marker = a->GetComponent<board::UnitMarkerSprites>();
    ASSERT_TRUE(marker);
    EXPECT_FLOAT_EQ(marker->Fill()->localScale().x, 0.5f * marker->barWidth);
    EXPECT_TRUE(board.IsCellOccupied({ 3, 3 }));

    // a moves, b stays, c leaves with its defeat.
    const engine::Ref<world::CharacterView> c(board.UnitView("c"));
    net.Receive(StateText(Unit("a", 1, 0, 0) + "," + Unit("b", 3, 3, 1, 6)));
    EXPECT_EQ(board.UnitCount(), 2u);
    EXPECT_EQ(board.UnitCell("a"), (Vector2Int { 1, 0 }));
    EXPECT_EQ(a->Command(), world::CharacterCommand::Walk) << "a walks to its new cell";
    EXPECT_EQ(b->Command(), world::CharacterCommand::Idle);
    EXPECT_FALSE(board.UnitView("c"));
    player.StepFrames(3, 0.5f);
    EXPECT_FALSE(c) << "the defeated view goes";

    board.SetRunning(false);
    player.Step(0.01f);
    EXPECT_EQ(board.UnitCount(), 0u);
}

TEST_F(BoardUnitsTest, OpponentsOwnershipAndActions)
{
    net::BoardUnitEntry a, b, ally;
    a.Id = "a";
    b.Id = "b";
    b.Side = 1;
    ally.Id = "x";
    EXPECT_TRUE(BoardController::AreOpponents(a, b));
    EXPECT_FALSE(BoardController::AreOpponents(a, ally));
    EXPECT_FALSE(BoardController::AreOpponents(a, a));
    ally.Related2 = "me";
    EXPECT_TRUE(BoardController::IsOwnedBy(ally, "me"));
    EXPECT_FALSE(BoardController::IsOwnedBy(ally, ""));
    EXPECT_FALSE(BoardController::IsOwnedBy(a, "me"));

    board.StartWithState(*net::BoardState::Read(
        StateText(Unit("a", 0, 0, 0) + "," + Unit("near", 1, 0, 1) + "," + Unit("far", 5, 5, 1))));
    engine::Vector3 position;
    ASSERT_TRUE(board.TryGetNearestOpponentPosition(*board.UnitView("a"), position));
    EXPECT_EQ(position, board.UnitView("near")->transform().position());

    board.OnUnitAction("", "b");
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "an id is empty"));
    board.OnUnitAction("ghost", "a");
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "no such actor"));
    board.OnUnitAction("a", "gone\nline");
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "the nearest opponent"));
    EXPECT_FALSE(log.Contains(engine::LogType::Info, "gone\nline")) << "ids are logged on one line";
    board.OnUnitAction("a", "far");
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "the target"));
}

} // namespace
