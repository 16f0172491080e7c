/*
 * Feeds the board battle states written as JSON and checks the character models it keeps for their
 * units: spawning, walking, removal, effects and turning. A first state may be handed over
 * directly with StartWithState, while later ones travel through the fake connection and the real
 * gate to the board. Two factories bound in the container build bare models and effects, and the
 * effect factory records its keys so that creations can be counted. Units are matched between
 * states by id, and a unit whose id is absent from the next state is removed.
 */
#include "board/BoardCell.h"
#include "board/BoardController.h"
#include "board/BoardGridBuilder.h"
#include "board/BoardLayout.h"
#include "board/LayerUtility.h"
#include "board/TextConstantsBoard.h"
#include "board/UnitMarkerSprites.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/loop/Player.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "net/BattleRequestGate.h"
#include "net/PlayerSession.h"
#include "tests/net/FakeConnection.h"
#include "tests/net/ShellFakes.h"
#include "world/CharacterView.h"
#include "world/CharacterViewFactory.h"
#include "world/TimedEffect.h"
#include "world/TimedEffectFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using board::BoardController;
using engine::Vector2Int;

// The board over a real gate, with plain character models (a capsule of radius 1 and height 4).
class BoardUnitsTest : public ::testing::Test {
protected:
    BoardUnitsTest()
    {
        // The factory ignores its arguments and builds the same capsule for all types, so a size
        // that differs by unit type in a test must come from the board.
        container.BindFactory<world::CharacterViewFactory>().FromMethod(
            [](engine::Container&, int, int, bool) -> world::CharacterView& {
                engine::GameObject& model = engine::GameObject::Create("Unit");
                auto& capsule = model.AddComponent<engine::CapsuleCollider>();
                capsule.SetRadius(1.0f);
                capsule.SetHeight(4.0f);
                // The skin sits on a child object; the effect test finds it with
                // GetComponentInChildren and expects the particles to use it as their shape.
                engine::GameObject::Create("Skin", &model.transform()).AddComponent<engine::SkinnedMeshRenderer>();
                return model.AddComponent<world::CharacterView>();
            });
        container.BindFactory<world::TimedEffectFactory>().FromMethod(
            [this](engine::Container&, const std::string& key, engine::Vector3, float) -> world::TimedEffect& {
                // Recording the key on creation makes effectKeys a list of effects made, in order.
                // An effect that is kept adds nothing to it.
                effectKeys.push_back(key);
                engine::GameObject& effect = engine::GameObject::Create("Effect");
                effect.AddComponent<engine::ParticleSystem>();
                return effect.AddComponent<world::TimedEffect>();
            });
        board.offsetRowModel = true;
        board.boardModelPrefabB = board::BoardLayout::CreatePrefab(12, 12, 2.0f).gameObject();
        // The gate and both factories are set before a test sends a state, because the first state
        // already creates models and effects through them.
        board.SetGate(&gate);
        board.SetFactories(
            &container.Resolve<world::CharacterViewFactory>(), &container.Resolve<world::TimedEffectFactory>());
    }

