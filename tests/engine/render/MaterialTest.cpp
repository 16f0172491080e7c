/*
 * Checks how a material stores its values, falls back to defaults, copies and blends, and then how
 * a renderer hands materials out. The plain tests build materials straight from the Standard
 * shader. The fixture at the end gives one renderer two shared materials, to show when an access
 * replaces a shared material with a private copy. Property blocks are covered there as well, as
 * values the renderer keeps apart from its materials.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Color;
using engine::GameObject;
using engine::LogCapture;
using engine::LogType;
using engine::Material;
using engine::MaterialPropertyBlock;
using engine::MeshRenderer;
using engine::Shader;
using engine::Vector2;
using engine::Vector4;

std::shared_ptr<Material> MakeMaterial()
{
    return std::make_shared<Material>(Shader::Find("Standard"));
}

TEST(Material, PropertiesReadBackAndDefaultWhenUnset)
{
    auto material = MakeMaterial();
    auto texture = std::make_shared<engine::Texture>("grass");
    material->SetFloat("_Glossiness", 0.25f);
    material->SetVector("_Wind", {1, 2, 3, 4});
    material->SetMainTexture(texture);
    // Offset and scale are set through different calls, one for the main texture and one by name.
    // Both must land on _MainTex without overwriting each other.
    material->SetMainTextureOffset({0.5f, 0.0f});
    material->SetTextureScale("_MainTex", {2.0f, 3.0f});

    EXPECT_FLOAT_EQ(material->GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(material->GetVector("_Wind"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(material->GetTexture("_MainTex"), texture);
    EXPECT_EQ(material->mainTextureOffset(), Vector2(0.5f, 0.0f)) << "scale and offset are kept apart";
    EXPECT_EQ(material->mainTextureScale(), Vector2(2.0f, 3.0f));
    EXPECT_EQ(material->color(), Color::white()) << "an unset colour is white";
    EXPECT_EQ(material->GetTextureScale("_BumpMap"), Vector2(1.0f, 1.0f));
    EXPECT_EQ(material->GetTexture("_BumpMap"), nullptr);
}

TEST(Material, HasPropertyCountsTheShaderAndSetValues)
{
    auto material = MakeMaterial();
    EXPECT_TRUE(material->HasProperty("_Color")) << "declared by the shader";
    // The shader does not declare this name, so the property exists only once the material itself
    // has set a value for it.
    EXPECT_FALSE(material->HasProperty("_ClipCount"));
    material->SetFloat("_ClipCount", 2.0f);
    EXPECT_TRUE(material->HasProperty("_ClipCount"));

    LogCapture log;
    // An unknown shader name gives a null shader and a warning, not a failure. The material must
    // still work: it has no properties and falls back to the geometry queue.
    Material shaderless(Shader::Find("No/Such/Shader"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "No/Such/Shader"));
    EXPECT_EQ(shaderless.shader(), nullptr);
    EXPECT_FALSE(shaderless.HasProperty("_Color"));
    EXPECT_EQ(shaderless.renderQueue(), Shader::kGeometryQueue);
}

TEST(Material, CopyIsIndependentOfItsSource)
{
    auto source = MakeMaterial();
    source->SetColor(Color::red());
    source->EnableKeyword("FOG_ON");
    source->SetRenderQueue(3000);
    // The copy takes over the colour, keywords and queue as they are now. Changing both the colour
    // and the keyword on the copy afterwards shows that neither is shared with the source.
    Material copy(*source);
    copy.SetColor(Color::blue());
    copy.DisableKeyword("FOG_ON");

    EXPECT_EQ(source->color(), Color::red());
    EXPECT_TRUE(source->IsKeywordEnabled("FOG_ON"));
    EXPECT_FALSE(copy.IsKeywordEnabled("FOG_ON"));
    EXPECT_EQ(copy.renderQueue(), 3000);
    EXPECT_EQ(copy.shader(), source->shader());
    EXPECT_NE(copy.GetInstanceID(), source->GetInstanceID());
}

TEST(Material, RenderQueueOutsideItsRangeIsRefused)
{
    auto material = MakeMaterial();
    LogCapture log;
    // 5000 is the highest queue accepted. The next two calls are refused with one error each, and
    // the queue stays at 5000.
    material->SetRenderQueue(5000);
    material->SetRenderQueue(5001);
    material->SetRenderQueue(-2);
    EXPECT_EQ(material->renderQueue(), 5000);
    EXPECT_EQ(log.Count(LogType::Error), 2u);
    // -1 is accepted although it is negative. It drops the material's own queue, while -2 above is
    // an error.
    material->SetRenderQueue(-1);
    EXPECT_EQ(material->renderQueue(), Shader::kGeometryQueue) << "-1 is the shader's queue";
}

TEST(Material, LerpBlendsWhatBothMaterialsHold)
{
    auto day = MakeMaterial();
    auto night = MakeMaterial();
    day->SetColor("_Tint", Color::white());
    night->SetColor("_Tint", Color::black());
    day->SetFloat("_Exposure", 1.0f);
    night->SetFloat("_Exposure", 0.0f);
    day->SetFloat("_OnlyDay", 5.0f);
    // Starting as a copy of day gives sky the _OnlyDay value of 5. Night has no such value, so the
    // blend has to leave it alone.
    Material sky(*day);

    sky.Lerp(*day, *night, 0.25f);
    // A quarter of the way from 1 to 0 is 1 + (0 - 1) * 0.25 = 0.75. Alpha is 1 on both sides and
    // stays 1.
    EXPECT_EQ(sky.GetColor("_Tint"), Color(0.75f, 0.75f, 0.75f, 1.0f));
    EXPECT_FLOAT_EQ(sky.GetFloat("_Exposure"), 0.75f);
    EXPECT_FLOAT_EQ(sky.GetFloat("_OnlyDay"), 5.0f);
    // A t of 7 counts as 1, which gives night's exposure of 0. Unclamped it would give 1 - 7 = -6.
    sky.Lerp(*day, *night, 7.0f);
    EXPECT_FLOAT_EQ(sky.GetFloat("_Exposure"), 0.0f) << "t is clamped";
}

// Members are built in the order they are declared, so the player and both materials exist before
// the object is created. The renderer is held by reference and is not deleted here.
class RendererMaterialTest : public ::testing::Test {
protected:
    RendererMaterialTest()
        : renderer(GameObject::Create("tile").AddComponent<MeshRenderer>())
    {
        renderer.SetSharedMaterials({shared, other});
    }

    engine::Player player;
    std::shared_ptr<Material> shared = MakeMaterial();
    std::shared_ptr<Material> other = MakeMaterial();
    MeshRenderer& renderer;
};

TEST_F(RendererMaterialTest, MaterialIsAnInstanceMadeOnFirstAccess)
{
    shared->SetName("rock");
    auto instance = renderer.material();
    instance->SetColor(Color::green());

    EXPECT_NE(instance, shared);
    EXPECT_EQ(instance->name(), "rock (Instance)");
    EXPECT_EQ(shared->color(), Color::white()) << "the shared material is left alone";
    EXPECT_EQ(renderer.material(), instance) << "later calls hand out the same copy";
    // The first access also puts the copy into slot 0, so sharedMaterial now returns it too. Slot
    // 1 still holds the untouched second material.
    EXPECT_EQ(renderer.sharedMaterial(), instance);
    EXPECT_EQ(renderer.sharedMaterials()[1], other);

    // Cloning shares the instance at first. The clone gets a copy of its own only when its
    // material is asked for, so sharedMaterial has to be checked before that call.
    auto& clone = GameObject::Instantiate(renderer);
    EXPECT_EQ(clone.sharedMaterial(), instance);
    EXPECT_NE(clone.material(), instance) << "a copied renderer makes its own instance";
}

TEST_F(RendererMaterialTest, PropertyBlockIsCopiedInAndClearedWithNull)
{
    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", Color::red());
    renderer.SetPropertyBlock(&block);
    // Changing the block after it was handed over must not reach the renderer, which should still
    // report red.
    block.SetColor("_BaseColor", Color::blue());

    MaterialPropertyBlock read;
    renderer.GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_BaseColor"), Color::red());
    renderer.SetPropertyBlock(nullptr);
    // The same block is reused and still holds red from the first read, so finding it empty shows
    // that reading replaces the old contents.
    renderer.GetPropertyBlock(read);
    EXPECT_TRUE(read.isEmpty());
    EXPECT_FALSE(renderer.HasPropertyBlock());
    EXPECT_EQ(shared->GetColor("_BaseColor"), Color::white()) << "blocks never touch materials";
}

} // namespace
