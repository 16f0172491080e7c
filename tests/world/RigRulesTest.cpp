/*
 * Tests the camera rig in two layers. The first fixture calls the rig's own functions and checks
 * their numbers: a fixed zoom step, a pitch limit and the pull-in before an obstacle. The second
 * sends mouse, wheel and touch input through the driver, and the rig follows it only while the
 * world screen is showing. Input is queued first and takes effect with the next player step, so a
 * test notes the pose, queues a gesture, steps and compares.
 */
#include "world/CameraRig.h"
#include "world/CharacterView.h"
#include "world/TargetMarker.h"
#include "world/UnitCommandController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/ManualInput.h"
#include "engine/loop/Player.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/logging/ILogSink.h"
#include "foundation/settings/ScreenMetrics.h"
#include "net/ServerConnection.h"
#include "ui/ports/IScreen.h"
#include "ui/screens/ScreenSwitcher.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::Vector3;

// A rig without an avatar orbits the origin; it starts 5 units behind it.
class RigRulesTest : public ::testing::Test {
protected:
    RigRulesTest()
    {
        rig.transform().SetPosition({0.0f, 0.0f, -5.0f});
        player.Step(0.1f);
    }

    engine::Player player;
    world::CameraRig& rig = engine::GameObject::Create("rig").AddComponent<world::CameraRig>();
};

