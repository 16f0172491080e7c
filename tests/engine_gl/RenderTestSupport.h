/*
 * Gives the rendering tests a player to step, an offscreen OpenGL target to draw into, and helpers
 * that build cameras, materials and shapes. Render moves control through these in a fixed order:
 * step the player, draw the frame, copy the pixels; PixelAt then reads that copy, so scene changes
 * show up after another Render. Near compares a pixel with an expected colour and produces a
 * message that prints both. Render settings and the draw list are shared by the whole process, so
 * the fixture resets them before a test builds its scene.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/OffscreenBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine::test {

// A frame loop and an offscreen renderer of a small size; probes read the drawn pixels.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    // GoogleTest constructs a new fixture for each test, so what an earlier test left in the
    // static settings and draw list is dropped here, before the backend is made.
    RenderFixture()
    {
        RenderSettings::Reset();
        Graphics::ClearDrawList();
        backend = gl::OffscreenBackend::Create(kWidth, kHeight);
    }
    ~RenderFixture() override
    {
        // The backend is released while the scenes are still loaded, and the scenes are unloaded
        // while the player still exists; members are destroyed after this body has run.
        backend.reset();
        player.scenes().UnloadAll();
    }

    // A fatal assertion needs a function returning void, so the check stands here and not in the
    // constructor. Its failure skips the test body, which may therefore use the backend without a
    // null check.
    void SetUp() override { ASSERT_TRUE(backend) << "no offscreen OpenGL 3.3 context"; }

    // A camera at `position` looking along +z with a solid black background.
    Camera& MakeCamera(Vector3 position = {0.0f, 0.0f, -5.0f})
    {
        GameObject& object = GameObject::Create("Camera");
        object.transform().SetPosition(position);
        Camera& camera = object.AddComponent<Camera>();
        camera.SetClearFlags(CameraClearFlags::SolidColor);
        // The background is set explicitly because tests take black to mean that nothing was drawn
        // at a pixel.
        camera.SetBackgroundColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
        return camera;
    }

    // Makes a new material per call, so two shapes share one only if the caller passes the same
    // pointer twice. With the default shader tests expect the very colour set here; lighting tests
    // pass "Standard".
    static std::shared_ptr<Material> MakeMaterial(Color color, const char* shader = "Unlit")
    {
        auto material = std::make_shared<Material>(Shader::Find(shader));
        material->SetColor(color);
        return material;
    }

    // Every call also creates its own mesh, even for the same primitive type. A test that needs
    // shapes with a common mesh has to replace it through the MeshFilter.
    GameObject& MakeShape(PrimitiveType type, Vector3 position, std::shared_ptr<Material> material, Vector3 scale = Vector3::one())
    {
        GameObject& object = GameObject::Create("Shape");
        object.transform().SetPosition(position);
        object.transform().SetLocalScale(scale);
        object.AddComponent<MeshFilter>().SetSharedMesh(Mesh::CreatePrimitive(type));
        object.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
        return object;
    }

    // Steps one frame and draws it.
    void Render()
    {
        // The step comes first because hooks run by the player may queue draws for this frame.
        player.Step(1.0f / 60.0f);
        backend->RenderFrame();
        pixels = backend->ReadPixels();
    }

    // The pixel at screen point (x, y), from the bottom-left.
    Color32 PixelAt(int x, int y) const
    {
        // Four bytes per pixel, rows from the bottom: in the 160-wide image (2, 2) starts at byte
        // (2 * 160 + 2) * 4 = 1288. It needs an earlier Render and a point within the image.
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(pixels.width) + static_cast<size_t>(x)) * 4;
        return Color32(pixels.rgba[at], pixels.rgba[at + 1], pixels.rgba[at + 2], pixels.rgba[at + 3]);
    }
    Color32 PixelAt(Vector3 screenPoint) const
    {
        // Dropping the fraction gives the pixel that contains the point: x = 80.7 lies in column
        // 80. The depth in z is not used.
        return PixelAt(static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y));
    }

    Player player;
    std::unique_ptr<gl::OffscreenBackend> backend;
    RenderPixels pixels;
};

// Colours compared channel by channel within a tolerance, for the rounding of blending.
inline ::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 3)
{
    // The channels arrive as int, so a difference can go below zero without wrapping. With
    // tolerance 3, 125 against 128 passes and 124 does not. Alpha is left out of the comparison.
    const auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
        return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                             << ") is not near (" << int(expected.r) << ", " << int(expected.g) << ", "
                                             << int(expected.b) << ")";
    return ::testing::AssertionSuccess();
}

} // namespace engine::test
