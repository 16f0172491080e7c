#include "engine/core/GameObject.h"
#include "engine/loop/Player.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::ParticleSystemStopBehavior;

constexpr float kFrame = 0.1f;

class ParticleSystemTest : public ::testing::Test {
protected:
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
    EXPECT_EQ(system.particleCount(), 5);

    system.Stop();
    EXPECT_TRUE(system.isStopped());
    EXPECT_TRUE(system.IsAlive());
    player.StepFrames(8, kFrame); // the youngest particle is 0.8 s old
    EXPECT_TRUE(system.IsAlive());
    EXPECT_FALSE(system.isEmitting());
    player.StepFrames(3, kFrame);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ChildrenKeepTheSystemAliveUnlessLeftOut)
{
    auto& parent = AddSystem(root);
    auto& sparks = AddSystem(child);
    player.StepFrames(3, kFrame);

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
    system.emission().rateOverTime = 100.0f;

    player.StepFrames(4, kFrame);
    EXPECT_EQ(system.particleCount(), 2) << "capped by maxParticles";
    player.StepFrames(5, kFrame); // emission ended at 0.5 s, the last particles die by 0.8 s
    EXPECT_TRUE(system.isStopped());
    EXPECT_FALSE(system.IsAlive());
}

} // namespace
