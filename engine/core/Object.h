#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Object;

namespace detail {

// Shared between an object and every Ref to it; `object` turns null when the object is destroyed.
struct Liveness {
    Object* object = nullptr;
};

} // namespace detail

// The base of every scene object, component and asset: a name, a process-unique instance id and
// a destroyed state. A copy is a new object (new id) with the same name; Refs never follow a copy.
class Object {
public:
    Object();
    explicit Object(std::string name);
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int GetInstanceID() const { return m_instanceId; }

    // True once Destroy was called (the object still exists until the end of the frame) or the
    // object has been destroyed.
    bool IsDestroyRequested() const { return m_destroyRequested || !m_liveness->object; }
    bool IsAlive() const { return m_liveness->object != nullptr; }

    // Destroys the object at the end of the current frame (or after `delaySeconds` of game time).
    // Without a running frame loop the object is destroyed at once.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    static void Destroy(Object& object, float delaySeconds = 0.0f) { Destroy(&object, delaySeconds); }
    // Destroys the object now: its components get OnDisable and OnDestroy, Refs to it test false.
    static void DestroyImmediate(Object* object);
    static void DestroyImmediate(Object& object) { DestroyImmediate(&object); }

    const std::shared_ptr<detail::Liveness>& liveness() const { return m_liveness; }

protected:
    // How this kind of object goes away. Scene objects detach and free themselves; assets that
    // are shared release their data and only turn dead (their memory stays with their owners).
    virtual void DestroyNow();
    // Turns every Ref to this object false. Called by DestroyNow and by the destructor.
    void MarkDead();

private:
    friend class Player;
    void SetDestroyRequested() { m_destroyRequested = true; }

    std::string m_name;
    int m_instanceId;
    bool m_destroyRequested = false;
    std::shared_ptr<detail::Liveness> m_liveness;
};

} // namespace engine
