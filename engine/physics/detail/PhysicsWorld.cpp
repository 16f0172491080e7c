/*
 * Keeps the registry of live colliders and bodies, the broad phase over the colliders' bounds, and
 * the current trigger contacts. Add gives a collider an entry and marks it dirty; Sync or ShapeOf
 * later rebuilds its shape, and Place files the entry in the tree or in the loose list.
 * UpdateTriggers syncs, collects overlapping pairs, compares them with the stored contacts and
 * sends the differences through Send and Deliver. Entries, tree leaves, the loose list and the
 * dirty list refer to one another by index, so whatever moves an element must also correct the
 * index that points at it.
 */
#include "engine/physics/detail/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

// Behaviours on the collider's object and on its rigidbody's object hear about its triggers;
// disabled behaviours too, so that one can switch itself on in response.
void Deliver(Collider& self, const Ref<Collider>& other, bool enter)
{
    // The receivers are collected before the first message goes out, because a handler may add or
    // destroy components while the list is being walked.
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* behaviour : self.gameObject().GetComponents<Behaviour>())
        receivers.emplace_back(behaviour);
    // A body on the collider's own object is skipped, since its behaviours are already in the list
    // and would hear the message twice.
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject()) {
        for (Behaviour* behaviour : body->gameObject().GetComponents<Behaviour>())
            receivers.emplace_back(behaviour);
    }
    const char* message = enter ? "OnTriggerEnter" : "OnTriggerExit";
    for (const Ref<Behaviour>& receiver : receivers) {
        // Tested anew for each receiver: an earlier handler may have destroyed this one or the
        // other collider.
        if (!receiver || !other)
            continue;
        CallGuarded([&] { return receiver->name() + ": " + message; }, [&] {
            if (enter)
                receiver->OnTriggerEnter(*other);
            else
                receiver->OnTriggerExit(*other);
        });
    }
}

constexpr double kNoLimit = INFINITY;

} // namespace

RaycastHit MakeHit(const CastHit& hit, Collider& collider)
{
    RaycastHit result;
    result.point = hit.point.ToVector3();
    result.normal = hit.normal.ToVector3();
    result.distance = static_cast<float>(hit.distance);
    result.collider = &collider;
    result.rigidbody = collider.attachedRigidbody();
    return result;
}

PhysicsWorld& PhysicsWorld::Instance()
{
    static PhysicsWorld world;
    return world;
}

// The shape lives in the collider's registration, not in the entry, so it stays where it is when
// entries move within m_entries.
const WorldShape& PhysicsWorld::Entry::shape() const { return collider->m_registration->shape; }

PhysicsWorld::Entry& PhysicsWorld::EntryOf(const Collider& collider)
{
    // The collider must be registered: an index of -1 would become a huge size_t. The reference
    // holds only until m_entries grows or entries are moved by Remove.
    return m_entries[static_cast<size_t>(collider.m_registration->registryIndex)];
}

int PhysicsWorld::ScanIndex(const Collider& collider) { return collider.m_registration->registryIndex; }

void PhysicsWorld::Add(Collider& collider)
{
    if (collider.m_registration->registryIndex >= 0)
        return;
    // Must be set before MarkDirty, which finds the entry through this index.
    collider.m_registration->registryIndex = static_cast<int>(m_entries.size());
    Entry& entry = m_entries.emplace_back();
    entry.collider = &collider;
    entry.object = &collider.gameObject();
    entry.trigger = collider.isTrigger();
    collider.transform().AddWatcher(collider);
    MarkDirty(collider);
    EnsureHook();
}

void PhysicsWorld::Remove(Collider& collider, bool notify)
{
    const int index = collider.m_registration->registryIndex;
    if (index < 0)
        return;
    Entry& entry = EntryOf(collider);
    // The slot is blanked instead of erased, so the dirtySlot of the other entries stays right.
    if (entry.dirtySlot >= 0)
        m_dirty[static_cast<size_t>(entry.dirtySlot)] = nullptr;
    // Has to come before the entry is overwritten below, while its leaf and looseSlot can still be
    // read.
    Unplace(entry);
    collider.transform().RemoveWatcher(collider);
    // The last entry fills the gap. Removing index 2 of 5 moves entry 4 to place 2, so its
    // registryIndex and its leaf's payload both become 2. The dirty and loose lists hold collider
    // pointers, and the slots travel with the entry, so they need no change.
    if (static_cast<size_t>(index) + 1 != m_entries.size()) {
        entry = std::move(m_entries.back());
        entry.collider->m_registration->registryIndex = index;
        if (entry.leaf >= 0)
            m_tree.SetPayload(entry.leaf, index);
    }
    m_entries.pop_back();
    collider.m_registration->registryIndex = -1;
    collider.m_registration->stale = true; // its own cache check starts afresh

    // The contacts leave m_contacts before any message is sent, since a handler may itself remove
    // colliders and change that list.
    std::vector<Contact> ended;
    std::erase_if(m_contacts, [&](const Contact& contact) {
        const bool involved = contact.first.Identity() == &collider || contact.second.Identity() == &collider;
        if (involved)
            ended.push_back(contact);
        return involved;
    });
    for (const Contact& contact : ended) {
        if (notify)
            Send(contact, false);
    }
    // Checked after the messages, because a handler may have registered a collider in the
    // meantime. With no entries left, the dirty list holds nothing but nulls.
    if (m_entries.empty()) {
        m_dirty.clear();
        DropHook();
    }
}

