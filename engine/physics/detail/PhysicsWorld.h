#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/math/Bounds.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/AabbTree.h"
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
// Each collider's world shape is rebuilt only after its transform (or an ancestor) or one of its
// settings changed: the collider watches its transform and puts itself on a dirty list, which
// the next query works off. The broad phase is a bounding-volume hierarchy over the shapes'
// bounds; height fields, whose solid reaches below their bounds, and shapes with unbounded or
// undefined bounds stay beside it, in a short list every query visits. Trigger contacts are
// refreshed once per fixed step by a hook on the current Player, added when the first collider
// registers and removed when the last one leaves (so each new Player gets its own). Main
// thread only.
class PhysicsWorld {
public:
    struct Entry {
        Collider* collider = nullptr;
        const GameObject* object = nullptr;
        Bounds bounds;
        std::uint64_t source = 0;
        int leaf = -1;       // in the tree, or -1
        int looseSlot = -1;  // in the list beside it, or -1
        int dirtySlot = -1;  // on the dirty list, or -1
        bool trigger = false;
        bool heightField = false;

        const WorldShape& shape() const;
    };

    static PhysicsWorld& Instance();

    void Add(Collider& collider);
    // Ends the collider's trigger contacts (each side gets OnTriggerExit unless `notify` is
    // false, as from a destructor) and forgets it.
    void Remove(Collider& collider, bool notify = true);
    // The collider's shape is to be rebuilt before the next query.
    void MarkDirty(const Collider& collider);
    void SetTrigger(const Collider& collider, bool trigger);
    // The collider's shape, rebuilt first when its transform chain or settings changed.
    const WorldShape& ShapeOf(const Collider& collider);

    // Rebuilds the shapes that changed and brings the broad phase up to date. Queries call it
    // first; the walks below read what it left.
    void Sync();
    // Calls visit(entry) for every entry whose bounds might pass a node test that is monotone
    // in the box (see AabbTree::Walk; `test(box, key)`, `limit`), and for every entry beside
    // the tree. Without the broad phase, for every entry in order. visit must not change the
    // world.
    template<typename Test, typename Visit>
    void ForEachCandidate(Test&& test, const double& limit, Visit&& visit)
    {
        if (!m_broadPhase) {
            for (Entry& entry : m_entries)
                visit(entry);
            return;
        }
        for (Collider* loose : m_loose)
            visit(EntryOf(*loose));
        m_tree.Walk(test, limit, [&](int index) { visit(m_entries[static_cast<size_t>(index)]); });
    }
    // The collider's place in the scan over every collider; -1 outside the world.
    static int ScanIndex(const Collider& collider);
    // Whether queries use the broad phase (the default) or scan every collider; the scan is the
    // reference the broad phase is measured and tested against.
    void SetBroadPhase(bool enabled) { m_broadPhase = enabled; }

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

    Entry& EntryOf(const Collider& collider);
    void Rebuild(Entry& entry);
    // Puts the entry into the tree or beside it, as its bounds say.
    void Place(Entry& entry);
    void Unplace(Entry& entry);
    void EnsureHook();
    void DropHook();
    bool HasContact(const Contact& contact) const;
    static void Send(const Contact& contact, bool enter);

    std::vector<Entry> m_entries;
    std::vector<Collider*> m_dirty;  // null where a collider left the world
    std::vector<Collider*> m_loose;
    AabbTree m_tree;
    bool m_broadPhase = true;
    std::vector<Rigidbody*> m_bodies;
    std::vector<Contact> m_contacts;
    Player* m_player = nullptr;
    Subscription m_hook;
};

} // namespace detail
} // namespace engine
