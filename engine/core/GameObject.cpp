/*
 * Builds, copies, activates and destroys trees of game objects. A new or cloned tree is first
 * assembled detached, then placed under a parent or in a scene, and only then is its activation
 * worked out, so component messages see a finished tree. Ownership runs downwards: a scene holds
 * root objects, a transform holds child objects, and an object holds its components. The cached
 * m_activeInHierarchy flag decides who gets messages; it is updated through the tree before the
 * first message goes out. Messages can change the tree, so the loops that send them walk lists of
 * Refs and test each one again.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/loop/Player.h"

#include <cassert>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace engine {

// Keys are the addresses of original game objects and components alike, so one lookup serves a Ref
// to either kind. It is a struct rather than an alias so that the header can forward declare it.
struct detail::CloneMap : std::unordered_map<const Object*, Object*> { };

namespace {

using CloneMap = detail::CloneMap;

// Records the Refs copied while a tree is cloned, then points those into the original tree at
// the matching copies.
class RefRemapper final : public detail::CloneScope {
public:
    // Installs itself as the current clone scope and remembers the previous one, so scopes nest
    // and must end in reverse order.
    RefRemapper()
        : m_previous(detail::CurrentCloneScope())
    {
        detail::CurrentCloneScope() = this;
    }
    ~RefRemapper() { detail::CurrentCloneScope() = m_previous; }
    RefRemapper(const RefRemapper&) = delete;
    RefRemapper& operator=(const RefRemapper&) = delete;

    void Track(detail::RefBase* ref) override { m_refs.insert(ref); }
    // A Ref that goes away during cloning must leave the set, because Remap dereferences every
    // pointer still in it.
    void Untrack(detail::RefBase* ref) override { m_refs.erase(ref); }

    // A Ref whose target is in the map moves to the copy; one that points outside the cloned tree
    // is not found and keeps its target. With A and its child B cloned to A2 and B2, a copied Ref
    // to B ends at B2, while a Ref to an unrelated C stays on C.
    void Remap(const CloneMap& map)
    {
        // This recorder stops being the current scope before the walk, so a Ref tracked through
        // the current scope cannot be inserted into m_refs while it is iterated.
        detail::CurrentCloneScope() = m_previous;
        for (detail::RefBase* ref : m_refs) {
            auto found = map.find(ref->Identity());
            if (found != map.end())
                ref->Retarget(found->second);
        }
        m_refs.clear();
    }

private:
    detail::CloneScope* m_previous;
    std::unordered_set<detail::RefBase*> m_refs;
};

} // namespace

GameObject::GameObject(Key, std::string name)
    : Object(std::move(name))
{
}

GameObject::~GameObject()
{
    // Refs to this object and its components turn false before anything is freed.
    MarkDead();
    for (auto& component : m_components)
        component->MarkDead();
    // The child objects are freed here, while this object's transform and other components still
    // exist.
    if (m_transform)
        m_transform->m_children.clear();
    // Components go from last to first. With Transform, A and B in the list, B is freed first,
    // then A, and the transform in slot 0 last.
    while (!m_components.empty())
        m_components.pop_back();
}

// The result has a transform but no scene or parent and is inactive, so nothing is sent until it
// is placed. The transform takes slot 0, which ReplaceTransform relies on.
std::unique_ptr<GameObject> GameObject::MakeDetached(std::string name)
{
    auto object = std::make_unique<GameObject>(Key{}, std::move(name));
    auto transform = std::make_unique<Transform>();
    transform->m_gameObject = object.get();
    transform->m_cloner = &detail::CloneComponent<Transform>;
    object->m_transform = transform.get();
    object->m_components.push_back(std::move(transform));
    return object;
}

// The scene is set before RefreshActivation because a root reads its scene to learn whether it may
// be active. An object under a parent takes the parent's scene instead.
GameObject& GameObject::Place(std::unique_ptr<GameObject> object, Transform* parent)
{
    GameObject& result = *object;
    if (parent) {
        AdoptChild(parent->gameObject(), std::move(object));
        result.SetSceneRecursive(parent->gameObject().m_scene);
    } else {
        Scene& scene = Player::Current().scenes().GetActiveScene();
        scene.m_roots.push_back(std::move(object));
        result.SetSceneRecursive(&scene);
    }
    result.RefreshActivation();
    return result;
}

GameObject& GameObject::Create(std::string name, Transform* parent) { return Place(MakeDetached(std::move(name)), parent); }

// RefreshActivation is not called, so m_activeInHierarchy stays false and no component is awoken.
GameObject& GameObject::CreatePrefab(std::string name)
{
    auto object = MakeDetached(std::move(name));
    GameObject& result = *object;
    Scene& prefabs = Player::Current().scenes().prefabScene();
    prefabs.m_roots.push_back(std::move(object));
    result.SetSceneRecursive(&prefabs);
    return result;
}

// An object that has no scene yet is not a prefab.
bool GameObject::isPrefab() const { return m_scene && !m_scene->isLoaded(); }

// Copies the object, then its components, then its children depth first. The transform has to be
// cloned before the children, since AdoptChild hangs them on the copy's transform. Each pair is
// recorded in the map as it is made.
std::unique_ptr<GameObject> GameObject::CloneTree(const GameObject& source, detail::CloneMap& map)
{
    auto copy = CloneShell(source);
    map[&source] = copy.get();
    for (size_t i = 0; i < source.ComponentCount(); ++i) {
        const Component& component = source.ComponentAt(i);
        if (!component.IsAlive())
            continue;
        Component* cloned = CloneComponentInto(*copy, component);
        if (cloned)
            map[&component] = cloned;
    }
    const Transform& sourceTransform = source.transform();
    for (size_t i = 0; i < sourceTransform.childCount(); ++i) {
        auto child = CloneTree(sourceTransform.GetChild(i).gameObject(), map);
        AdoptChild(*copy, std::move(child));
    }
    return copy;
}

// Only the object's own settings are copied. Scene, cached active state and destroying flag keep
// their defaults until the copy is placed.
std::unique_ptr<GameObject> GameObject::CloneShell(const GameObject& source)
{
    auto copy = std::make_unique<GameObject>(Key{}, source.name());
    copy->m_layer = source.m_layer;
    copy->m_tag = source.m_tag;
    copy->m_activeSelf = source.m_activeSelf;
    return copy;
}

// Returns null when a component cannot be copied, and the caller then leaves it out of the map, so
// Refs to it keep pointing at the original.
Component* GameObject::CloneComponentInto(GameObject& target, const Component& component)
{
    std::unique_ptr<Component> cloned = component.m_cloner ? component.m_cloner(component) : nullptr;
    const bool isTransform = &component == static_cast<const Component*>(component.m_gameObject->m_transform);
    if (!cloned) {
        Debug::LogError("component " + component.name() + " on " + component.m_gameObject->name()
            + " cannot be copied and is left out of the instance");
        if (!isTransform)
            return nullptr;
        // Every object needs a transform for its children and parent link, so an uncopyable one is
        // replaced by a plain Transform with default settings.
        cloned = std::make_unique<Transform>();
    }
    // Component's copy constructor leaves owner and cloner null, so both are set here; without the
    // cloner the copy could not itself be instantiated.
    cloned->m_gameObject = &target;
    cloned->m_cloner = component.m_cloner;
    Component* result = cloned.get();
    if (isTransform)
        target.m_transform = static_cast<Transform*>(result);
    target.m_components.push_back(std::move(cloned));
    return result;
}

void GameObject::AdoptChild(GameObject& parent, std::unique_ptr<GameObject> child)
{
    child->m_transform->m_parent = parent.m_transform;
    parent.m_transform->m_children.push_back(std::move(child));
}

GameObject& GameObject::Instantiate(const GameObject& original, Transform* parent, InstantiateMode mode)
{
    return static_cast<GameObject&>(InstantiateAndFind(original, original, parent, mode));
}

// Refs are remapped before the copy is placed, because Place may run Awake, which must already see
// Refs into the copy. The map outlives the remapper since it is also used to find the copy of the
// target.
Object& GameObject::InstantiateAndFind(const GameObject& source, const Object& target, Transform* parent,
    InstantiateMode mode)
{
    CloneMap map;
    std::unique_ptr<GameObject> copy;
    {
        RefRemapper remapper;
        copy = CloneTree(source, map);
        remapper.Remap(map);
    }
    copy->SetName(source.name() + " (Clone)");
    // The flag is written directly because the copy is still detached; Place then finds the root
    // inactive and sends nothing.
    if (mode == InstantiateMode::Inactive)
        copy->m_activeSelf = false;

    Place(std::move(copy), parent);
    auto found = map.find(&target);
    assert(found != map.end());
    return *found->second;
}

GameObject* GameObject::Find(std::string_view name)
{
    auto* player = Player::TryCurrent();
    if (!player || name.empty())
        return nullptr;
    const bool isPath = name.find('/') != std::string_view::npos;
    for (Scene* scene : {&player->scenes().GetActiveScene(), &player->scenes().persistentScene()}) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (isPath) {
                // A leading slash is optional. For "/UI/Menu" the path becomes "UI/Menu", the root
                // must be named "UI", and "Menu" is looked up below it. For "/UI" no slash remains
                // and the root itself is the match.
                std::string_view path = name.front() == '/' ? name.substr(1) : name;
                auto slash = path.find('/');
                if (root->name() != path.substr(0, slash))
                    continue;
                Transform* found = slash == std::string_view::npos ? &root->transform()
                                                                   : root->transform().Find(path.substr(slash + 1));
                if (found && found->gameObject().activeInHierarchy())
                    return &found->gameObject();
                continue;
            }
            std::vector<Transform*> stack{&root->transform()};
            while (!stack.empty()) {
                Transform* node = stack.back();
                stack.pop_back();
                GameObject& object = node->gameObject();
                // An inactive object hides its whole subtree, so its children are never pushed.
                if (!object.activeInHierarchy())
                    continue;
                if (object.name() == name)
                    return &object;
                // Children are pushed last to first so that the first child is popped next, which
                // gives depth-first hierarchy order.
                for (size_t i = node->childCount(); i-- > 0;)
                    stack.push_back(&node->GetChild(i));
            }
        }
    }
    return nullptr;
}

void GameObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31) {
        Debug::LogError("layer " + std::to_string(layer) + " is outside 0..31; " + name() + " keeps layer "
            + std::to_string(m_layer));
        return;
    }
    m_layer = layer;
}

// The component is in the list before Awake runs, so it can be found from its own messages. On an
// inactive object nothing is sent now; SendActivated awakens it later. Awake may destroy the
// component or deactivate the object, hence the second check before InternalActivated.
Component& GameObject::AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner)
{
    component->m_gameObject = this;
    component->m_cloner = cloner;
    Component& result = *component;
    m_components.push_back(std::move(component));
    if (m_activeInHierarchy) {
        Ref<Component> alive(result);
        result.m_awoken = true;
        result.InternalAwake();
        if (alive && m_activeInHierarchy)
            result.InternalActivated();
    }
    return result;
}

// Hands the old transform's place in the tree to the new one: parent, local values, children and
// watchers. The children's parent pointers and m_transform are redirected before slot 0 is
// overwritten, since that assignment frees the old transform.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform, Component::Cloner cloner)
{
    Transform& old = *m_transform;
    transform->m_gameObject = this;
    transform->m_cloner = cloner;
    transform->m_parent = old.m_parent;
    transform->m_localPosition = old.m_localPosition;
    transform->m_localRotation = old.m_localRotation;
    transform->m_localScale = old.m_localScale;
    transform->m_children = std::move(old.m_children);
    transform->m_watchers = std::exchange(old.m_watchers, nullptr);
    for (auto& child : transform->m_children)
        child->m_transform->m_parent = transform.get();
    m_transform = transform.get();
    m_components[0] = std::move(transform);
}

void GameObject::RemoveComponent(Component& component)
{
    Ref<Component> alive(component);
    if (component.m_awoken)
        component.InternalDestroy();
    // InternalDestroy may already have removed the component, in which case the reference must not
    // be touched again.
    if (!alive)
        return;
    component.MarkDead();
    for (auto it = m_components.begin(); it != m_components.end(); ++it) {
        if (it->get() == &component) {
            // Ownership is moved out first, so the destructor runs on return, when the list is
            // consistent again.
            auto owned = std::move(*it);
            m_components.erase(it);
            return;
        }
    }
}

// Works in passes: the whole tree is marked, then active objects are deactivated, then awoken
// components get InternalDestroy, and only then is the tree detached and freed. A repeated call on
// an object already being destroyed does nothing, and the mark also keeps CollectActivationChanges
// from activating it again.
void GameObject::DestroyNow()
{
    if (m_destroying)
        return;
    m_destroying = true;

    // Every object of the tree, parents first; messages may change the tree, so hold Refs.
    std::vector<Ref<GameObject>> tree;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* node = stack.back();
        stack.pop_back();
        tree.emplace_back(node);
        node->m_destroying = true;
        for (size_t i = node->m_transform->childCount(); i-- > 0;)
            stack.push_back(&node->m_transform->GetChild(i).gameObject());
    }
    for (auto& node : tree) {
        if (node && node->m_activeInHierarchy) {
            node->m_activeInHierarchy = false;
            node->SendDeactivated();
        }
    }
    for (auto& node : tree) {
        if (!node)
            continue;
        std::vector<Ref<Component>> components;
        for (auto& component : node->m_components)
            components.emplace_back(component.get());
        for (auto& component : components) {
            if (component && component->m_awoken) {
                // Cleared before the call, so a RemoveComponent made from within the message does
                // not send InternalDestroy a second time.
                component->m_awoken = false;
                component->InternalDestroy();
            }
        }
    }
    // Taking ownership out of the parent or scene means the tree is freed when this local goes out
    // of scope.
    std::unique_ptr<GameObject> owned = m_transform->DetachFromOwner();
    if (!owned)
        MarkDead(); // a tree that no one owns (never attached): nothing else to free
}

// Under an inactive parent only the object's own flag changes; RefreshActivation then finds no
// difference and sends nothing.
void GameObject::SetActive(bool active)
{
    if (m_activeSelf == active)
        return;
    m_activeSelf = active;
    RefreshActivation();
}

bool GameObject::ParentActiveInHierarchy() const
{
    if (m_transform->m_parent)
        return m_transform->m_parent->gameObject().m_activeInHierarchy;
    // A root counts as active only in a loaded scene, which keeps prefab roots and detached
    // objects inactive.
    return m_scene && m_scene->isLoaded();
}

// Reads the own flags up the tree instead of the cached state, so it also gives an answer inside a
// prefab.
bool GameObject::IsActiveInTree() const
{
    for (const Transform* node = m_transform; node; node = node->parent()) {
        if (!node->gameObject().m_activeSelf)
            return false;
    }
    return true;
}

// Stops where the cached state is already right, since the children's input has not changed
// either. If A is switched off and its child B was already off, A is recorded, B matches and
// nothing below B is visited.
void GameObject::CollectActivationChanges(bool parentActive, std::vector<Ref<GameObject>>& activated,
    std::vector<Ref<GameObject>>& deactivated)
{
    const bool active = parentActive && m_activeSelf && !m_destroying;
    if (active == m_activeInHierarchy)
        return;
    m_activeInHierarchy = active;
    (active ? activated : deactivated).emplace_back(this);
    for (auto& child : m_transform->m_children)
        child->CollectActivationChanges(active, activated, deactivated);
}

// All flags are updated before the first message. A handler may call SetActive in turn, so each
// object is sent its message only if its flag still has the value it was listed for.
void GameObject::RefreshActivation()
{
    std::vector<Ref<GameObject>> activated;
    std::vector<Ref<GameObject>> deactivated;
    CollectActivationChanges(ParentActiveInHierarchy(), activated, deactivated);
    for (auto& object : deactivated) {
        if (object && !object->m_activeInHierarchy)
            object->SendDeactivated();
    }
    for (auto& object : activated) {
        if (object && object->m_activeInHierarchy)
            object->SendActivated();
    }
}

// Walks a snapshot because Awake may add components and reallocate the list. Those added meanwhile
// are not missed: the object is already marked active, so AttachComponent sends their messages
// itself.
void GameObject::SendActivated()
{
    std::vector<Ref<Component>> components;
    components.reserve(m_components.size());
    for (auto& component : m_components)
        components.emplace_back(component.get());
    for (auto& component : components) {
        if (!component || !m_activeInHierarchy)
            continue;
        // Awake comes once in a component's life; later activations send only InternalActivated.
        if (!component->m_awoken) {
            component->m_awoken = true;
            component->InternalAwake();
        }
        if (component && m_activeInHierarchy)
            component->InternalActivated();
    }
}

void GameObject::SendDeactivated()
{
    std::vector<Ref<Component>> components;
    components.reserve(m_components.size());
    for (auto& component : m_components)
        components.emplace_back(component.get());
    for (auto& component : components) {
        // A component that was never awoken was never activated, so it gets no deactivation.
        if (component && component->m_awoken)
            component->InternalDeactivated();
    }
}

// Only sets the pointers and sends nothing; a caller that wants the activation to follow calls
// RefreshActivation afterwards.
void GameObject::SetSceneRecursive(Scene* scene)
{
    m_scene = scene;
    for (auto& child : m_transform->m_children)
        child->SetSceneRecursive(scene);
}

} // namespace engine