void PhysicsWorld::MarkDirty(const Collider& collider)
{
    Entry& entry = EntryOf(collider);
    if (entry.dirtySlot >= 0)
        return;
    // Colliders that left since the last query leave holes; close them before the list
    // outgrows the world.
    if (m_dirty.size() >= 2 * m_entries.size() + 64) {
        // With 10 entries this happens at 84 slots, of which at most 10 are in use, so the cost is
        // spread over many calls. Erasing shifts the remaining colliders, hence the renumbering.
        std::erase(m_dirty, nullptr);
        for (size_t i = 0; i < m_dirty.size(); ++i)
            EntryOf(*m_dirty[i]).dirtySlot = static_cast<int>(i);
    }
    entry.dirtySlot = static_cast<int>(m_dirty.size());
    m_dirty.push_back(entry.collider);
}

// The flag does not affect the shape, so nothing is marked dirty; the next UpdateTriggers reads
// it.
void PhysicsWorld::SetTrigger(const Collider& collider, bool trigger) { EntryOf(collider).trigger = trigger; }

const WorldShape& PhysicsWorld::ShapeOf(const Collider& collider)
{
    Entry& entry = EntryOf(collider);
    if (entry.dirtySlot >= 0) {
        // Rebuilds this one collider and blanks its slot, so that Sync skips it later and the
        // others stay dirty.
        m_dirty[static_cast<size_t>(entry.dirtySlot)] = nullptr;
        entry.dirtySlot = -1;
        Rebuild(entry);
    } else if (entry.heightField && entry.source != collider.SourceStamp()) {
        Rebuild(entry);
    }
    return entry.shape();
}

void PhysicsWorld::Sync()
{
    for (Collider* collider : m_dirty) {
        if (!collider)
            continue;
        Entry& entry = EntryOf(*collider);
        entry.dirtySlot = -1;
        Rebuild(entry);
    }
    // By now each listed entry has dirtySlot -1, so none refers to a slot that is about to vanish.
    m_dirty.clear();
    // A height field also follows its samples, which tell no one when they change. It stays a
    // height field, and so beside the tree, when rebuilt.
    for (Collider* collider : m_loose) {
        Entry& entry = EntryOf(*collider);
        if (entry.heightField && entry.source != collider->SourceStamp())
            Rebuild(entry);
    }
}

void PhysicsWorld::Rebuild(Entry& entry)
{
    entry.collider->RebuildShape();
    const WorldShape& shape = entry.shape();
    entry.bounds = shape.bounds;
    entry.heightField = shape.isHeightField;
    entry.source = entry.collider->SourceStamp();
    Place(entry);
}

void PhysicsWorld::Place(Entry& entry)
{
    const Aabb box = Aabb::Of(entry.bounds);
    // An entry sits in one place at most: while leaf is set, looseSlot is -1, and the other way
    // round. Changing sides therefore clears the old place first.
    if (entry.heightField || !box.IsFinite()) {
        if (entry.leaf >= 0) {
            m_tree.Remove(entry.leaf);
            entry.leaf = -1;
        }
        if (entry.looseSlot < 0) {
            entry.looseSlot = static_cast<int>(m_loose.size());
            m_loose.push_back(entry.collider);
        }
        return;
    }
    if (entry.looseSlot >= 0)
        Unplace(entry);
    // A new leaf's payload is worked out from the entry's address, so the entry passed in must be
    // the element of m_entries itself, not a copy.
    if (entry.leaf >= 0)
        m_tree.Move(entry.leaf, box);
    else
        entry.leaf = m_tree.Insert(box, static_cast<int>(&entry - m_entries.data()));
}

void PhysicsWorld::Unplace(Entry& entry)
{
    if (entry.leaf >= 0) {
        m_tree.Remove(entry.leaf);
        entry.leaf = -1;
    }
    if (entry.looseSlot >= 0) {
        const auto slot = static_cast<size_t>(entry.looseSlot);
        // The last collider fills the gap. If this entry is the last one, the next line writes its
        // own looseSlot again, which is why the reset to -1 comes at the end.
        m_loose[slot] = m_loose.back();
        EntryOf(*m_loose[slot]).looseSlot = static_cast<int>(slot);
        m_loose.pop_back();
        entry.looseSlot = -1;
    }
}

