#pragma once

#include "foundation/content/BundleCatalogue.h"
#include "foundation/placement/IPlacedObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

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
    // Whether a placed object of the kind may hang on one of the world's anchors: the anchor of
    // anchorName, or, when that is empty, the anchor named like the object; never an object named
    // noAnchorName.
    bool attaches = false;
    std::string_view anchorName = {};
    std::string_view noAnchorName = {};
};

// A placed object of the world (one of the five kinds that the server's placement lists name by
// letter). It lives in its kind's pool between placements: its pool key is the variant number of
// its name, set when it is made. An object may carry an "off" and an "on" visual, of which its
// state shows one.
class WorldObject : public engine::Behaviour, public foundation::IPlacedObject {
public:
    // Snaps the position to the ground in place (0 over no ground; x and z stay) and moves the
    // component there.
    static void PlaceOnGround(engine::Component& component, engine::Vector3& position);
    // Moves the component to the world origin and deactivates its game object.
    static void Hide(engine::Component& component);

    int PoolKey() const override { return m_poolKey; }
    void SetPoolKey(int key) override { m_poolKey = key; }
    // The release step of the pool: destroys the attached object, switches the state off, lets
    // the kind clear its own state (ResetForPool), then hides the object at the origin.
    void ReturnToPool() override;

    float ClearanceRadius() const override { return m_clearanceRadius; }
    void SetClearanceRadius(float radius) { m_clearanceRadius = radius; }
    // Moves the object to the position's x and z, at the ground height found there.
    void PlaceOnGround(engine::Vector3 position) override;

    // The name it was asked for, for the kinds that keep it; empty otherwise.
    const std::string& ObjectName() const { return m_objectName; }
    void SetObjectName(std::string_view name) { m_objectName = name; }

    // Keeps the attached object (a marker or a carried item; null clears it) and shows the off
    // visual for state 0, the on visual for any other state. A visual that is gone is skipped.
    void SetState(int state, engine::GameObject* attached);
    int State() const { return m_state; }
    engine::GameObject* Attached() const { return m_attached.get(); }
    void SetVisuals(engine::GameObject* offVisual, engine::GameObject* onVisual);

    // Hangs the anchor on the object (the anchor becomes its child) until the object is reset.
    void AttachAnchor(engine::Transform& anchor);
    bool IsAttached() const { return static_cast<bool>(m_anchor); }

protected:
    // What a kind clears before its object is stacked in the pool.
    virtual void ResetForPool() { }

private:
    int m_poolKey = -1;
    float m_clearanceRadius = 0.5f;
    std::string m_objectName;
    engine::Ref<engine::GameObject> m_offVisual;
    engine::Ref<engine::GameObject> m_onVisual;
    engine::Ref<engine::GameObject> m_attached;
    engine::Ref<engine::Transform> m_anchor;
    int m_state = 0;
};

} // namespace world
