/*
 * Supplies the world's prefabs by two routes. RegisterPrefabComponents ties type names to
 * functions that add the matching component, so that prefabs described in JSON can be built from
 * them; it has to run before such a prefab is read. The remaining methods build prefabs directly:
 * each creates a named prefab object, adds its component and returns a reference, keeping no
 * pointer here. Both routes end in the same component classes, but settings come from the JSON
 * fields in the first and from arguments or class defaults in the second.
 */
#include "world/WorldObjectPrefabs.h"

#include "world/CharacterView.h"
#include "world/ClickableObject.h"
#include "world/ExitMarker.h"
#include "world/MapCellObject.h"
#include "world/MapCoordinates.h"
#include "world/Nameplate.h"
#include "world/TextConstantsWorldObjects.h"
#include "world/TimedEffect.h"
#include "world/WorldLayerUtility.h"
#include "world/WorldObjectH.h"
#include "world/WorldObjectK.h"
#include "world/WorldObjectM.h"
#include "world/WorldObjectS.h"
#include "world/WorldObjectW.h"

#include "net/ServerMessageHandler.h"

#include "foundation/text/CompositeFormat.h"

#include "engine/content/PrefabComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsPrefabComponents.h"
#include "engine/render/RenderPrefabComponents.h"
#include "engine/render/TextMesh.h"

#include <nlohmann/json.hpp>

