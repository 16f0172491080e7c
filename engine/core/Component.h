#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A part of a game object. Components are owned by their game object; the game object outlives
// every component on it, so `gameObject()` is always valid on a live component.
// A component that an instantiation must copy needs a copy constructor that copies its settings:
// Refs into the copied tree are pointed at the copy afterwards; events and runtime state are not
// copied.
class Component : public Object {
public:
    Component();
    Component(const Component& other);
    ~Component() override;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;

    template<typename T>
    T* GetComponent() const;
    template<typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template<typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template<typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    bool CompareTag(std::string_view tag) const;

protected:
    void DestroyNow() override;
    bool awoken() const { return m_awoken; }

    // Lifecycle entry points used by the game object; Behaviour turns them into messages.
    virtual void InternalAwake() { }
    virtual void InternalActivated() { }
    virtual void InternalDeactivated() { }
    virtual void InternalDestroy() { }

private:
    friend class GameObject;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* m_gameObject = nullptr;
    Cloner m_cloner = nullptr;
    bool m_awoken = false;
};

} // namespace engine
