/*
 * Builds game objects that carry an ActivationTarget, switches them through the static
 * ObjectActivationRegistry and reads each object's own active flag back. The targets register
 * themselves when they wake, so most tests never call Register. Because the target list is reached
 * through static calls, the exact counts hold only if a test starts with an empty list. Destroying
 * an object has to take its entries out again.
 */
#include "foundation/placement/ObjectActivationRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Player.h"
#include "foundation/placement/ActivationTarget.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using foundation::ActivationTarget;
using foundation::ObjectActivationRegistry;

// Objects with an activation target each, woken in a running scene.
class ObjectActivationRegistryTest : public ::testing::Test {
protected:
    // On an active object the component wakes inside AddComponent, so the target is listed before
    // any frame is stepped.
    engine::GameObject& Target(const char* name, engine::Transform* parent = nullptr)
    {
        engine::GameObject& object = engine::GameObject::Create(name, parent);
        object.AddComponent<ActivationTarget>();
        return object;
    }
    // Reads activeSelf, so a switched-off parent would not show up here as a switched-off object.
    static std::vector<bool> ActiveStates(const std::vector<engine::GameObject*>& objects)
    {
        std::vector<bool> states;
        for (const auto* object : objects)
            states.push_back(object->activeSelf());
        return states;
    }

    engine::Player player;
};

TEST_F(ObjectActivationRegistryTest, SwitchesEveryRegisteredObjectTogether)
{
    std::vector<engine::GameObject*> objects {&Target("Trees"), &Target("Grass"), &Target("Rocks")};
    ASSERT_EQ(ObjectActivationRegistry::Targets().size(), 3u);

    ObjectActivationRegistry::SetActive(false);
    EXPECT_EQ(ActiveStates(objects), (std::vector<bool> {false, false, false}));

    ObjectActivationRegistry::SetActive(true);
    EXPECT_EQ(ActiveStates(objects), (std::vector<bool> {true, true, true}));
}

TEST_F(ObjectActivationRegistryTest, ATargetWakesOnlyWithItsObjectAndStaysListedWhileHidden)
{
    engine::GameObject& hidden = engine::GameObject::Create("Hidden");
    // Switched off before the component is added; otherwise the target would wake, and register,
    // at once.
    hidden.SetActive(false);
    hidden.AddComponent<ActivationTarget>();
    EXPECT_TRUE(ObjectActivationRegistry::Targets().empty()) << "not woken yet";

    hidden.SetActive(true);
    ObjectActivationRegistry::SetActive(false);
    EXPECT_EQ(ObjectActivationRegistry::Targets().size(), 1u);
    EXPECT_FALSE(hidden.activeSelf());
}

// After a scene reload the old scene's targets are gone; they must not stop the switch of the
// new ones.
TEST_F(ObjectActivationRegistryTest, ADestroyedTargetLeavesAndTheOthersStillSwitch)
{
    engine::GameObject& lost = Target("Lost");
    engine::GameObject& kept = Target("Kept");
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    Target("Child", &parent.transform());

    // Covers both ways out: DestroyImmediate takes effect at once, while Destroy on the parent is
    // carried out during the step and takes the child's target along. Of three targets, one is
    // left.
    engine::Object::DestroyImmediate(lost);
    engine::Object::Destroy(parent);
    player.Step(0.1f);
    EXPECT_EQ(ObjectActivationRegistry::Targets().size(), 1u);

    ObjectActivationRegistry::SetActive(false);
    EXPECT_FALSE(kept.activeSelf());
}

TEST_F(ObjectActivationRegistryTest, WithNoTargetNothingHappens)
{
    ObjectActivationRegistry::SetActive(false);
    EXPECT_TRUE(ObjectActivationRegistry::Targets().empty());
}

TEST_F(ObjectActivationRegistryTest, ATargetRegisteredTwiceIsListedTwiceAndLeavesOnce)
{
    engine::GameObject& object = Target("Twice");
    auto& target = *object.GetComponent<ActivationTarget>();
    // The target already registered itself on waking, so this adds a second entry; Register does
    // not filter duplicates.
    ObjectActivationRegistry::Register(target);
    EXPECT_EQ(ObjectActivationRegistry::Targets().size(), 2u);

    ObjectActivationRegistry::SetActive(false);
    EXPECT_FALSE(object.activeSelf());

    // One destruction must clear both entries, or the list would keep one for an object that is
    // gone.
    engine::Object::DestroyImmediate(object);
    EXPECT_TRUE(ObjectActivationRegistry::Targets().empty());
}

} // namespace