TEST_F(RigRulesTest, WheelStepsOfAnySizeMoveTheSameClampedStep)
{
    ASSERT_FLOAT_EQ(rig.Distance(), 5.0f);
    // The sign of the wheel counts and its size does not: each value adds 0.1 * 10 = 1, taking the
    // distance from 5 to 8.
    for (const float wheel : {0.01f, 1.0f, 120.0f}) {
        const float before = rig.Distance();
        rig.Zoom({0.0f, wheel});
        EXPECT_NEAR(rig.Distance() - before, 0.1f * 10.0f, 1e-4f) << wheel;
    }
    rig.Zoom({0.0f, -3.0f});
    EXPECT_NEAR(rig.Distance(), 7.0f, 1e-4f) << "the other way is a step in";
    // From 7 the limit of 10 is reached after three steps; the other seven change nothing.
    for (int i = 0; i < 10; ++i)
        rig.Zoom({0.0f, 1.0f});
    EXPECT_FLOAT_EQ(rig.Distance(), 10.0f);
    rig.Zoom({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(rig.Distance(), 10.0f) << "no input, no change";
}

TEST_F(RigRulesTest, APitchStepReachingTheLimitIsRefusedWhole)
{
    rig.Orbit({0.0f, 5.0f}, 0); // 15 degrees at 3 per unit
    EXPECT_FLOAT_EQ(rig.Pitch(), 15.0f);
    const Vector3 before = rig.transform().position();
    rig.Orbit({0.0f, 5.0f}, 0); // would reach exactly 30
    // 15 + 5 * 3 = 30 is already too much. The step is dropped rather than cut to the limit, so
    // pitch and position both stay.
    EXPECT_FLOAT_EQ(rig.Pitch(), 15.0f);
    EXPECT_EQ(rig.transform().position(), before);
    rig.Orbit({0.0f, 4.9f}, 0);
    EXPECT_NEAR(rig.Pitch(), 29.7f, 1e-4f);
    EXPECT_NEAR(rig.transform().position().magnitude(), 5.0f, 1e-3f) << "orbiting keeps the distance";

    rig.Orbit({30.0f, 0.0f}, 0); // a 90 degree yaw
    EXPECT_NEAR(rig.transform().position().magnitude(), 5.0f, 1e-3f);
    EXPECT_NEAR(rig.Direction().magnitude(), 1.0f, 1e-4f);
}

TEST_F(RigRulesTest, AnObstaclePullsTheCameraInButTheAvatarsOwnCollidersNever)
{
    engine::GameObject& wall = engine::GameObject::Create("wall");
    wall.transform().SetPosition({0.0f, 0.0f, -4.0f});
    auto& box = wall.AddComponent<engine::BoxCollider>();
    player.Step(0.1f);
    const Vector3 back {0.0f, 0.0f, -1.0f};
    // The unit box centred at z = -4 has its near face 3.5 from the pivot, and the camera stops at
    // 0.8 of that: 2.8.
    EXPECT_NEAR(world::CameraRig::ObstructedDistance({}, back, 8.0f, 10.0f, nullptr), 0.8f * 3.5f, 1e-3f);
    // Passing the box's own transform as the one to ignore leaves the wanted 8.
    EXPECT_FLOAT_EQ(world::CameraRig::ObstructedDistance({}, back, 8.0f, 10.0f, &box.transform()), 8.0f);
    EXPECT_FLOAT_EQ(world::CameraRig::ObstructedDistance({}, back, 3.0f, 10.0f, nullptr), 3.0f)
        << "an obstacle beyond the wanted distance does not count";

    rig.SetDistance(8.0f);
    player.Step(0.1f);
    EXPECT_NEAR(rig.transform().position().z, -2.8f, 1e-3f);
    EXPECT_FLOAT_EQ(rig.Distance(), 8.0f) << "the wanted distance stays for when the obstacle is gone";
}

// Does nothing on entering or leaving, so showing it changes only which screen is current.
struct StillScreen final : ui::IScreen {
    void Enter() override { }
    void Exit() override { }
};

// A rig with its real input path: a manual input source, the screen switcher and a world screen.
// There is no avatar, so the pivot is 1.75 above the origin; the rig starts 5 behind it.
class RigInputTest : public ::testing::Test {
protected:
    RigInputTest()
    {
        rig.transform().SetPosition({0.0f, world::CameraRig::PivotHeight, -5.0f});
        rig.Construct(units, screens, world::CameraRig::WorldScreen(worldScreen));
        screens.Show(&worldScreen);
        player.Step(Frame);
    }

    struct Pose {
        Vector3 position;
        float distance;
        float pitch;
    };
    Pose Now() const { return {rig.transform().position(), rig.Distance(), rig.Pitch()}; }
    // The turn about the pivot since `before`, in degrees.
    float TurnSince(const Pose& before) const
    {
        // The pivot is read now and used for both directions, so the result holds only if the
        // pivot has not moved since. An angle ignores length, so zooming does not change it.
        const Vector3 pivot = rig.Pivot();
        return Vector3::Angle(before.position - pivot, rig.transform().position() - pivot);
    }
    // Every gesture the rig reads, one after the other.
    void AllGestures()
    {
        input.PressButton(1);
        // The move is relative to the present position, so a second run makes the same gesture as
        // the first: 50 pixels across are 15 degrees.
        const engine::Vector3 mouse = engine::Input::mousePosition();
        input.MoveMouse({mouse.x + 50.0f, mouse.y + 20.0f});
        player.Step(Frame);
        input.ReleaseButton(1);
        input.Scroll({0.0f, 3.0f});
        player.Step(Frame);
        input.BeginTouch(1, {100.0f, 100.0f});
        // The finger needs a frame at its first place, so that the move in the next one has
        // something to be compared with.
        player.Step(Frame);
        input.MoveTouch(1, {100.0f + 0.1f * Diagonal(), 100.0f});
        player.Step(Frame);
        input.EndTouch(1, {100.0f + 0.1f * Diagonal(), 100.0f});
        // Two frames without a finger down keep this gesture apart from the two-finger one that
        // follows.
        player.Step(Frame);
        player.Step(Frame);
        input.BeginTouch(1, {100.0f, 100.0f});
        input.BeginTouch(2, {200.0f, 100.0f});
        player.Step(Frame);
        input.MoveTouch(2, {300.0f, 100.0f});
        player.Step(Frame);
        input.EndTouch(1, {100.0f, 100.0f});
        input.EndTouch(2, {300.0f, 100.0f});
        player.Step(Frame);
        player.Step(Frame);
    }
    static float Diagonal() { return foundation::ScreenMetrics::DiagonalPixels(); }

    static constexpr float Frame = 0.1f;
    engine::Player player;
    engine::ManualInput input;
    // Declared after the player and the input it is built on, and therefore destroyed before them.
    // The log, the connection, the marker and the controller below follow the same order.
    engine::InputDriver driver {player, input};
    foundation::SilentLogSink log;
    net::ServerConnection connection {log};
    world::TargetMarker& targetMarker = engine::GameObject::Create("TargetMarker").AddComponent<world::TargetMarker>();
    world::UnitCommandController units {connection, targetMarker};
    ui::ScreenSwitcher screens;
    StillScreen worldScreen;
    StillScreen otherScreen;
    world::CameraRig& rig = engine::GameObject::Create("rig").AddComponent<world::CameraRig>();
};

TEST_F(RigInputTest, OffTheWorldScreenNoInputMovesTheCamera)
{
    screens.Show(&otherScreen);
    const Pose before = Now();
    AllGestures();
    EXPECT_EQ(rig.transform().position(), before.position);
    EXPECT_FLOAT_EQ(rig.Distance(), before.distance);
    EXPECT_FLOAT_EQ(rig.Pitch(), before.pitch);

    screens.Show(&worldScreen);
    AllGestures();
    EXPECT_GT(TurnSince(before), 1.0f) << "the same gestures move it on the world screen";
    // The wheel and the spreading fingers both add a step, 5 to 7, so they cannot cancel out.
    EXPECT_NE(rig.Distance(), before.distance);
}

TEST_F(RigInputTest, TheRightButtonOrbitsAndTheWheelZoomsOneStepPerFrame)
{
    Pose before = Now();
    // MoveMouse takes a position, not a step. The later call with 100 is therefore a move of 50
    // pixels, at 0.1 per pixel a Mouse X of 5.
    input.MoveMouse({50.0f, 0.0f});
    player.Step(Frame);
    EXPECT_EQ(rig.transform().position(), before.position) << "a mouse move without the right button";

    input.PressButton(1);
    input.MoveMouse({100.0f, 0.0f}); // Mouse X of 5: 15 degrees of yaw
    player.Step(Frame);
    EXPECT_NEAR(TurnSince(before), 15.0f, 1e-2f);
    EXPECT_FLOAT_EQ(rig.Pitch(), 0.0f);
    // A new starting pose, so that the next angle holds the pitch alone; the pointer's x stays at
    // 100 and adds no yaw.
    before = Now();
    input.MoveMouse({100.0f, 20.0f}); // Mouse Y of 2: 6 degrees of pitch
    player.Step(Frame);
    EXPECT_NEAR(rig.Pitch(), 6.0f, 1e-4f);
    EXPECT_NEAR(TurnSince(before), 6.0f, 1e-2f);
    input.ReleaseButton(1);

    // The distance goes 6, 7, 6, clear of the limit at 10, so the clamp hides no step.
    for (const float wheel : {1.0f, 120.0f, -0.5f}) {
        SCOPED_TRACE(wheel);
        const float distance = rig.Distance();
        input.Scroll({0.0f, wheel});
        player.Step(Frame);
        EXPECT_NEAR(rig.Distance() - distance, wheel > 0.0f ? 1.0f : -1.0f, 1e-4f);
    }
    const float distance = rig.Distance();
    player.Step(Frame);
    EXPECT_FLOAT_EQ(rig.Distance(), distance) << "a wheel step lasts one frame";
}

TEST_F(RigInputTest, OneFingerOrbitsAndTwoFingersPinchToZoom)
{
    Pose before = Now();
    input.BeginTouch(1, {100.0f, 100.0f});
    player.Step(Frame);
    input.MoveTouch(1, {100.0f, 100.0f + 0.1f * Diagonal()}); // a tenth of the diagonal: 20 degrees
    player.Step(Frame);
    EXPECT_NEAR(rig.Pitch(), 20.0f, 1e-3f);
    EXPECT_NEAR(TurnSince(before), 20.0f, 1e-2f);
    input.EndTouch(1, {100.0f, 100.0f + 0.1f * Diagonal()});
    player.Step(Frame);
    player.Step(Frame);

    before = Now();
    input.BeginTouch(1, {100.0f, 100.0f});
    input.BeginTouch(2, {200.0f, 100.0f});
    player.Step(Frame);
    EXPECT_FLOAT_EQ(rig.Distance(), before.distance) << "the first frame of two fingers has nothing to compare";
    // The gap between the fingers grows from 100 to 200 pixels, then shrinks to 10. The direction
    // of the change counts, not its size: one step of 1 out and one back.
    input.MoveTouch(2, {300.0f, 100.0f});
    player.Step(Frame);
    EXPECT_NEAR(rig.Distance(), before.distance + 1.0f, 1e-4f) << "spreading moves the camera away";
    input.MoveTouch(1, {250.0f, 100.0f});
    input.MoveTouch(2, {260.0f, 100.0f});
    player.Step(Frame);
    EXPECT_NEAR(rig.Distance(), before.distance, 1e-4f) << "pinching brings it back by one step";
    EXPECT_FLOAT_EQ(rig.Pitch(), 20.0f) << "two fingers do not orbit";
}

TEST_F(RigInputTest, TheAvatarsOwnCollidersNeverPullTheCameraInButAWallDoes)
{
    engine::GameObject& avatarObject = engine::GameObject::Create("avatar");
    auto& avatar = avatarObject.AddComponent<world::CharacterView>();
    // The scene has no ground. The avatar keeps height 0, so the pivot stays on the line along
    // which the parts and the wall are placed.
    avatar.SetSnapToGround(false);
    // A part of the avatar right on the line from the pivot to the camera.
    engine::GameObject& cape = engine::GameObject::Create("cape", &avatarObject.transform());
    cape.transform().SetLocalPosition({0.0f, world::CameraRig::PivotHeight, -2.0f});
    cape.AddComponent<engine::BoxCollider>();
    units.SetAvatar(avatar);
    player.Step(Frame);
    // Had the cape counted, its near face at 1.5 would put the camera at 0.8 * 1.5 = 1.2.
    EXPECT_NEAR(rig.transform().position().z, -5.0f, 1e-3f);
    // A part the avatar gains once it is the avatar (equipment) is its own as well.
    engine::GameObject& shield = engine::GameObject::Create("shield", &avatarObject.transform());
    shield.transform().SetLocalPosition({0.0f, world::CameraRig::PivotHeight, -4.0f});
    shield.AddComponent<engine::BoxCollider>();
    player.Step(Frame);
    // The shield came after SetAvatar, so a list of colliders made at that moment would miss it.
    EXPECT_NEAR(rig.transform().position().z, -5.0f, 1e-3f);

    engine::GameObject& wall = engine::GameObject::Create("wall");
    wall.transform().SetPosition({0.0f, world::CameraRig::PivotHeight, -3.0f});
    wall.AddComponent<engine::BoxCollider>();
    player.Step(Frame);
    // The cape is nearer than the wall, so the search must go on past the avatar's own colliders
    // and not stop at the first hit.
    EXPECT_NEAR(rig.transform().position().z, -0.8f * 2.5f, 1e-3f) << "0.8 of the way to the wall's near face";

    engine::Object::DestroyImmediate(&wall);
    player.Step(Frame);
    EXPECT_NEAR(rig.transform().position().z, -5.0f, 1e-3f) << "back out once the wall is gone";
}

} // namespace
