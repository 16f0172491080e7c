#pragma once

#include "foundation/content/ContainerPrefabInstantiator.h"
#include "foundation/placement/GridPlacementMap.h"
#include "foundation/placement/IGroundProbe.h"
#include "foundation/placement/IPlacedObject.h"
#include "foundation/content/IPrefabCatalogue.h"
#include "foundation/content/IContentTexts.h"
#include "foundation/content/IPrefabSource.h"
#include "foundation/placement/IViewGrid.h"
#include "foundation/placement/PlacementSpawnerBase.h"
#include "foundation/placement/PooledObjectStore.h"
#include "foundation/TypeHandlerRegistry.h"
#include "foundation/placement/WorldObjectRegistry.h"

#include "engine/content/TextAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A small stand-in for the world of the placement containers: placed objects made from content
// prefabs through a real container, a registry kind with its pool and spawner, ground pieces and
// obstacles as real colliders, and a view range around a centre.
namespace support {

inline constexpr int GroundLayer = 8;

// A placed object whose ground is at height 0.
class FakePlacedObject : public engine::Behaviour, public foundation::IPlacedObject {
public:
    // Shows that the container injected the copy.
    void Construct(engine::Container&) { injected = true; }

    int PoolKey() const override { return m_poolKey; }
    void SetPoolKey(int key) override { m_poolKey = key; }
    void ReturnToPool() override
    {
        ++resets;
        gameObject().SetActive(false);
    }
    float ClearanceRadius() const override { return clearance; }
    void PlaceOnGround(engine::Vector3 position) override
    {
        transform().SetPosition(engine::Vector3(position.x, 0.0f, position.z));
    }

    float clearance = 0.25f;
    int resets = 0;
    bool injected = false;

private:
    int m_poolKey = -1;
};

class FakeGroundTile : public engine::Behaviour, public foundation::IGroundTile {
public:
    int Kind() const override { return kind; }
    int kind = 1;
};

// The world's probe, with the engine's casts.
class PhysicsGroundProbe final : public foundation::IGroundProbe {
public:
    const foundation::IGroundTile* FindTopmost(engine::Vector3 point) override
    {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(point + engine::Vector3(0.0f, 100.0f, 0.0f), engine::Vector3::down(), hit,
                engine::Mathf::Infinity, 1 << GroundLayer))
            return nullptr;
        return hit.collider->gameObject().GetComponent<FakeGroundTile>();
    }
    engine::GameObject* FindObstacle(engine::Vector3 point, float radius) override
    {
        radii.push_back(radius);
        engine::RaycastHit hit;
        if (!engine::Physics::SphereCast(point + engine::Vector3(0.0f, 100.0f, 0.0f), radius, engine::Vector3::down(),
                hit))
            return nullptr;
        engine::GameObject& object = hit.collider->gameObject();
        return object.layer() == GroundLayer ? nullptr : &object;
    }

    std::vector<float> radii;
};

// Covers the square of the half size around the centre (x and z).
class SquareViewGrid final : public foundation::IViewGrid {
public:
    bool IsWithinViewRange(engine::Vector3 position) const override
    {
        return std::abs(position.x - centre.x) <= halfSize && std::abs(position.z - centre.z) <= halfSize;
    }
    engine::Vector3 centre;
    float halfSize = 50.0f;
};

// Keys match the names they begin.
class PrefixCatalogue final : public foundation::IPrefabCatalogue {
public:
    std::optional<std::string> FindAssetName(std::string_view objectName) const override
    {
        for (const auto& [key, asset] : entries) {
            if (objectName.starts_with(key))
                return asset;
        }
        return std::nullopt;
    }
    std::vector<std::pair<std::string, std::string>> entries;
};

