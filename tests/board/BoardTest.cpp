/*
 * Checks how drawing passes between the world's cameras and the board's own camera. The board is
 * instantiated from its prefab, and its camera has to stay off until the board is shown and go off
 * again when it is hidden. The fixture adds a world camera, two child cameras and a switcher that
 * is already disabled when a test body starts, so the test decides when the hand-over happens.
 */
#include "board/BattleOptions.h"
#include "board/BoardController.h"
#include "board/CameraLayerSwitcher.h"
#include "board/LayerUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace {

using board::LayerUtility;

board::BoardController& MakeBoard()
{
    return *engine::GameObject::Instantiate(board::BoardController::CreatePrefab()).GetComponent<board::BoardController>();
}

TEST(BoardController, ItsCameraDrawsOnlyTheBoardAndRunsOnlyWhileShown)
{
    engine::Player player;
    board::BoardController& board = MakeBoard();
    ASSERT_TRUE(board.BoardCamera);
    EXPECT_EQ(board.BoardCamera->cullingMask(), LayerUtility::BoardLayerMask);
    EXPECT_EQ(board.BoardCamera->clearFlags(), engine::CameraClearFlags::Depth);
    EXPECT_FALSE(board.BoardCamera->enabled()) << "off until the board runs";
    EXPECT_EQ(board.gameObject().layer(), LayerUtility::BoardLayer);

    // A default state, with no units given, still counts as a current state in the checks below.
    board.StartWithState(net::BoardState {});
    board.SetVisible(true);
    EXPECT_TRUE(board.IsRunning());
    EXPECT_TRUE(board.BoardCamera->enabled());
    EXPECT_TRUE(board.CurrentState());

    board.SetVisible(false);
    EXPECT_FALSE(board.IsRunning());
    EXPECT_FALSE(board.gameObject().activeSelf());
    EXPECT_FALSE(board.BoardCamera->enabled());
    EXPECT_FALSE(board.CurrentState()) << "hiding clears the board's state";
}

TEST(BattleOptions, TheFirstFlagIsTheResetSwitch)
{
    EXPECT_FALSE(board::BattleOptions {}.FirstFlag());
    EXPECT_TRUE(board::BattleOptions {true}.FirstFlag());
}

// A world camera with two child cameras, only the second of which draws the overlay layer.
class CameraLayerSwitcherTest : public ::testing::Test {
protected:
    CameraLayerSwitcherTest()
    {
        // A mask of -1 has every bit set, the board layer's included, so the switcher has to clear
        // that bit itself.
        world.SetCullingMask(-1);
        other.SetCullingMask(1);
        // Bit 0 is shared with the other child, so the overlay bit is what tells the two apart.
        overlay.SetCullingMask(LayerUtility::OverlayLayerMask | 1);
        overlay.SetEnabled(false);
        switcher.WorldCameraRoot = world;
        switcher.Board = board;
        switcher.SetEnabled(false);
    }

    // Members are initialised in this order: the cameras and the board exist before the
    // constructor body sets them up.
    engine::Player player;
    engine::Camera& world = engine::GameObject::Create("World").AddComponent<engine::Camera>();
    engine::Camera& other = engine::GameObject::Create("Other", &world.transform()).AddComponent<engine::Camera>();
    engine::Camera& overlay = engine::GameObject::Create("Overlay", &world.transform()).AddComponent<engine::Camera>();
    board::BoardController& board = MakeBoard();
    board::CameraLayerSwitcher& switcher
        = engine::GameObject::Create("Switcher").AddComponent<board::CameraLayerSwitcher>();
};

TEST_F(CameraLayerSwitcherTest, EnablingHandsTheScreenToTheBoardCameraAndDisablingHandsItBack)
{
    switcher.SetEnabled(true);
    EXPECT_EQ(switcher.OverlayCamera(), &overlay) << "the first child camera that draws the overlay layer";
    EXPECT_FALSE(world.enabled());
    EXPECT_EQ(world.cullingMask() & LayerUtility::BoardLayerMask, 0) << "the world camera never draws the board";
    EXPECT_TRUE(overlay.enabled());
    EXPECT_TRUE(board.BoardCamera->enabled());

    // Enabling a second time must not call for a second disable: one is enough to bring the world
    // camera back.
    switcher.SetEnabled(true);
    switcher.SetEnabled(false);
    EXPECT_TRUE(world.enabled());
    EXPECT_TRUE(overlay.enabled()) << "the overlay camera stays on";
    EXPECT_FALSE(board.BoardCamera->enabled());
    // Handing back does not restore the full -1 mask.
    EXPECT_EQ(world.cullingMask() & LayerUtility::BoardLayerMask, 0);
}

} // namespace
