/*
 * Steps a player in fixed frames and checks how many particles live, when a system counts as
 * alive, and where particles travel. Being stopped and being alive are separate states: a stopped
 * system emits nothing more but lives on while particles remain, or while a child system does.
 * Expected counts and ages follow from the frame length, the emission rate and the lifetime, so
 * changing one of them means working out the others again.
 */
#include "engine/core/GameObject.h"
#include "engine/loop/Player.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::ParticleSystemStopBehavior;

// Ten of these frames make one second.
constexpr float kFrame = 0.1f;

class ParticleSystemTest : public ::testing::Test {
protected:
    // A rate of 10 per second gives one particle per frame, and each lives for ten frames. Tests
    // that need other values overwrite them before the first step.
    ParticleSystem& AddSystem(GameObject& object)
    {
        auto& system = object.AddComponent<ParticleSystem>();
        system.main().startLifetime = 1.0f;
        system.emission().rateOverTime = 10.0f;
        return system;
    }

    engine::Player player;
    GameObject& root = GameObject::Create("effect");
    GameObject& child = GameObject::Create("sparks", &root.transform());
};

TEST_F(ParticleSystemTest, StoppedSystemStaysAliveUntilItsParticlesDie)
{
    auto& system = AddSystem(root);
    player.StepFrames(5, kFrame);
    ASSERT_TRUE(system.isPlaying()) << "plays on awake";
    // Five frames of 0.1 s at 10 per second give 5 particles, none old enough to die.
    EXPECT_EQ(system.particleCount(), 5);

    system.Stop();
    EXPECT_TRUE(system.isStopped());
    EXPECT_TRUE(system.IsAlive());
    player.StepFrames(8, kFrame); // the youngest particle is 0.8 s old
    EXPECT_TRUE(system.IsAlive());
    EXPECT_FALSE(system.isEmitting());
    // The youngest particle is now 1.1 s old, past its lifetime of 1 s.
    player.StepFrames(3, kFrame);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ChildrenKeepTheSystemAliveUnlessLeftOut)
{
    auto& parent = AddSystem(root);
    auto& sparks = AddSystem(child);
    player.StepFrames(3, kFrame);

    // Passing false leaves the child running, so the parent is dead by itself but alive when
    // children are counted.
    parent.Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive()) << "the child still plays";
    parent.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(sparks.isStopped());
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(ParticleSystemTest, SystemThatDoesNotLoopEndsAfterDurationAndLifetime)
{
    auto& system = AddSystem(root);
    system.main().loop = false;
    system.main().duration = 0.5f;
    system.main().startLifetime = 0.3f;
    system.main().maxParticles = 2;
    // At this rate a single frame would add 10 particles, so the cap of 2 is what limits the
    // count.
    system.emission().rateOverTime = 100.0f;

    player.StepFrames(4, kFrame);
    EXPECT_EQ(system.particleCount(), 2) << "capped by maxParticles";
    player.StepFrames(5, kFrame); // emission ended at 0.5 s, the last particles die by 0.8 s
    EXPECT_TRUE(system.isStopped());
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesLeaveTheirShapeAtStartSpeedAndAge)
{
    auto& system = AddSystem(root);
    // With steady emission off, the particles come from Emit alone and their number is exact.
    system.emission().enabled = false;
    system.main().startSpeed = 2.0f;
    system.main().startLifetime = 4.0f;
    // At speed 2 a particle covers 2 units in 1 s. One that leaves a sphere of radius 1 straight
    // outward ends 3 units from the centre, and the limits allow 0.01 either way.
    struct Case {
        engine::ParticleSystemShapeType shape;
        // The distance from the centre after 1 s, and the lowest z a particle may have.
        float lowestDistance;
        float highestDistance;
        float lowestZ;
    } cases[] = {
        // A cone of 25 degrees from a disc of radius 1: z at least 2 cos 25.
        {engine::ParticleSystemShapeType::Cone, 1.8f, 3.1f, 1.8f},
        {engine::ParticleSystemShapeType::Sphere, 2.99f, 3.01f, -3.01f},
        {engine::ParticleSystemShapeType::Hemisphere, 2.99f, 3.01f, 0.0f},
        {engine::ParticleSystemShapeType::Circle, 1.99f, 3.01f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        // Particles from the previous shape live for 4 s and would still be counted without this.
        system.Clear();
        system.shape().shapeType = c.shape;
        system.Emit(50);
        // Ten frames make 1 s, which leaves 3 s of the 4 s lifetime.
        player.StepFrames(10, kFrame);
        const auto particles = system.GetParticles();
        ASSERT_EQ(particles.size(), 50u);
        // Both extremes start at 0, so the checks after the loop pass only if particles really
        // went to both sides.
        float lowestX = 0.0f;
        float highestX = 0.0f;
        for (const auto& particle : particles) {
            EXPECT_GE(particle.position.magnitude(), c.lowestDistance);
            EXPECT_LE(particle.position.magnitude(), c.highestDistance);
            EXPECT_GE(particle.position.z, c.lowestZ);
            EXPECT_NEAR(particle.remainingLifetime, 3.0f, 1e-4f);
            lowestX = std::min(lowestX, particle.position.x);
            highestX = std::max(highestX, particle.position.x);
        }
        EXPECT_LT(lowestX, -0.2f) << "spread to both sides";
        EXPECT_GT(highestX, 0.2f);
    }
}

} // namespace
