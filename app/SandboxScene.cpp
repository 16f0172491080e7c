/*
 * Adds a scene whose objects are put together in code when the build callback runs. UnitModel
 * makes one figure, UnitCatalogue gathers the figures of both sides into a single catalogue
 * prefab, and the callback instantiates that catalogue and wires it to the sandbox. The sandbox
 * receives its board prefab and unit source through fields, which must be set before its own
 * prefab is instantiated.
 */
#include "app/SandboxScene.h"

#include "app/BoardScenePrefabs.h"

#include "app/TextConstantsApp.h"
#include "board/BoardController.h"
#include "board/BoardLayout.h"
#include "board/BoardSandbox.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveFactory.h"
#include "engine/render/Shader.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/EventSystem.h"
#include "world/UnitPrefabCatalog.h"
#include "world/WorldObjectPrefabs.h"

#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

// Unit types 1 .. 6, each with the sandbox's variants 1 .. 3.
constexpr int kUnitTypes = 6;
constexpr int kVariants = 3;

// A capsule of the side's colour, a little taller for each unit type.
engine::GameObject& UnitModel(bool ownSide, int type, int variant)
{
    const std::string_view prefix = ownSide ? TextConstants::SandboxOwnModelPrefix : TextConstants::SandboxOtherModelPrefix;
    // The name is the side's prefix, the type, an underscore and the variant, so type 3 in variant
    // 2 ends in "3_2" and no two models of a side share a name.
    engine::GameObject& model = world::WorldObjectPrefabs::Character(
        std::string(prefix) + std::to_string(type) + "_" + std::to_string(variant));
    engine::GameObject& body = engine::PrimitiveFactory::CreatePrimitive(engine::PrimitiveType::Capsule, &model.transform());
    // Ranges from 1.1 for type 1 to 1.6 for type 6.
    const float height = 1.0f + 0.1f * static_cast<float>(type);
    // The same value serves as the y offset and the y scale, so a capsule with an unscaled
    // half-height of 1 keeps its base at the model's origin whatever its type. Change both
    // together, or the figures sink or float.
    body.transform().SetLocalPosition({0.0f, height, 0.0f});
    body.transform().SetLocalScale({1.0f, height, 1.0f});
    // Each model gets a material of its own, so setting the colour below tints this model alone.
    auto material = std::make_shared<engine::Material>(engine::Shader::Find(TextConstants::SandboxModelShader));
    // Variants 1, 2 and 3 give 0.55, 0.70 and 0.85. The value goes into the blue channel for the
    // own side and into the red channel for the other, so a higher variant is brighter in its
    // side's colour.
    const float shade = 0.55f + 0.15f * static_cast<float>(variant - 1);
    material->SetColor(ownSide ? engine::Color(0.2f, 0.45f, shade, 1.0f) : engine::Color(shade, 0.25f, 0.2f, 1.0f));
    body.GetComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return model;
}

engine::GameObject& UnitCatalogue()
{
    std::vector<world::UnitPrefabEntry> entries;
    for (int type = 1; type <= kUnitTypes; ++type) {
        world::UnitPrefabEntry entry;
        entry.type = type;
        for (int variant = 1; variant <= kVariants; ++variant) {
            // Both lists grow in step, so variant v sits at index v - 1 in each. With 6 types, 3
            // variants and 2 sides the loops make 36 models.
            entry.ownSidePrefabs.emplace_back(UnitModel(true, type, variant));
            entry.otherSidePrefabs.emplace_back(UnitModel(false, type, variant));
        }
        entries.push_back(std::move(entry));
    }
    return world::WorldObjectPrefabs::UnitCatalogue(std::move(entries));
}

} // namespace

int AddSandboxScene(engine::SceneManager& scenes)
{
    return scenes.AddBuildScene(std::string(TextConstants::SandboxSceneName), [](engine::Scene&) {
        engine::GameObject::Create(std::string(TextConstants::EventSystemName)).AddComponent<engine::EventSystem>();
        engine::GameObject& sun = engine::GameObject::Create(std::string(TextConstants::SandboxLightName));
        // A directional light is set by its rotation alone, so no position is given.
        sun.transform().SetRotation(engine::Quaternion::Euler({50.0f, -30.0f, 0.0f}));
        sun.AddComponent<engine::Light>().SetType(engine::LightType::Directional);

        // The sandbox is pointed at the component of this scene instance, not at the catalogue
        // prefab, so the instance has to exist before the sandbox is set up.
        engine::GameObject& units = engine::GameObject::Instantiate(UnitCatalogue());
        units.SetName(std::string(TextConstants::SandboxUnitCatalogueName));
        // Set up as a prefab, so that the sandbox wakes with its settings.
        engine::GameObject& setUp = engine::GameObject::CreatePrefab(std::string(TextConstants::SandboxObjectName));
        auto& sandbox = setUp.AddComponent<board::BoardSandbox>();
        // The client's own board, so that the sandbox shows the board that battles show.
        sandbox.controllerPrefab = BoardScenePrefabs::BuildBoardController();
        sandbox.unitSource = engine::Ref<engine::Component>(units.GetComponent<world::UnitPrefabCatalog>());
        // Comes last because the instance takes the fields as they stand on the prefab at this
        // moment.
        engine::GameObject::Instantiate(setUp).SetName(std::string(TextConstants::SandboxObjectName));
    });
}

} // namespace app
