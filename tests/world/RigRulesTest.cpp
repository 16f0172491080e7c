#include "world/CameraRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/physics/BoxCollider.h"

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
    for (const float wheel : {0.01f, 1.0f, 120.0f}) {
        const float before = rig.Distance();
        rig.Zoom({0.0f, wheel});
        EXPECT_NEAR(rig.Distance() - before, 0.1f * 10.0f, 1e-4f) << wheel;
    }
    rig.Zoom({0.0f, -3.0f});
    EXPECT_NEAR(rig.Distance(), 7.0f, 1e-4f) << "the other way is a step in";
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
    EXPECT_NEAR(world::CameraRig::ObstructedDistance({}, back, 8.0f, 10.0f, {}), 0.8f * 3.5f, 1e-3f);
    EXPECT_FLOAT_EQ(world::CameraRig::ObstructedDistance({}, back, 8.0f, 10.0f, {&box}), 8.0f);
    EXPECT_FLOAT_EQ(world::CameraRig::ObstructedDistance({}, back, 3.0f, 10.0f, {}), 3.0f)
        << "an obstacle beyond the wanted distance does not count";

    rig.SetDistance(8.0f);
    player.Step(0.1f);
    EXPECT_NEAR(rig.transform().position().z, -2.8f, 1e-3f);
    EXPECT_FLOAT_EQ(rig.Distance(), 8.0f) << "the wanted distance stays for when the obstacle is gone";
}

} // namespace