void PhysicsWorld::AddBody(Rigidbody& body)
{
    if (std::find(m_bodies.begin(), m_bodies.end(), &body) == m_bodies.end())
        m_bodies.push_back(&body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) { std::erase(m_bodies, &body); }

void PhysicsWorld::EnsureHook()
{
    // Without a current Player nothing is hooked, and the next collider to register tries again. A
    // different Player replaces the old hook.
    Player* player = Player::TryCurrent();
    if (!player || (player == m_player && m_hook.Subscribed()))
        return;
    m_player = player;
    m_hook = player->AddHook(FramePhase::FixedStep, [] { PhysicsWorld::Instance().UpdateTriggers(); });
}

void PhysicsWorld::DropHook()
{
    m_hook.Reset();
    m_player = nullptr;
}

bool PhysicsWorld::HasContact(const Contact& contact) const
{
    return std::find(m_contacts.begin(), m_contacts.end(), contact) != m_contacts.end();
}

void PhysicsWorld::Send(const Contact& contact, bool enter)
{
    if (Collider* first = contact.first.get())
        Deliver(*first, contact.second, enter);
    // Looked up only now, because a handler on the first side may have destroyed the second.
    if (Collider* second = contact.second.get())
        Deliver(*second, contact.first, enter);
}

void PhysicsWorld::UpdateTriggers()
{
    // Contacts alone are reason enough to go on: once the last body has left, no pair is found and
    // the old contacts get their exits.
    if (m_bodies.empty() && m_contacts.empty())
        return;
    Sync();

    // A pair counts when one side is a trigger and a rigidbody carries at least one side; the
    // colliders of one body never trigger each other.
    std::vector<std::pair<Collider*, Collider*>> found;
    const std::vector<Rigidbody*> bodies = m_bodies;
    for (Rigidbody* body : bodies) {
        for (Collider* mine : body->gameObject().GetComponentsInChildren<Collider>()) {
            // Unregistered colliders have no entry to look up, and colliders under a nested body
            // belong to that body's own turn.
            if (mine->m_registration->registryIndex < 0 || mine->attachedRigidbody() != body)
                continue;
            const Entry& self = EntryOf(*mine);
            const WorldShape& shape = self.shape();
            const Aabb box = Aabb::Of(shape.bounds);
            auto near = [&box](const Aabb& node, double&) { return node.Touches(box); };
            ForEachCandidate(near, kNoLimit, [&](const Entry& other) {
                if (other.collider == mine || (!self.trigger && !other.trigger))
                    return;
                // Entries from the loose list and from the full scan arrive without a box test, so
                // the bounds are compared here before the dearer shape test.
                if (!shape.bounds.Intersects(other.bounds))
                    return;
                if (other.collider->attachedRigidbody() == body || !Overlaps(shape, other.shape()))
                    return;
                // The lower instance ID goes first. When both sides have bodies, the pair 7 and 12
                // is found twice, both times as (7, 12), so sorting puts the copies side by side
                // for unique to drop one.
                if (other.collider->GetInstanceID() < mine->GetInstanceID())
                    found.emplace_back(other.collider, mine);
                else
                    found.emplace_back(mine, other.collider);
            });
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::pair(a.first->GetInstanceID(), a.second->GetInstanceID())
            < std::pair(b.first->GetInstanceID(), b.second->GetInstanceID());
    });
    found.erase(std::unique(found.begin(), found.end()), found.end());

    std::vector<Contact> next;
    next.reserve(found.size());
    for (const auto& [first, second] : found)
        next.push_back({ Ref<Collider>(first), Ref<Collider>(second) });
    std::vector<Contact> exits;
    // If the old contacts are A and B and the new ones B and C, A gets an exit, C an enter, and B
    // no message.
    for (const Contact& contact : m_contacts) {
        if (std::find(next.begin(), next.end(), contact) == next.end())
            exits.push_back(contact);
    }
    std::vector<Contact> enters;
    for (const Contact& contact : next) {
        if (!HasContact(contact))
            enters.push_back(contact);
    }
    // Stored before the first message, so that a handler that removes a collider works on the new
    // list and HasContact below sees the result.
    m_contacts = std::move(next);
    // A message may disable a collider and end a contact that has not been announced yet.
    for (const Contact& contact : exits)
        Send(contact, false);
    for (const Contact& contact : enters) {
        if (HasContact(contact))
            Send(contact, true);
    }
}

} // namespace engine::detail