    // Takes unit entries already joined by commas; an empty string gives an empty list. The grid
    // is fixed at 6 by 6, so valid columns and rows run from 0 to 5.
    static std::string StateText(const std::string& units)
    {
        return R"({"type":"battleState","status":"ok","battle":"b1","columns":6,"rows":6,"units":[)" + units + "]}";
    }
    // The extra text is pasted in before the closing brace, so it has to start with its own comma,
    // as in ,"flags":32. Health is fixed at 5 of 10, which gives a half-full bar.
    static std::string Unit(const std::string& id, int x, int y, int side, int type = 1, const std::string& more = {})
    {
        return R"({"id":")" + id + R"(","x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y)
            + R"(,"side":)" + std::to_string(side) + R"(,"unitType":)" + std::to_string(type)
            + R"(,"hp":5,"hpMax":10)" + more + "}";
    }
    // The view is dereferenced unchecked, so the id must belong to a unit on the board.
    float Yaw(const std::string& id) const { return board.UnitView(id)->transform().eulerAngles().y; }
    engine::Vector3 CellPosition(Vector2Int cell) const
    {
        engine::Vector3 position;
        // A failed lookup marks the test as failed but does not stop it; the caller then goes on
        // with whatever the position holds.
        EXPECT_TRUE(board.gridBuilder->TryGetCellPosition(board::BoardGridMath::Pack(cell), position));
        return position;
    }

    engine::Player player;
    engine::LogCapture log;
    engine::Container container;
    nettest::FakeConnection net;
    net::CommandMenuEvents menu;
    nettest::FakeScreens screens;
    // The gate is built from the connection, the menu events and the screens, so these three have
    // to be declared above it.
    net::BattleRequestGate gate { *net.connection, menu, screens };
    std::vector<std::string> effectKeys;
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
    // The two capsules show that the size is multiplied, not added to: radius 1 x 1.85 = 1.85 and
    // 0.5 x 1.85 = 0.925, height 4 x 1.25 = 5 and 2 x 1.25 = 2.5.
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
    // The command is read before a frame is stepped, while the walk has just been ordered and
    // cannot have ended yet.
    EXPECT_EQ(a->Command(), world::CharacterCommand::Walk) << "a walks to its new cell";
    EXPECT_EQ(b->Command(), world::CharacterCommand::Idle);
    EXPECT_FALSE(board.UnitView("c"));
    player.StepFrames(3, 0.5f);
    // The board gave up c's entry as soon as the state came, but the model may stay for its
    // defeat. A Ref turns false when its object is destroyed, so this check, 1.5 seconds later, is
    // about the model itself.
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
    // Opponents are units whose sides differ: a and ally both keep the default side, while b is on
    // side 1.
    EXPECT_TRUE(BoardController::AreOpponents(a, b));
    EXPECT_FALSE(BoardController::AreOpponents(a, ally));
    EXPECT_FALSE(BoardController::AreOpponents(a, a));
    ally.Related2 = "me";
    EXPECT_TRUE(BoardController::IsOwnedBy(ally, "me"));
    // An empty player id owns nothing; otherwise a unit with a blank related id would belong to a
    // player who is not known.
    EXPECT_FALSE(BoardController::IsOwnedBy(ally, ""));
    EXPECT_FALSE(BoardController::IsOwnedBy(a, "me"));

    board.StartWithState(*net::BoardState::Read(
        StateText(Unit("a", 0, 0, 0) + "," + Unit("near", 1, 0, 1) + "," + Unit("far", 5, 5, 1))));
    engine::Vector3 position;
    ASSERT_TRUE(board.TryGetNearestOpponentPosition(*board.UnitView("a"), position));
    EXPECT_EQ(position, board.UnitView("near")->transform().position());

    // The choice made by OnUnitAction is read from its log text. An empty id or an unknown actor
    // ends in a message of its own, and an unknown target falls back to the nearest opponent.
    board.OnUnitAction("", "b");
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "an id is empty"));
    board.OnUnitAction("ghost", "a");
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "no such actor"));
    board.OnUnitAction("a", "gone\nline");
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "the nearest opponent"));
    EXPECT_FALSE(log.Contains(engine::LogType::Info, "gone\nline")) << "ids are logged on one line";
    // The unit far is not the nearest opponent, so this shows that a known target wins over the
    // fallback.
    board.OnUnitAction("a", "far");
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "the target"));
}

