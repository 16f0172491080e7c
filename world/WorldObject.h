#pragma once

#include "foundation/BundleCatalogue.h"
#include "foundation/IPlacedObject.h"

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

namespace world {

// What makes one kind of placed world object differ from the others: its code letter, the
// content it comes from, and what its spawner and registry do with a new object.
struct WorldObjectTraits {
    // The first letter of the names of this kind.
    char letter;
    foundation::BundleKey content;
    // New objects are put on the ground under the asked position; otherwise they stay where the
    // prefab's copy stands.
    bool snapsOnSpawn;
    // The object keeps the name it was asked for.
    bool keepsName;
    std::string_view registryRoot;
};

// A placed object of the world (one of the five kinds that the server's placement lists name by
// letter). It lives in its kind's pool between placements: its pool key is the variant number of
// its name, set when it is made.
class WorldObject : public engine::Behaviour, public foundation::IPlacedObject {
public:
    int PoolKey() const override { return m_poolKey; }
    void SetPoolKey(int key) override { m_poolKey = key; }
    // Resets the object (ResetForPool), then hides it at the origin and deactivates it.
    void ReturnToPool() override;

    float ClearanceRadius() const override { return m_clearanceRadius; }
    void SetClearanceRadius(float radius) { m_clearanceRadius = radius; }
    // Moves the object to the position's x and z, at the ground height found there (0 over no
    // ground).
    void PlaceOnGround(engine::Vector3 position) override;

    // The name it was asked for, for the kinds that keep it; empty otherwise.
    const std::string& ObjectName() const { return m_objectName; }
    void SetObjectName(std::string_view name) { m_objectName = name; }

protected:
    // What a kind clears before its object is stacked in the pool.
    virtual void ResetForPool() { }

private:
    int m_poolKey = -1;
    float m_clearanceRadius = 0.5f;
    std::string m_objectName;
};

} // namespace world
