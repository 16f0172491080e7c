#include "engine/physics/detail/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine::detail {
namespace {

// Behaviours on the collider's object and on its rigidbody's object hear about its triggers;
// disabled behaviours too, so that one can switch itself on in response.
void Deliver(Collider& self, const Ref<Collider>& other, bool enter)
{
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* behaviour : self.gameObject().GetComponents<Behaviour>())
        receivers.emplace_back(behaviour);
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject()) {
        for (Behaviour* behaviour : body->gameObject().GetComponents<Behaviour>())
            receivers.emplace_back(behaviour);
    }
    const char* message = enter ? "OnTriggerEnter" : "OnTriggerExit";
    for (const Ref<Behaviour>& receiver : receivers) {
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

const WorldShape& PhysicsWorld::Entry::shape() const { return collider->m_shape; }

void PhysicsWorld::Add(Collider& collider)
{
    if (collider.m_registryIndex >= 0)
        return;
    collider.m_registryIndex = static_cast<int>(m_entries.size());
    Entry& entry = m_entries.emplace_back();
    entry.collider = &collider;
    entry.object = &collider.gameObject();
    entry.trigger = collider.isTrigger();
    EnsureHook();
}

void PhysicsWorld::Remove(Collider& collider, bool notify)
{
    const int index = collider.m_registryIndex;
    if (index < 0)
        return;
    if (static_cast<size_t>(index) + 1 != m_entries.size()) {
        m_entries[index] = std::move(m_entries.back());
        m_entries[index].collider->m_registryIndex = index;
    }
    m_entries.pop_back();
    collider.m_registryIndex = -1;
    collider.m_stale = true; // its own cache check starts afresh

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
    if (m_entries.empty())
        DropHook();
}

void PhysicsWorld::MarkStale(const Collider& collider) { m_entries[collider.m_registryIndex].stale = true; }

void PhysicsWorld::SetTrigger(const Collider& collider, bool trigger)
{
    m_entries[collider.m_registryIndex].trigger = trigger;
}

const WorldShape& PhysicsWorld::ShapeOf(const Collider& collider)
{
    Entry& entry = m_entries[collider.m_registryIndex];
    Refresh(entry);
    return entry.shape();
}

const Transform& PhysicsWorld::EntryTransform(const Entry& entry) { return entry.object->transform(); }

void PhysicsWorld::RefreshSlow(Entry& entry)
{
    const Transform& transform = entry.object->transform();
    if (!entry.stale && entry.stamp.Matches(transform)
        && (!entry.heightField || entry.source == entry.collider->SourceStamp()))
        return;
    entry.collider->RebuildShape();
    const WorldShape& shape = entry.shape();
    entry.stamp.Record(transform);
    entry.bounds = shape.bounds;
    entry.heightField = shape.isHeightField;
    entry.source = entry.collider->SourceStamp();
    entry.stale = false;
}

void PhysicsWorld::AddBody(Rigidbody& body)
{
    if (std::find(m_bodies.begin(), m_bodies.end(), &body) == m_bodies.end())
        m_bodies.push_back(&body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) { std::erase(m_bodies, &body); }

void PhysicsWorld::EnsureHook()
{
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
    if (Collider* second = contact.second.get())
        Deliver(*second, contact.first, enter);
}

void PhysicsWorld::UpdateTriggers()
{
    if (m_bodies.empty() && m_contacts.empty())
        return;
    std::vector<Collider*> all;
    std::vector<Collider*> triggers;
    all.reserve(m_entries.size());
    for (Entry& entry : m_entries) {
        Refresh(entry);
        all.push_back(entry.collider);
        if (entry.trigger)
            triggers.push_back(entry.collider);
    }

    // A pair counts when one side is a trigger and a rigidbody carries at least one side; the
    // colliders of one body never trigger each other.
    std::vector<std::pair<Collider*, Collider*>> found;
    const std::vector<Rigidbody*> bodies = m_bodies;
    for (Rigidbody* body : bodies) {
        for (Collider* mine : body->gameObject().GetComponentsInChildren<Collider>()) {
            if (mine->m_registryIndex < 0 || mine->attachedRigidbody() != body)
                continue;
            const WorldShape& shape = mine->worldShape();
            for (Collider* other : mine->isTrigger() ? all : triggers) {
                if (other == mine || !shape.bounds.Intersects(other->worldShape().bounds))
                    continue;
                if (other->attachedRigidbody() == body || !Overlaps(shape, other->worldShape()))
                    continue;
                if (other->GetInstanceID() < mine->GetInstanceID())
                    found.emplace_back(other, mine);
                else
                    found.emplace_back(mine, other);
            }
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
    for (const Contact& contact : m_contacts) {
        if (std::find(next.begin(), next.end(), contact) == next.end())
            exits.push_back(contact);
    }
    std::vector<Contact> enters;
    for (const Contact& contact : next) {
        if (!HasContact(contact))
            enters.push_back(contact);
    }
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