// Each unit keeps its two effects while the states want them: the same effect stays, none is made
// again, and an unwanted one goes.
TEST_F(BoardUnitsTest, EffectsFollowTheStatesWithoutChurn)
{
    // State 1 asks for the first effect on a, flag 32 asks for the second on b, and c has neither.
    // The bool of UnitEffect picks between them: false for the first, true for the second.
    const std::string first = StateText(Unit("a", 0, 0, 0, 1, R"(,"state":1)") + ","
        + Unit("b", 2, 0, 1, 1, R"(,"flags":32)") + "," + Unit("c", 4, 0, 1));
    board.StartWithState(*net::BoardState::Read(first));
    const engine::Ref<world::TimedEffect> aFirst(board.UnitEffect("a", false));
    const engine::Ref<world::TimedEffect> bSecond(board.UnitEffect("b", true));
    ASSERT_TRUE(aFirst && bSecond);
    EXPECT_FALSE(board.UnitEffect("a", true));
    EXPECT_FALSE(board.UnitEffect("b", false));
    EXPECT_FALSE(board.UnitEffect("c", false) || board.UnitEffect("c", true));
    EXPECT_EQ(effectKeys, (std::vector<std::string> { std::string(TextConstants::UnitEffectKeyA),
                              std::string(TextConstants::UnitEffectKeyB) }));
    // On the unit, on the board layer, its particles rising from the model's skin.
    EXPECT_EQ(aFirst->transform().parent(), &board.UnitView("a")->transform());
    EXPECT_EQ(aFirst->transform().localPosition(), engine::Vector3::zero());
    EXPECT_EQ(aFirst->gameObject().layer(), board::LayerUtility::BoardLayer);
    const auto& shape = aFirst->GetComponent<engine::ParticleSystem>()->shape();
    EXPECT_EQ(shape.shapeType, engine::ParticleSystemShapeType::SkinnedMeshRenderer);
    EXPECT_EQ(shape.skinnedMeshRenderer.get(), board.UnitView("a")->GetComponentInChildren<engine::SkinnedMeshRenderer>());

    net.Receive(first);
    EXPECT_EQ(board.UnitEffect("a", false), aFirst.get()) << "the same state keeps the effects";
    EXPECT_EQ(board.UnitEffect("b", true), bSecond.get());
    EXPECT_EQ(effectKeys.size(), 2u) << "and makes none";

    // a's first effect is still wanted through its flag; b's goes; c gets both.
    net.Receive(StateText(Unit("a", 0, 0, 0, 1, R"(,"flags":8)") + "," + Unit("b", 2, 0, 1) + ","
        + Unit("c", 4, 0, 1, 1, R"(,"flags":40)")));
    // Flag 8 asks for the first effect just as state 1 did, so a keeps the same object although
    // the reason has changed. For c, 40 = 32 + 8 asks for both.
    EXPECT_EQ(board.UnitEffect("a", false), aFirst.get());
    EXPECT_FALSE(board.UnitEffect("b", true));
    EXPECT_TRUE(board.UnitEffect("c", false) && board.UnitEffect("c", true));
    // Two effects from the first state plus c's two make four; a's kept effect is not made again.
    EXPECT_EQ(effectKeys.size(), 4u);
    // UnitEffect stops returning b's effect at once, but the object is checked after a frame, when
    // its destruction has been carried out.
    player.Step(0.01f);
    EXPECT_FALSE(bSecond) << "the unwanted effect is destroyed";
}

// A unit selected by a click turns the local player's own unit nearest to it, when that unit
// stands; the avatar loses a tie to the player's other units. The local player is the signed-in
// player of the session.
TEST_F(BoardUnitsTest, ASelectionTurnsTheLocalPlayersNearestStandingUnit)
{
    net::PlayerSession session { "me" };
    board.SetSession(&session);
    // The board is set running without a state here; its first one arrives through the gate, and
    // the player's unit id is filled in with it.
    board.SetRunning(true);
    // Two of the player's units in row 0 (the pet is the player's by its related id), and foes in
    // row 0 and far off.
    net.Receive(StateText(Unit("me", 0, 0, 0) + "," + Unit("pet", 4, 0, 0, 1, R"(,"ref1":"me")") + ","
        + Unit("tie", 2, 0, 1) + "," + Unit("nearPet", 5, 0, 1) + "," + Unit("nearMe", 0, 3, 1)));
    ASSERT_EQ(board.localPlayer.UnitId, "me") << "taken from the session with the state";

    struct Case {
        const char* selected;
        const char* turned;
        bool petWalks;
    };
    // nearPet, in column 5, is one cell from pet in column 4 and five from me in column 0. nearMe
    // is three rows from me and farther from pet. tie, in column 2, is two columns from both, so
    // pet turns. Selecting me turns neither unit. In the last case pet is nearest but walking, and
    // the turn is not passed on to me.
    const Case cases[] = {
        { "nearPet", "pet", false },
        { "nearMe", "me", false },
        { "tie", "pet", false },
        { "me", nullptr, false },
        { "nearPet", nullptr, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        for (const char* id : { "me", "pet" }) {
            // A turn is measured as a change from 45 degrees, so both units go back to that yaw
            // and to Idle before each case. Otherwise a turn left from the case before would count
            // again.
            board.UnitView(id)->transform().SetEulerAngles({ 0.0f, 45.0f, 0.0f });
            board.UnitView(id)->SetCommandKind(world::CharacterCommand::Idle);
        }
        if (c.petWalks)
            board.UnitView("pet")->SetCommandKind(world::CharacterCommand::Walk);
        net::BoardUnitEntry entry = *board.UnitEntry(*board.UnitView(c.selected));
        // The gate gets the address of a local copy, which lives until the end of this loop pass.
        gate.SelectUnit(&entry);
        for (const char* id : { "me", "pet" }) {
            const bool turned = c.turned && std::string(id) == c.turned;
            // No frame is stepped after the selection, so the turn has to be complete when
            // SelectUnit returns.
            EXPECT_EQ(std::abs(Yaw(id) - 45.0f) > 1.0f, turned) << id << " " << Yaw(id);
        }
    }
}

} // namespace
