/*
 * Drives the board camera through scroll and touch input, direct calls and stored preferences, and
 * checks the pose and zoom limits that result. The fixture builds a camera and its controller
 * under a running player, with manual input fed in by a driver, so a test either calls the
 * controller directly or queues input and steps one frame. Distance, focus, pan offset and yaw are
 * read back after each action. Two plain tests follow with objects of their own: one for
 * post-processing set up on a camera, one for the switch between the world camera and the board
 * camera.
 */
#include "board/BoardCameraController.h"
#include "board/BoardCameraSetup.h"
#include "board/BoardController.h"
#include "board/CameraLayerSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/ManualInput.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/loop/Player.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "ui/TextConstantsSettings.h"
#include "ui/model/ViewPreferences.h"
#include "world/LightingController.h"

#include "tests/support/ScopedPersistentData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Bounds;
using engine::Vector3;

// Length in seconds of one stepped frame. Scroll and touch tests queue input and then step exactly
// once, so each check sees the effect of a single update.
constexpr float kFrame = 1.0f / 30.0f;

// Holds what the controller tests share. A new fixture is built for each test, so zoom, pan and
// preferences set by one test do not reach the next through these members.
class BoardCameraTest : public testing::Test {
protected:
    // The camera goes on first, so it is already on the object when the controller is added beside
    // it.
    BoardCameraTest()
    {
        engine::GameObject& object = engine::GameObject::Create("BoardCamera");
        object.AddComponent<engine::Camera>();
        controller = &object.AddComponent<board::BoardCameraController>();
    }

    // Members are built in this order and destroyed in reverse. The driver takes the player and
    // the input, so both must stand above it, and the persistent data outlives the player and
    // everything the player runs.
    support::ScopedPersistentData data;
    engine::Player player;
    engine::ManualInput input;
    engine::InputDriver driver { player, input };
    // Points at the component on the object made in the constructor; the tests use it but must not
    // delete it.
    board::BoardCameraController* controller = nullptr;
};

TEST_F(BoardCameraTest, TheLimitsComeFromTheDefaultViewAndTheComponentStartsIdle)
{
    // The default view looks down at 64 degrees from a height of 16.32 onto the plane y = 0.5.
    const float expected = (16.32f - 0.5f) / std::sin(64.0f * 3.14159265f / 180.0f);
    // The height of 15.82 over sin 64, about 0.8988, gives roughly 17.60: the limit is measured
    // along the line of sight, not straight down.
    EXPECT_NEAR(controller->MaxDistance(), expected, 1e-3f);
    EXPECT_NEAR(controller->Distance(), expected, 1e-3f);
    EXPECT_FLOAT_EQ(controller->Pitch(), 64.0f);
    EXPECT_FALSE(controller->enabled());

    // A default view closer than the nearest distance to its target still keeps 3.01.
    controller->SetView({ 0.0f, 1.0f, 0.0f }, { 80.0f, 0.0f, 0.0f }, std::nullopt);
    // The line of sight is only (1 - 0.5) / sin 80, about 0.51, so the lower bound of 3.01 takes
    // over.
    EXPECT_FLOAT_EQ(controller->MaxDistance(), 3.01f);
}

TEST_F(BoardCameraTest, EmptyBoundsAreFramedAsABoxOfTenButDoNotUpdateTheBoard)
{
    controller->FitToBoard(Bounds({ 4.0f, 1.0f, 2.0f }, Vector3::zero()));
    // A zero size is replaced by a box with edges of 10. Its bottom lies at 1 - 5 = -4 and the
    // focus sits 0.5 above that, at -3.5.
    EXPECT_EQ(controller->Focus(), (Vector3 { 4.0f, 1.0f - 5.0f + 0.5f, 2.0f }));
    const float framed = controller->MaxDistance();
    // The new centre is 36 units away along x, so an update that took these bounds would show in
    // the focus.
    controller->UpdateBoardBounds(Bounds({ 40.0f, 0.0f, 0.0f }, Vector3::zero()));
    EXPECT_EQ(controller->Focus(), (Vector3 { 4.0f, -3.5f, 2.0f })) << "empty bounds change nothing";
    EXPECT_FLOAT_EQ(controller->MaxDistance(), framed);
    const Vector3 position = controller->transform().position();
    // The camera stands exactly Distance away from the focus while nothing is panned.
    EXPECT_NEAR((position - controller->Focus()).magnitude(), controller->Distance(), 1e-3f);
    EXPECT_EQ(controller->Yaw(), 0.0f);
}

