#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class Transform;

namespace detail {
// The originals of a tree being cloned and their copies.
struct CloneMap;
} // namespace detail

enum class InstantiateMode {
    // The copy becomes active as the original is, and receives Awake and OnEnable at once.
    Normal,
    // The copy's root starts inactive whatever the original is; the caller activates it (after
    // injecting into its components, say) with SetActive(true).
    Inactive,
};

// A node of the scene: a name, a layer, an active flag, a transform and components.
// Game objects are made with Create (in the active scene or under a parent) or CreatePrefab
// (kept outside every scene: never active, never updated, the original of Instantiate).
class GameObject final : public Object {
public:
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    static GameObject& CreatePrefab(std::string name);
    // Copies the tree under `original` with every component; Refs that point into the copied tree
    // point into the copy. The copy's root is named like the original with " (Clone)" appended.
    static GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
        InstantiateMode mode = InstantiateMode::Normal);
    template<typename T>
        requires std::is_base_of_v<Component, T>
    static T& Instantiate(const T& original, Transform* parent = nullptr,
        InstantiateMode mode = InstantiateMode::Normal);
    // The first active object with the name in the active scene; a name with '/' is a path from a
    // root. Null when there is none.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    Transform& transform() const { return *m_transform; }
    Scene* scene() const { return m_scene; }

    bool activeSelf() const { return m_activeSelf; }
    // Active itself, every parent active, and in a loaded scene.
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    int layer() const { return m_layer; }
    void SetLayer(int layer);
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    // Part of a prefab: kept outside the loaded scenes.
    bool isPrefab() const;

    template<typename T, typename... Args>
        requires std::is_base_of_v<Component, T>
    T& AddComponent(Args&&... args);

    template<typename T>
    T* GetComponent() const;
    template<typename T>
    void GetComponents(std::vector<T*>& out) const;
    template<typename T>
    std::vector<T*> GetComponents() const;
    // This object first, then the children depth first. Without includeInactive only objects
    // active in their tree count.
    template<typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template<typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then each parent up to the root.
    template<typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    size_t ComponentCount() const { return m_components.size(); }
    Component& ComponentAt(size_t index) const { return *m_components.at(index); }

    // Active itself and every parent active, whether or not the tree is in a scene.
    bool IsActiveInTree() const;

protected:
    void DestroyNow() override;

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    struct Key { };

public:
    // Made through Create, CreatePrefab and Instantiate only.
    GameObject(Key, std::string name);

private:
    Component& AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner);
    void ReplaceTransform(std::unique_ptr<Transform> transform, Component::Cloner cloner);
    void RemoveComponent(Component& component);
    // Brings the cached active state of this tree up to date and sends the messages.
    void RefreshActivation();
    void CollectActivationChanges(bool parentActive, std::vector<Ref<GameObject>>& activated,
        std::vector<Ref<GameObject>>& deactivated);
    void SendActivated();
    void SendDeactivated();
    void SetSceneRecursive(Scene* scene);
    bool ParentActiveInHierarchy() const;

    template<typename T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& out, bool firstOnly) const;

    // Instantiates the tree of `source` and returns the copy of `target`, an object in that tree.
    static Object& InstantiateAndFind(const GameObject& source, const Object& target, Transform* parent,
        InstantiateMode mode);
    static std::unique_ptr<GameObject> MakeDetached(std::string name);
    // Puts a new tree under the parent, or at the root of the active scene, and activates it as
    // its new place says.
    static GameObject& Place(std::unique_ptr<GameObject> object, Transform* parent);

    // Steps of an instantiation.
    static std::unique_ptr<GameObject> CloneTree(const GameObject& source, detail::CloneMap& map);
    static std::unique_ptr<GameObject> CloneShell(const GameObject& source);
    static Component* CloneComponentInto(GameObject& target, const Component& component);
    static void AdoptChild(GameObject& parent, std::unique_ptr<GameObject> child);

    std::vector<std::unique_ptr<Component>> m_components;
    Transform* m_transform = nullptr;
    Scene* m_scene = nullptr;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroying = false;
};

namespace detail {

template<typename T>
std::unique_ptr<Component> CloneComponent(const Component& original)
{
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(original));
    } else {
        return nullptr;
    }
}

} // namespace detail

} // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template<typename T, typename... Args>
    requires std::is_base_of_v<Component, T>
T& GameObject::AddComponent(Args&&... args)
{
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(component), &detail::CloneComponent<T>);
    } else {
        AttachComponent(std::move(component), &detail::CloneComponent<T>);
    }
    return result;
}

template<typename T>
T* GameObject::GetComponent() const
{
    for (const auto& component : m_components) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && component->IsAlive())
            return match;
    }
    return nullptr;
}

template<typename T>
void GameObject::GetComponents(std::vector<T*>& out) const
{
    for (const auto& component : m_components) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && component->IsAlive())
            out.push_back(match);
    }
}

template<typename T>
std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> out;
    GetComponents(out);
    return out;
}

template<typename T>
void GameObject::CollectInChildren(bool includeInactive, std::vector<T*>& out, bool firstOnly) const
{
    if (!includeInactive && !m_activeSelf)
        return;
    GetComponents(out);
    if (firstOnly && !out.empty())
        return;
    for (size_t i = 0; i < m_transform->childCount(); ++i) {
        m_transform->GetChild(i).gameObject().CollectInChildren(includeInactive, out, firstOnly);
        if (firstOnly && !out.empty())
            return;
    }
}

template<typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !IsActiveInTree())
        return nullptr;
    std::vector<T*> found;
    CollectInChildren(includeInactive, found, true);
    return found.empty() ? nullptr : found.front();
}

template<typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    if (!includeInactive && !IsActiveInTree())
        return found;
    CollectInChildren(includeInactive, found, false);
    return found;
}

template<typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const
{
    for (const Transform* node = m_transform; node; node = node->parent()) {
        const GameObject& object = node->gameObject();
        if (!includeInactive && !object.IsActiveInTree())
            continue;
        if (T* match = object.GetComponent<T>())
            return match;
    }
    return nullptr;
}

template<typename T>
    requires std::is_base_of_v<Component, T>
T& GameObject::Instantiate(const T& original, Transform* parent, InstantiateMode mode)
{
    Object& copy = InstantiateAndFind(original.gameObject(), original, parent, mode);
    return static_cast<T&>(copy);
}

template<typename T>
T* Component::GetComponent() const
{
    return m_gameObject->GetComponent<T>();
}

template<typename T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}

template<typename T>
T* Component::GetComponentInParent(bool includeInactive) const
{
    return m_gameObject->GetComponentInParent<T>(includeInactive);
}

template<typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return m_gameObject->GetComponentsInChildren<T>(includeInactive);
}

} // namespace engine