// The content's prefabs and text assets.
class FakePrefabSource final : public foundation::IPrefabSource, public foundation::IContentTexts {
public:
    engine::GameObject* FindPrefab(foundation::BundleKey key, std::string_view name) override
    {
        asked.emplace_back(key, std::string(name));
        const auto prefab = prefabs.find(std::string(name));
        return prefab == prefabs.end() ? nullptr : prefab->second;
    }
    // By position in `names`.
    engine::GameObject* FindPrefabAt(foundation::BundleKey key, std::size_t index) override
    {
        return index < names.size() ? FindPrefab(key, names[index]) : nullptr;
    }
    int IndexOfAsset(foundation::BundleKey, std::string_view name) override
    {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name)
                return static_cast<int>(i);
        }
        return -1;
    }
    const engine::TextAsset* FindText(foundation::BundleKey, std::string_view name) override
    {
        const auto text = texts.find(std::string(name));
        return text == texts.end() ? nullptr : text->second.get();
    }
    void AddText(std::string name, std::string content)
    {
        texts[name] = std::make_shared<engine::TextAsset>(name, std::move(content));
    }
    std::map<std::string, engine::GameObject*> prefabs;
    std::map<std::string, std::shared_ptr<engine::TextAsset>> texts;
    // The bundle's name list.
    std::vector<std::string> names;
    std::vector<std::pair<foundation::BundleKey, std::string>> asked;
};

using FakeStore = foundation::PooledObjectStore<FakePlacedObject>;
using FakeSpawner = foundation::PlacementSpawnerBase<FakePlacedObject>;
using FakeMap = foundation::GridPlacementMap<FakePlacedObject>;

// A registry kind as the world writes them: the pool first, else a new object from the content.
class FakeRegistry final : public foundation::WorldObjectRegistry<FakePlacedObject> {
public:
    FakeRegistry(engine::GameObject& root, FakeStore& pool, FakeSpawner& spawner)
        : WorldObjectRegistry(&root)
        , m_pool(pool)
        , m_spawner(spawner)
    {
    }

protected:
    FakePlacedObject* LookupByVariant(int variant, std::string_view name) override
    {
        return TakeOrSpawn(m_pool, m_spawner, variant, name);
    }

private:
    FakeStore& m_pool;
    FakeSpawner& m_spawner;
};

// Everything wired together. Make it while a Player runs: prefabs live in its scenes.
class PlacementWorld {
public:
    PlacementWorld()
        : root(engine::GameObject::Create("PlacedObjects"))
        , spawner(catalogue, foundation::BundleKey::CellObjects, instantiator, content)
        , registry(root, pool, spawner)
    {
        container.RegisterInjectable<FakePlacedObject>();
        handlers.RegisterHandler<FakePlacedObject>(registry);
        handlers.RegisterPool<FakePlacedObject>(pool);
    }

    // A prefab for the names that begin with the key.
    void AddPrefab(std::string key, std::string assetName)
    {
        engine::GameObject& prefab = engine::GameObject::CreatePrefab(assetName);
        prefab.AddComponent<FakePlacedObject>();
        content.prefabs[assetName] = &prefab;
        catalogue.entries.emplace_back(std::move(key), std::move(assetName));
    }

    FakeMap& MakeMap()
    {
        maps.push_back(std::make_unique<FakeMap>(handlers, view, ground));
        return *maps.back();
    }

    // Ground of the kind over the square of the half size around (x, z).
    static FakeGroundTile& MakeGround(int kind, float x, float z, float halfSize)
    {
        engine::GameObject& object = engine::GameObject::Create("Ground");
        object.SetLayer(GroundLayer);
        object.transform().SetPosition(engine::Vector3(x, -0.5f, z));
        object.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3(2 * halfSize, 1.0f, 2 * halfSize));
        auto& tile = object.AddComponent<FakeGroundTile>();
        tile.kind = kind;
        return tile;
    }

    // A one-unit box standing on the ground at (x, z).
    static engine::GameObject& MakeRock(float x, float z)
    {
        engine::GameObject& object = engine::GameObject::Create("Rock");
        object.transform().SetPosition(engine::Vector3(x, 0.5f, z));
        object.AddComponent<engine::BoxCollider>();
        return object;
    }

    engine::GameObject& root;
    engine::Container container;
    foundation::ContainerPrefabInstantiator instantiator{container};
    PrefixCatalogue catalogue;
    FakePrefabSource content;
    FakeStore pool;
    FakeSpawner spawner;
    FakeRegistry registry;
    foundation::TypeHandlerRegistry handlers;
    SquareViewGrid view;
    PhysicsGroundProbe ground;
    std::vector<std::unique_ptr<FakeMap>> maps;
};

} // namespace support