// The default view stands about 17.6 from the board: a board that fits in that view keeps it; a
// larger one (or a wider one on a narrow screen) is framed farther out, so that it shows whole.
TEST_F(BoardCameraTest, TheFarthestViewShowsTheWholeBoard)
{
    struct Case {
        const char* name;
        Vector3 size;
        float aspect;
        bool defaultView;
    };
    const Case cases[] = {
        { "a small board keeps the default view", { 6.6f, 1.0f, 4.0f }, 16.0f / 9.0f, true },
        { "a 14-unit board too", { 14.0f, 1.0f, 14.0f }, 16.0f / 9.0f, true },
        { "the 8 x 8 board of scaled cells", { 27.6f, 1.0f, 24.2f }, 16.0f / 9.0f, false },
        { "a 40-unit board", { 40.0f, 1.0f, 40.0f }, 16.0f / 9.0f, false },
        { "a 20-unit board on a tall screen", { 20.0f, 1.0f, 20.0f }, 9.0f / 16.0f, false },
    };
    // Read before the first fit, because a fit to a larger board moves the limit and the baseline
    // would be lost.
    const float defaultDistance = controller->MaxDistance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The aspect is set before the fit because framing depends on it: a narrow screen shows
        // less width, so the 20-unit board needs more distance at 9:16.
        controller->Camera()->SetAspect(c.aspect);
        const Bounds bounds({ 3.0f, 0.5f, -2.0f }, c.size);
        controller->FitToBoard(bounds);
        // Half a unit of slack on both sides keeps rounding from deciding which outcome a board
        // counts as.
        if (c.defaultView)
            EXPECT_NEAR(controller->MaxDistance(), defaultDistance, 0.5f);
        else
            EXPECT_GT(controller->MaxDistance(), defaultDistance + 0.5f);
        EXPECT_FLOAT_EQ(controller->Distance(), controller->MaxDistance());
        // The three low bits of the index pick the sign on each axis: corner 5, binary 101, takes
        // +x, -y and +z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point = bounds.center
                + Vector3 { (corner & 1) ? bounds.extents.x : -bounds.extents.x,
                      (corner & 2) ? bounds.extents.y : -bounds.extents.y,
                      (corner & 4) ? bounds.extents.z : -bounds.extents.z };
            const Vector3 seen = controller->Camera()->WorldToViewportPoint(point);
            // A positive z means the corner is in front of the camera. Without this check a corner
            // behind it could still project into the 0 to 1 range tested next.
            EXPECT_GT(seen.z, 0.0f) << corner;
            EXPECT_GE(seen.x, -1e-3f) << corner;
            EXPECT_LE(seen.x, 1.0f + 1e-3f) << corner;
            EXPECT_GE(seen.y, -1e-3f) << corner;
            EXPECT_LE(seen.y, 1.0f + 1e-3f) << corner;
        }
    }
}

TEST_F(BoardCameraTest, APanAtTheFarthestDistanceIsUndoneInTheSameFrame)
{
    controller->FitToBoard(Bounds(Vector3::zero(), { 10.0f, 1.0f, 10.0f }));
    controller->SetActive(true);
    // No frame is stepped after this call, so the offset has to be taken back inside Pan itself.
    controller->Pan(5.0f, 5.0f);
    EXPECT_EQ(controller->PanOffset(), Vector3::zero()) << "zoomed fully out, the view cannot pan";
    // The third argument puts the camera at a close distance while the farthest one still follows
    // from the default view, which leaves room to pan.
    controller->SetView({ 0.3f, 16.32f, -9.5f }, { 64.0f, 0.0f, 0.0f }, 3.0f);
    controller->Pan(0.1f, 0.0f);
    EXPECT_NE(controller->PanOffset(), Vector3::zero()) << "zoomed fully in, it can";
    // Half of the 10-unit board is 5, and the pan may go 2 beyond that edge.
    EXPECT_LE(std::abs(controller->PanOffset().x), 5.0f + 2.0f);
}

