#pragma once

#include "world/TimedEffectCatalogue.h"
#include "world/UnitPrefabCatalog.h"
#include "world/WorldObjectSpawner.h"

#include "engine/core/GameObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace world {

// The world's prefabs built in code, kept outside the scenes (engine::GameObject::CreatePrefab).
class WorldObjectPrefabs {
public:
    WorldObjectPrefabs() = delete;

    // A placed object of the kind; name it as the objects it makes (the kind's letter and a
    // variant), the name its spawner looks for in the content.
    template<WorldObjectKind T>
    static engine::GameObject& PlacedObject(std::string name)
    {
        engine::GameObject& prefab = engine::GameObject::CreatePrefab(std::move(name));
        prefab.AddComponent<T>();
        return prefab;
    }
    // Lets content prefabs name the world's ground pieces: {"type": "MapCellObject"} (its kind is
    // set when the cell factory makes it), characters and nameplates, the exit marker, clickable
    // objects, the five placed kinds (structures with their usable or enterable flag) and the
    // engine's colliders.
    static void RegisterPrefabComponents();
    // A map cell object of the kind: a flat ground piece one grid cell wide, its top at height 0, on
    // the ground layer, named as the cell factory looks for it.
    static engine::GameObject& MapCell(std::uint8_t kind);
    // A character model with its view.
    static engine::GameObject& Character(std::string name);
    // A timed effect without particles of its own.
    static engine::GameObject& Effect(std::string name);
    // The server list handler on its root.
    static engine::GameObject& MessageHandler();
    static engine::GameObject& UnitCatalogue(std::vector<UnitPrefabEntry> entries);
    static engine::GameObject& EffectCatalogue(std::vector<TimedEffectCatalogue::Entry> entries);
};

} // namespace world
