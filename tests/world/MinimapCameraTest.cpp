/*
 * Checks that the minimap camera hangs 30 units above the avatar, with its marker 20 units above
 * it and turned to the avatar's heading. The fixture wires the camera to a unit controller and
 * steps the player once, so the first test sees a finished setup. The second test moves, turns and
 * finally destroys the avatar, stepping the player after each change because the camera catches up
 * during a step.
 */
#include "world/MinimapCamera.h"
#include "world/CharacterView.h"
#include "world/TargetMarker.h"
#include "world/UnitCommandController.h"
#include "world/WorldLayerUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "foundation/logging/ILogSink.h"
#include "net/ServerConnection.h"

#include <gtest/gtest.h>

namespace {

using engine::Quaternion;
using engine::Vector3;

// The minimap camera with a two-part marker under it, following the avatar of a real unit
// controller (not connected: nothing here sends).
class MinimapCameraTest : public ::testing::Test {
protected:
    // The marker is assigned before Construct and the first step, so it is in place when the
    // component first runs.
    MinimapCameraTest()
    {
        minimap.marker = &marker.transform();
        minimap.Construct(units);
        player.Step(0.1f);
    }

    // The marker's turn from facing north, in degrees.
    float MarkerTurnFrom(float degrees) const
    {
        // The angle between two rotations has no sign and ignores full turns, so -225 and 135
        // degrees count as the same heading.
        return Quaternion::Angle(marker.transform().localRotation(), Quaternion::Euler(0.0f, 0.0f, degrees));
    }

    // Members are built in this order: the log before the connection, the connection and target
    // marker before the controller, and the camera object before the marker parented to it.
    engine::Player player;
    foundation::SilentLogSink log;
    net::ServerConnection connection {log};
    world::TargetMarker& targetMarker = engine::GameObject::Create("TargetMarker").AddComponent<world::TargetMarker>();
    world::UnitCommandController units {connection, targetMarker};
    engine::GameObject& object = engine::GameObject::Create("minimap");
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    world::MinimapCamera& minimap = object.AddComponent<world::MinimapCamera>();
    engine::GameObject& marker = engine::GameObject::Create("marker", &object.transform());
    engine::GameObject& markerTip = engine::GameObject::Create("tip", &marker.transform());
};

TEST_F(MinimapCameraTest, DrawsTheMarkerButNoCharactersNorTheBoard)
{
    EXPECT_EQ(camera.cullingMask(), ~(world::WorldLayerUtility::CharacterMask | world::WorldLayerUtility::BoardMask));
    EXPECT_EQ(marker.layer(), world::WorldLayerUtility::MinimapMarkerLayer);
    // The tip was created without a layer, so this shows that the setting reaches the marker's
    // children too.
    EXPECT_EQ(markerTip.layer(), world::WorldLayerUtility::MinimapMarkerLayer);
}

TEST_F(MinimapCameraTest, HangsAboveTheAvatarWithTheMarkerTurnedToItsHeading)
{
    EXPECT_EQ(object.transform().position(), Vector3(0.0f, 30.0f, 0.0f)) << "without an avatar, above the origin";
    EXPECT_EQ(marker.transform().position(), Vector3(0.0f, 20.0f, 0.0f));
    EXPECT_LT(MarkerTurnFrom(0.0f), 0.01f) << "and heading north";

    engine::GameObject& avatarObject = engine::GameObject::Create("avatar");
    auto& avatar = avatarObject.AddComponent<world::CharacterView>();
    // Keeps the heights the cases set, so the offsets are also checked from a y other than 0.
    avatar.SetSnapToGround(false);
    units.SetAvatar(avatar);
    struct Case {
        Vector3 position;
        float yaw;
    };
    for (const Case c : {Case {{5.0f, 1.0f, -3.0f}, 90.0f}, {{-2.0f, 0.5f, 8.0f}, 225.0f}, {{0.0f, 0.0f, 0.0f}, -30.0f}}) {
        SCOPED_TRACE(c.yaw);
        avatar.transform().SetPosition(c.position);
        avatar.transform().SetRotation(Quaternion::Euler(0.0f, c.yaw, 0.0f));
        player.Step(0.1f);
        EXPECT_EQ(object.transform().position(), c.position + Vector3(0.0f, 30.0f, 0.0f));
        EXPECT_EQ(marker.transform().position(), c.position + Vector3(0.0f, 20.0f, 0.0f));
        // A yaw of 90 about the upright axis appears as -90 about the marker's local z.
        EXPECT_LT(MarkerTurnFrom(-c.yaw), 0.01f) << "the marker turns against the yaw about the view axis";
    }

    // The controller is not told of the destruction, so the next step has to notice it. The last
    // case stood at the origin, so it is the heading, going from 30 back to 0, that shows the
    // change.
    engine::Object::DestroyImmediate(&avatarObject);
    player.Step(0.1f);
    EXPECT_EQ(object.transform().position(), Vector3(0.0f, 30.0f, 0.0f)) << "a destroyed avatar is no avatar";
    EXPECT_LT(MarkerTurnFrom(0.0f), 0.01f);
}

} // namespace
