#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/math/Bounds.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/ChainStamp.h"
#include "engine/physics/detail/Shape.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Player;
class Rigidbody;
class Transform;

namespace detail {

RaycastHit MakeHit(const CastHit& hit, Collider& collider);

// The enabled colliders and active rigidbodies, and the trigger contacts between them.
// A query walks every collider, so what it reads first is kept here in one array: the cache
// check of each shape, its bounds and its trigger flag. Trigger contacts are refreshed once per
// fixed step by a hook on the current Player, added when the first collider registers and
// removed when the last one leaves (so each new Player gets its own). Main thread only.
class PhysicsWorld {
public:
    struct Entry {
        Collider* collider = nullptr;
        const GameObject* object = nullptr;
        ChainStamp stamp;
        Bounds bounds;
        std::uint64_t source = 0;
        bool stale = true;
        bool trigger = false;
        bool heightField = false;

        const WorldShape& shape() const;
    };

    static PhysicsWorld& Instance();

    void Add(Collider& collider);
    // Ends the collider's trigger contacts (each side gets OnTriggerExit unless `notify` is
    // false, as from a destructor) and forgets it.
    void Remove(Collider& collider, bool notify = true);
    void MarkStale(const Collider& collider);
    void SetTrigger(const Collider& collider, bool trigger);
    // The collider's shape, rebuilt first when its transform chain or settings changed.
    const WorldShape& ShapeOf(const Collider& collider);
    // Rebuilds the entry's shape when its transform chain or settings changed.
    void Refresh(Entry& entry)
    {
        if (entry.stale || entry.heightField || !entry.stamp.Matches(EntryTransform(entry)))
            RefreshSlow(entry);
    }
    std::vector<Entry>& entries() { return m_entries; }

    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

    // Finds the trigger overlaps of this moment and sends the exits, then the enters.
    void UpdateTriggers();

private:
    struct Contact {
        Ref<Collider> first;
        Ref<Collider> second;
        bool operator==(const Contact& other) const
        {
            return first.Identity() == other.first.Identity() && second.Identity() == other.second.Identity();
        }
    };

    static const Transform& EntryTransform(const Entry& entry);
    void RefreshSlow(Entry& entry);
    void EnsureHook();
    void DropHook();
    bool HasContact(const Contact& contact) const;
    static void Send(const Contact& contact, bool enter);

    std::vector<Entry> m_entries;
    std::vector<Rigidbody*> m_bodies;
    std::vector<Contact> m_contacts;
    Player* m_player = nullptr;
    Subscription m_hook;
};

} // namespace detail
} // namespace engine
