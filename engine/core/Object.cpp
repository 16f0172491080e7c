/*
 * Gives each object an id and a shared liveness record, and ends its life by nulling the pointer
 * in that record, which is where a Ref looks. Destroy hands the object to the current Player;
 * without one it goes on to DestroyImmediate, which sets the request flag and calls the virtual
 * DestroyNow.
 */
#include "engine/core/Object.h"

#include "engine/core/Ref.h"
#include "engine/loop/Player.h"

#include <atomic>

namespace engine {
namespace {

int NextInstanceId()
{
    static std::atomic<int> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

namespace detail {

CloneScope*& CurrentCloneScope()
{
    // One scope per thread, so an instantiation does not track Refs copied on another thread.
    static thread_local CloneScope* scope = nullptr;
    return scope;
}

} // namespace detail

Object::Object()
    : Object(std::string())
{
}

Object::Object(std::string name)
    : m_name(std::move(name))
    , m_instanceId(NextInstanceId())
    , m_liveness(std::make_shared<detail::Liveness>(detail::Liveness{this}))
{
}

Object::Object(const Object& other)
    : Object(other.m_name)
{
}

Object::~Object() { MarkDead(); }

void Object::MarkDead() { m_liveness->object = nullptr; }

void Object::DestroyNow() { MarkDead(); }

void Object::Destroy(Object* object, float delaySeconds)
{
    if (!object || !object->IsAlive())
        return;
    if (auto* player = Player::TryCurrent()) {
        player->ScheduleDestroy(*object, delaySeconds);
        return;
    }
    DestroyImmediate(object);
}

void Object::DestroyImmediate(Object* object)
{
    if (!object || !object->IsAlive())
        return;
    // Set before DestroyNow, because an override may free the object and nothing may touch it
    // afterwards.
    object->m_destroyRequested = true;
    object->DestroyNow();
}

} // namespace engine
