/*
 * Loads prefabs from JSON text and checks the mesh and renderer components built from them. Both
 * tests create a player and register the component types before loading. Good fields must yield a
 * mesh, a colour and a shader, while a bad field must cost the component but not the whole object.
 */
#include "engine/content/PrefabLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPrefabComponents.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

TEST(RenderPrefabComponents, APrefabBuildsAColouredPrimitive)
{
    engine::Player player;
    engine::RenderPrefabComponents::Register();
    GameObject* prefab = engine::PrefabLoader::FromJson(
        R"({"components": [{"type": "MeshFilter", "primitive": "Capsule"},
                           {"type": "MeshRenderer", "color": [0.2, 0.4, 0.6], "shader": "Unlit"}]})",
        "body");
    ASSERT_NE(prefab, nullptr);
    const auto* filter = prefab->GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->sharedMesh(), nullptr);
    EXPECT_GT(filter->sharedMesh()->vertexCount(), 0);
    const auto* renderer = prefab->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The JSON gives three numbers, and alpha comes out as 1.
    EXPECT_EQ(renderer->sharedMaterial()->color(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(renderer->sharedMaterial()->shader()->name(), "Unlit");
}

TEST(RenderPrefabComponents, FieldsThatMakeNoShapeSkipTheComponent)
{
    engine::Player player;
    engine::RenderPrefabComponents::Register();
    // Each entry is a single component and is wrapped into a full prefab inside the loop.
    const char* cases[] = {
        R"({"type": "MeshFilter"})", // no primitive
        R"({"type": "MeshFilter", "primitive": "Teapot"})",
        R"({"type": "MeshRenderer", "color": [1, 0]})",
        R"({"type": "MeshRenderer", "color": [1, 0, 2]})", // above 1
        R"({"type": "MeshRenderer", "shader": "Glass"})",
    };
    for (const char* component : cases) {
        SCOPED_TRACE(component);
        engine::LogCapture log;
        // Turning the first piece into a std::string is needed, because two plain character
        // pointers cannot be joined with a plus.
        GameObject* prefab = engine::PrefabLoader::FromJson(std::string(R"({"components": [)") + component + "]}", "bad");
        // The object is still created, so the checks below can look for the component that was
        // left out.
        ASSERT_NE(prefab, nullptr);
        EXPECT_EQ(prefab->GetComponent<engine::MeshFilter>(), nullptr);
        EXPECT_EQ(prefab->GetComponent<engine::MeshRenderer>(), nullptr);
        // At least one error is required, and the exact number is left open.
        EXPECT_GE(log.Count(engine::LogType::Error), 1u);
    }
}

} // namespace