TEST_F(BoardCameraTest, ScrollAndPinchAreClampedInTheFrameAndTheFirstPinchFrameChangesNothing)
{
    controller->FitToBoard(Bounds(Vector3::zero(), { 10.0f, 1.0f, 10.0f }));
    controller->SetActive(true);
    // Far more scroll than the whole zoom range, so the distance must land exactly on the limit
    // within one step.
    input.Scroll({ 0.0f, 1000.0f });
    player.Step(kFrame);
    EXPECT_FLOAT_EQ(controller->Distance(), controller->minDistance);
    input.Scroll({ 0.0f, -1000.0f });
    player.Step(kFrame);
    EXPECT_FLOAT_EQ(controller->Distance(), controller->MaxDistance());

    // The fingers start 10 units apart. A pinch compares the spacing with that of the frame
    // before, and the first frame has none to compare with.
    input.BeginTouch(0, { 100.0f, 100.0f });
    input.BeginTouch(1, { 110.0f, 100.0f });
    player.Step(kFrame);
    EXPECT_FLOAT_EQ(controller->Distance(), controller->MaxDistance()) << "no previous pair";
    // The spacing grows from 10 to 600. The camera is at its farthest here, so any move closer
    // shows as a smaller distance.
    input.MoveTouch(0, { 0.0f, 100.0f });
    input.MoveTouch(1, { 600.0f, 100.0f });
    player.Step(kFrame);
    EXPECT_LT(controller->Distance(), controller->MaxDistance()) << "spreading the fingers moves closer";
    EXPECT_GE(controller->Distance(), controller->minDistance);
}

TEST_F(BoardCameraTest, TheFixedViewFreezesThePoseAndLeavingItReturnsToTheDefaultYaw)
{
    controller->FitToBoard(Bounds(Vector3::zero(), { 10.0f, 1.0f, 10.0f }));
    controller->SetActive(true);
    // Turns the view away from zero, so that the yaw check at the end proves a reset.
    controller->Orbit(40.0f, 0.0f);
    // No frame runs between this change and the next checks, so the controller has to react to the
    // change itself rather than to its next update.
    ui::ViewPreferences::SetCameraFlagB(true);
    EXPECT_TRUE(controller->IsFixedView());
    EXPECT_EQ(controller->transform().localPosition(), controller->fixedLocalPosition);
    player.Step(kFrame);
    EXPECT_EQ(controller->transform().localPosition(), controller->fixedLocalPosition);
    ui::ViewPreferences::SetCameraFlagB(false);
    EXPECT_EQ(controller->Yaw(), 0.0f);
    EXPECT_FLOAT_EQ(controller->Distance(), controller->MaxDistance());
}

TEST_F(BoardCameraTest, APreferenceSetToItsStoredValueIsNotSavedOrRaised)
{
    int raised = 0;
    engine::Subscription changed = ui::ViewPreferences::Changed().Add([&raised] { ++raised; });
    // A flag that was never stored reads as off, so this equals the current value and must write
    // no key.
    ui::ViewPreferences::SetCameraFlagA(false);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(TextConstants::ViewPrefKeyA)) << "nothing stored";
    ui::ViewPreferences::SetCameraFlagA(true);
    EXPECT_EQ(raised, 1);
    ui::ViewPreferences::SetCameraFlagA(true);
    EXPECT_EQ(raised, 1);
    // Written straight to the store, past ViewPreferences, so no change is raised for it.
    engine::PlayerPrefs::SetInt(TextConstants::ViewPrefKeyB, 2);
    EXPECT_FALSE(ui::ViewPreferences::CameraFlagB()) << "only 1 is on";
    // The comparison uses the stored integer, not the flag it reads as: 2 already means off, yet
    // it differs from 0, so 0 is saved and the event raised.
    ui::ViewPreferences::SetCameraFlagB(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TextConstants::ViewPrefKeyB, -1), 0) << "2 is not the stored 0";
    EXPECT_EQ(raised, 2);
    // The handler refers to a local counter, so the subscription must end before that counter
    // does.
    changed.Reset();
}

