/*
 * Loads prefab trees from JSON text and checks what PrefabLoader::FromJson builds, skips and
 * refuses. The fixture registers a builder under a component name, so a description can reach the
 * test's own component through the registry, and it keeps a Player whose prefab scene receives the
 * results. Components with an unknown type or a failing builder cost only themselves, while a
 * malformed description gives null. Root counts of the prefab scene, taken before and after
 * refused loads, show that no half-built tree stays behind.
 */
#include "engine/content/PrefabLoader.h"

#include "engine/content/PrefabComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/loop/Player.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::GameObject;
using engine::LogType;
using engine::PrefabLoader;

// A component whose builder reads one field, to see the registry reach the prefab.
class Marker : public engine::Component {
public:
    explicit Marker(int value) : value(value) { }
    int value;
};

class PrefabLoaderTest : public ::testing::Test {
protected:
    // The builder reads "value" with at(), which throws when the key is absent.
    // UnknownOrFailingComponentsAreSkipped relies on that to get a builder that fails.
    PrefabLoaderTest()
    {
        engine::PrefabComponentRegistry::Register("Marker", [](GameObject& object, const nlohmann::json& fields) {
            object.AddComponent<Marker>(fields.at("value").get<int>());
        });
    }
    // The registry is reached through static calls and outlives the fixture, so the name is taken
    // out again after each test.
    ~PrefabLoaderTest() override { engine::PrefabComponentRegistry::Unregister("Marker"); }

    // Counts root objects only, so a whole prefab tree adds one, however many children it has.
    std::size_t PrefabCount() { return player.scenes().prefabScene().rootCount(); }

    engine::Player player;
};

TEST_F(PrefabLoaderTest, BuildsTheTreeWithTransformsAndComponents)
{
    const char* description = R"({
        "name": "Gate", "layer": 5, "tag": "Door", "position": [1, 2, 3], "scale": [2, 2, 2],
        "components": [{"type": "Marker", "value": 7}],
        "children": [
            {"name": "Left", "position": [-1, 0, 0], "rotation": [0, 90, 0], "active": false},
            {"name": "Right", "rotation": [0, 0, 0, 1],
             "children": [{"name": "Hinge", "components": [{"type": "Marker", "value": 8}]}]}
        ]})";
    GameObject* gate = PrefabLoader::FromJson(description, "gate");
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(gate->isPrefab());
    EXPECT_EQ(gate->name(), "Gate");
    EXPECT_EQ(gate->layer(), 5);
    EXPECT_EQ(gate->tag(), "Door");
    EXPECT_EQ(gate->transform().localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(gate->transform().localScale(), engine::Vector3(2, 2, 2));
    ASSERT_NE(gate->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(gate->GetComponent<Marker>()->value, 7);

    ASSERT_EQ(gate->transform().childCount(), 2u);
    const GameObject& left = gate->transform().GetChild(0).gameObject();
    EXPECT_EQ(left.name(), "Left");
    EXPECT_FALSE(left.activeSelf());
    // The local position is kept as written. Under a gate at (1, 2, 3) with scale 2, the world x
    // is -1 * 2 + 1 = -1, which the position check further down expects.
    EXPECT_EQ(left.transform().localPosition(), engine::Vector3(-1, 0, 0));
    // Three rotation numbers are read as Euler angles in degrees, whereas "Right" gives four. The
    // tolerance leaves room for rounding when the angle is read back.
    EXPECT_NEAR(left.transform().localEulerAngles().y, 90.0f, 1e-3f);
    engine::Transform* hinge = gate->transform().Find("Right/Hinge");
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->gameObject().GetComponent<Marker>()->value, 8);
    // The world position follows the parent's scale and position.
    EXPECT_EQ(left.transform().position(), engine::Vector3(-1, 2, 3));

    GameObject& copy = GameObject::Instantiate(*gate);
    EXPECT_FALSE(copy.isPrefab());
    EXPECT_EQ(copy.transform().Find("Right/Hinge")->gameObject().GetComponent<Marker>()->value, 8);
}

TEST_F(PrefabLoaderTest, UnknownOrFailingComponentsAreSkipped)
{
    engine::LogCapture log;
    // The description has no name, so the root takes the second argument, "fx". Of the three
    // components, the unknown type logs a warning, the Marker without a value logs an error, and
    // the last one is still built.
    GameObject* prefab = PrefabLoader::FromJson(
        R"({"components": [{"type": "Sparkles"}, {"type": "Marker"}, {"type": "Marker", "value": 3}]})", "fx");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->name(), "fx");
    EXPECT_EQ(prefab->GetComponents<Marker>().size(), 1u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Sparkles"));
    EXPECT_EQ(log.Count(LogType::Error), 1u); // the Marker without a value
}

TEST_F(PrefabLoaderTest, RefusedDescriptionsLeaveNothingBehind)
{
    // Opens kMaxDepth nested objects without closing them: the root is "0" and the loop adds one
    // level for each depth from 1 to kMaxDepth - 1.
    std::string tooDeep = R"({"name": "0")";
    for (int depth = 1; depth < PrefabLoader::kMaxDepth; ++depth)
        tooDeep += R"(, "children": [{"name": ")" + std::to_string(depth) + "\"";
    // The copy is taken while both strings are still open, before tooDeep gets its extra child.
    std::string deepest = tooDeep;
    // Each pass closes one child object and its array. The root has no array around it, so its
    // brace follows separately.
    for (int depth = 1; depth < PrefabLoader::kMaxDepth; ++depth)
        deepest += "}]";
    deepest += "}";
    // The empty child sits one level below the deepest allowed object, which is the only
    // difference between the two strings.
    tooDeep += R"(, "children": [{}])";
    for (int depth = 1; depth < PrefabLoader::kMaxDepth; ++depth)
        tooDeep += "}]";
    tooDeep += "}";

    // Some faults show up late: the number 7 follows a valid child, so a tree already begun has to
    // be removed. A component without a type refuses the whole description, unlike one with an
    // unknown type.
    const std::string cases[] = {
        "not json",
        "[1, 2]",
        R"({"name": 4})",
        R"({"position": [1, 2]})",
        R"({"rotation": [0, 0, 0, 1, 0]})",
        R"({"scale": [1, "2", 3]})",
        R"({"active": "yes"})",
        R"({"layer": 1.5})",
        R"({"components": {}})",
        R"({"components": [{"value": 1}]})",
        R"({"children": [{"name": "ok"}, 7]})",
        tooDeep,
    };
    const std::size_t before = PrefabCount();
    for (const std::string& json : cases) {
        // Only the first 60 characters go into the trace, because the nested case is long.
        SCOPED_TRACE(json.substr(0, 60));
        engine::LogCapture log;
        EXPECT_EQ(PrefabLoader::FromJson(json, "bad"), nullptr);
        EXPECT_EQ(log.Count(LogType::Error), 1u);
        EXPECT_EQ(PrefabCount(), before);
    }
    // Runs after the loop, since the prefab it leaves in the scene would upset the comparison with
    // the earlier count.
    EXPECT_NE(PrefabLoader::FromJson(deepest, "deep"), nullptr) << "the deepest allowed tree";
}

} // namespace
