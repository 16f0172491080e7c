/*
 * Places box colliders in the column over a point and asks PhysicsExtensions for the first hit
 * that carries a given component. The tests fix the height limit of that probe and that boxes
 * without the component do not block it.
 */
#include "foundation/PhysicsExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Player.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

namespace {

using foundation::PhysicsExtensions;

// Has no behaviour; it is only the type that the query looks for.
class Marker : public engine::Component { };

class PhysicsExtensionsTest : public ::testing::Test {
protected:
    engine::GameObject& Box(const char* name, engine::Vector3 position)
    {
        auto& object = engine::GameObject::Create(name);
        object.transform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>();
        return object;
    }

    // Never stepped: the queries must see a collider as soon as it has been added.
    engine::Player player;
};

TEST_F(PhysicsExtensionsTest, FindsAComponentUpToTheProbeHeightAndNotAbove)
{
    auto& below = Box("below", { 0.0f, 99.0f, 0.0f });
    below.AddComponent<Marker>();
    EXPECT_EQ(PhysicsExtensions::RaycastForComponent<Marker>({ 0.0f, 0.0f, 0.0f }), below.GetComponent<Marker>());

    // Removed at once, since no frame runs that would carry out a deferred Destroy and the next
    // query would still find this box.
    engine::GameObject::DestroyImmediate(below);
    Box("above", { 0.0f, 101.0f, 0.0f }).AddComponent<Marker>();
    EXPECT_EQ(PhysicsExtensions::RaycastForComponent<Marker>({ 0.0f, 0.0f, 0.0f }), nullptr);
}

TEST_F(PhysicsExtensionsTest, PassesOverHitsWithoutTheComponent)
{
    // Both boxes stand in the column at x = 2, so the query meets the plain one too and must go on
    // to the marked one. The column at x = 9 is empty and gives null.
    Box("plain", { 2.0f, 50.0f, 0.0f });
    auto& marked = Box("marked", { 2.0f, 10.0f, 0.0f });
    marked.AddComponent<Marker>();
    EXPECT_EQ(PhysicsExtensions::RaycastForComponent<Marker>({ 2.0f, 0.0f, 0.0f }), marked.GetComponent<Marker>());
    EXPECT_EQ(PhysicsExtensions::RaycastForComponent<Marker>({ 9.0f, 0.0f, 0.0f }), nullptr);
}

} // namespace