TEST(BoardCameraSetup, TheBoardCameraGetsItsPostProcessing)
{
    engine::Player player;
    engine::GameObject& object = engine::GameObject::Create("Camera");
    auto& camera = object.AddComponent<engine::Camera>();
    // Everything below is read without stepping a frame, so the setup must do its work as soon as
    // it is added.
    auto& setup = object.AddComponent<board::BoardCameraSetup>();
    EXPECT_TRUE(camera.allowHDR());
    EXPECT_TRUE(camera.forceIntoRenderTexture());
    ASSERT_TRUE(setup.Layer());
    // The value is a bit mask: layer 0 gives 1 << 0, which is 1.
    EXPECT_EQ(setup.Layer()->volumeLayer(), 1) << "no post-processing layer name: layer 0";
    ASSERT_TRUE(setup.Volume());
    EXPECT_TRUE(setup.Volume()->isGlobal());
    EXPECT_EQ(setup.Volume()->priority(), 10.0f);
    ASSERT_TRUE(setup.Profile());
    auto* bloom = setup.Profile()->GetSetting<engine::Bloom>();
    ASSERT_TRUE(bloom);
    EXPECT_FLOAT_EQ(bloom->intensity.value, 0.28f);
    EXPECT_TRUE(bloom->intensity.overrideState);
    // Disabling the setup must take the layer and the volume down with it.
    setup.SetEnabled(false);
    EXPECT_FALSE(setup.Layer()->enabled());
    EXPECT_FALSE(setup.Volume()->enabled());
}

TEST(CameraLayerSwitcher, TheBoardGetsItsLightingAndItsCameraControllerWhileShown)
{
    support::ScopedPersistentData data;
    engine::Player player;
    // Render settings are shared by the whole process. They are reset here as well as at the end,
    // because a failed ASSERT leaves the test before the last line.
    engine::RenderSettings::Reset();
    engine::GameObject& worldRoot = engine::GameObject::Create("WorldCamera");
    auto& worldCamera = worldRoot.AddComponent<engine::Camera>();
    // All bits set, so the world camera starts out drawing every layer.
    worldCamera.SetCullingMask(-1);
    auto& board = *engine::GameObject::Instantiate(board::BoardController::CreatePrefab()).GetComponent<board::BoardController>();
    auto& switcherObject = engine::GameObject::Create("Switcher");
    // The object is inactive while the component is added and its fields are filled in; activating
    // it afterwards makes the switch run with both references in place.
    switcherObject.SetActive(false);
    auto& switcher = switcherObject.AddComponent<board::CameraLayerSwitcher>();
    switcher.WorldCameraRoot = worldRoot.transform();
    switcher.Board = board;
    switcherObject.SetActive(true);

    ASSERT_TRUE(switcher.Lighting());
    EXPECT_TRUE(switcher.Lighting()->IsApplied());
    auto* cameraController = board.BoardCamera->GetComponent<board::BoardCameraController>();
    ASSERT_TRUE(cameraController);
    EXPECT_TRUE(cameraController->enabled());
    EXPECT_TRUE(board.BoardCamera->enabled());
    EXPECT_FALSE(worldCamera.enabled());

    // Hiding the switcher must undo each effect of showing it and hand the view back to the world
    // camera.
    switcherObject.SetActive(false);
    EXPECT_FALSE(switcher.Lighting()->IsApplied());
    EXPECT_FALSE(cameraController->enabled());
    EXPECT_FALSE(board.BoardCamera->enabled());
    EXPECT_TRUE(worldCamera.enabled());
    engine::RenderSettings::Reset();
}

} // namespace