namespace world {

namespace {

// {"type": "<name>"}: a component without settings.
template<typename T>
void RegisterPlain(std::string_view typeName)
{
    // The lambda captures nothing: T is fixed at compile time, and the JSON argument is left
    // unnamed because its fields are ignored.
    engine::PrefabComponentRegistry::Register(
        std::string(typeName), [](engine::GameObject& object, const nlohmann::json&) { object.AddComponent<T>(); });
}

} // namespace

void WorldObjectPrefabs::RegisterPrefabComponents()
{
    engine::PhysicsPrefabComponents::Register();
    engine::RenderPrefabComponents::Register();
    engine::PrefabComponentRegistry::Register(std::string(TextConstants::MapCellComponentType),
        [](engine::GameObject& object, const nlohmann::json&) { object.AddComponent<MapCellObject>(); });
    // {"type": "CharacterView", "walkSpeed": 2, "runSpeed": 3.5, "turnSpeed": 15, "stopDistance": 0.5,
    // "actDistance": 0.5}; the hand bones are found by their names.
    engine::PrefabComponentRegistry::Register(std::string(TextConstants::CharacterViewComponentType),
        [](engine::GameObject& object, const nlohmann::json& fields) {
            // A throwaway instance supplies the fallbacks, so the default speeds and distances are
            // stated once, in CharacterView itself. With {"walkSpeed": 4}, walk becomes 4 and the
            // other four values stay at the class defaults.
            CharacterView defaults;
            // All five fields are read before the component is added. value() falls back only when
            // the key is missing and throws when the stored type cannot be converted, so a bad
            // field leaves no half-configured view on the object.
            const float walk = fields.value("walkSpeed", defaults.walkSpeed);
            const float run = fields.value("runSpeed", defaults.runSpeed);
            const float turn = fields.value("turnSpeed", defaults.turnSpeed);
            const float stop = fields.value("stopDistance", defaults.stopDistance);
            const float act = fields.value("actDistance", defaults.actDistance);
            auto& view = object.AddComponent<CharacterView>();
            view.walkSpeed = walk;
            view.runSpeed = run;
            view.turnSpeed = turn;
            view.stopDistance = stop;
            view.actDistance = act;
        });
    // {"type": "Nameplate"}: the text mesh of the object (one is added when it has none) shows the name.
    engine::PrefabComponentRegistry::Register(std::string(TextConstants::NameplateComponentType),
        [](engine::GameObject& object, const nlohmann::json&) {
            // Looks for a text mesh already on the object first, so one added earlier keeps its
            // settings and is not doubled. This makes the order of components in the content
            // matter: a text mesh has to come before the nameplate to be found here.
            auto* text = object.GetComponent<engine::TextMesh>();
            if (!text)
                text = &object.AddComponent<engine::TextMesh>();
            object.AddComponent<Nameplate>().text = text;
        });
    RegisterPlain<ExitMarker>(TextConstants::ExitMarkerComponentType);
    RegisterPlain<ClickableObject>(TextConstants::ClickableObjectComponentType);
    // {"type": "WorldObjectK", "usable": true} and {"type": "WorldObjectS", "enterable": true}: a
    // click on a usable or enterable structure takes the avatar to work at it or into it.
    engine::PrefabComponentRegistry::Register(std::string(TextConstants::WorldObjectKComponentType),
        [](engine::GameObject& object, const nlohmann::json& fields) {
            // A missing flag means false, so a structure has to opt in to being usable. The flag
            // is read before the component is added, as for the character view.
            const bool usable = fields.value(std::string(TextConstants::UsableField), false);
            object.AddComponent<WorldObjectK>().SetUsable(usable);
        });
    engine::PrefabComponentRegistry::Register(std::string(TextConstants::WorldObjectSComponentType),
        [](engine::GameObject& object, const nlohmann::json& fields) {
            // Same pattern as the usable flag: absent means not enterable.
            const bool enterable = fields.value(std::string(TextConstants::EnterableField), false);
            object.AddComponent<WorldObjectS>().SetEnterable(enterable);
        });
    // These three kinds take no fields from the content; what sets them apart is held in their
    // compile-time Traits.
    RegisterPlain<WorldObjectW>(TextConstants::WorldObjectWComponentType);
    RegisterPlain<WorldObjectH>(TextConstants::WorldObjectHComponentType);
    RegisterPlain<WorldObjectM>(TextConstants::WorldObjectMComponentType);
}

engine::GameObject& WorldObjectPrefabs::MapCell(std::uint8_t kind)
{
    // to_string receives the kind promoted to int, so kind 12 is formatted as the digits 12 and
    // not as the character with that code. The number is part of the name, which gives each kind
    // its own prefab name.
    engine::GameObject& prefab = engine::GameObject::CreatePrefab(
        foundation::CompositeFormat::Format(TextConstants::MapCellPrefabFormat, { std::to_string(kind) }));
    prefab.SetLayer(WorldLayerUtility::GroundLayer);
    auto& collider = prefab.AddComponent<engine::BoxCollider>();
    // The box is one unit high and centred at -0.5, so it spans heights -1 to 0: the walkable top
    // lies exactly at 0 while the thickness stays below ground. Changing the height means moving
    // the centre to minus half of it.
    collider.SetSize(engine::Vector3(MapCoordinates::GridCellSize, 1.0f, MapCoordinates::GridCellSize));
    collider.SetCenter(engine::Vector3(0.0f, -0.5f, 0.0f));
    // The kind is stored on the component as well as in the name, so it can be read without
    // parsing the name.
    prefab.AddComponent<MapCellObject>().SetCellKind(kind);
    return prefab;
}

engine::GameObject& WorldObjectPrefabs::Character(std::string name)
{
    engine::GameObject& prefab = engine::GameObject::CreatePrefab(std::move(name));
    // No settings are applied, so the view keeps the defaults that the JSON route also falls back
    // to.
    prefab.AddComponent<CharacterView>();
    return prefab;
}

engine::GameObject& WorldObjectPrefabs::Effect(std::string name)
{
    engine::GameObject& prefab = engine::GameObject::CreatePrefab(std::move(name));
    // Only the component is added; its fields stay at their class defaults.
    prefab.AddComponent<TimedEffect>();
    return prefab;
}

engine::GameObject& WorldObjectPrefabs::MessageHandler()
{
    engine::GameObject& prefab = engine::GameObject::CreatePrefab(std::string(TextConstants::MessageHandlerNamePrefab));
    // The handler sits on the prefab's root object, with no children beneath it.
    prefab.AddComponent<net::ServerMessageHandler>();
    return prefab;
}

engine::GameObject& WorldObjectPrefabs::UnitCatalogue(std::vector<UnitPrefabEntry> entries)
{
    engine::GameObject& prefab = engine::GameObject::CreatePrefab(std::string(TextConstants::UnitCatalogueNamePrefab));
    // The list is taken by value and moved in, so a caller that passes a temporary or a moved
    // vector pays for no copy of the entries. An empty list is accepted and gives a catalogue
    // without entries.
    prefab.AddComponent<UnitPrefabCatalog>().entries = std::move(entries);
    return prefab;
}

engine::GameObject& WorldObjectPrefabs::EffectCatalogue(std::vector<TimedEffectCatalogue::Entry> entries)
{
    engine::GameObject& prefab = engine::GameObject::CreatePrefab(std::string(TextConstants::EffectCatalogueNamePrefab));
    // Ownership of the entries passes to the component in the same way as for the units.
    prefab.AddComponent<TimedEffectCatalogue>().entries = std::move(entries);
    return prefab;
}

} // namespace world
