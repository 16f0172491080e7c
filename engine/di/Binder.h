#pragma once

#include "engine/di/Container.h"

#include <optional>

namespace engine {

// Returned by Container::Bind and its relatives; each call refines the one binding it made.
// `Anchor` is the type the binding was made for, `Concrete` the class its object is (To<U>).
template<typename Anchor, typename Concrete>
class Binder {
    static constexpr bool kComponent = std::is_base_of_v<Component, Concrete>;
    static constexpr bool kConstructible = !std::is_abstract_v<Concrete> && std::is_default_constructible_v<Concrete>;

public:
    Binder(Container& container, detail::Binding& binding)
        : m_container(container)
        , m_binding(binding)
    {
        m_binding.concrete = &typeid(Concrete);
        if constexpr (!kConstructible) {
            m_binding.create = nullptr;
        } else if constexpr (kComponent) {
            // Registered for injection only when this default is what makes the object: a binding
            // that names another source may want the component left to its own wiring.
            m_binding.create = [](Container& container) {
                container.template RegisterInjectable<Concrete>();
                return detail::Borrow<Anchor>(container.InstantiateComponentOnNewGameObject<Concrete>());
            };
        } else {
            FromNew();
        }
    }

    template<typename U>
        requires std::is_base_of_v<Anchor, U>
    Binder<Anchor, U> To()
    {
        return Binder<Anchor, U>(m_container, m_binding);
    }

    // Default-constructs, then injects; owned by the container.
    Binder& FromNew()
        requires(!kComponent && kConstructible)
    {
        m_binding.create = [](Container& container) { return detail::Own<Anchor>(container.Instantiate<Concrete>()); };
        return *this;
    }

    // Not owned, and not injected here: a component of the scene is injected with the scene's
    // objects (SceneContext), so its type is made injectable.
    Binder& FromInstance(Concrete& instance)
    {
        if constexpr (kComponent)
            m_container.template RegisterInjectable<Concrete>();
        if constexpr (std::is_base_of_v<Object, Concrete>) {
            m_binding.create = [instance = Ref<Concrete>(&instance)](Container&) {
                return instance ? detail::Borrow<Anchor>(*instance) : detail::Created {};
            };
        } else {
            m_binding.create = [&instance](Container&) { return detail::Borrow<Anchor>(instance); };
        }
        return *this;
    }

    // The method makes the object (not injected afterwards); the container owns it.
    Binder& FromMethod(std::function<std::unique_ptr<Concrete>(Container&)> method)
    {
        m_binding.create = [method = std::move(method)](Container& container) {
            return detail::Own<Anchor>(method(container));
        };
        return *this;
    }

    // The method returns an object owned elsewhere.
    Binder& FromMethodRef(std::function<Concrete&(Container&)> method)
    {
        m_binding.create = [method = std::move(method)](Container& container) {
            return detail::Borrow<Anchor>(method(container));
        };
        return *this;
    }

    // Instantiates the prefab with injection (under the parent when one is given, as interface
    // panels go under their canvas); the object is the first Concrete in the new tree. A prefab or
    // a given parent destroyed (or never assigned) by then is a resolution error.
    Binder& FromComponentInNewPrefab(Ref<const GameObject> prefab, std::optional<Ref<Transform>> parent = {})
        requires kComponent
    {
        m_container.template RegisterInjectable<Concrete>();
        m_binding.create = [prefab, parent](Container& container) {
            const std::string type = detail::TypeName(typeid(Concrete));
            if (!prefab)
                container.Fail("the prefab for " + type + " is missing" + container.Chain());
            if (parent && !*parent)
                container.Fail("the parent for " + type + " is missing" + container.Chain());
            Transform* under = parent ? parent->get() : nullptr;
            return detail::Borrow<Anchor>(container.InstantiatePrefabForComponent<Concrete>(*prefab, under));
        };
        return *this;
    }

    // The Concrete already on the game object, looked up at resolution; a scene object, injected
    // with the scene's objects.
    Binder& FromComponentOn(Ref<GameObject> object)
        requires kComponent
    {
        m_container.template RegisterInjectable<Concrete>();
        m_binding.create = [object](Container& container) {
            const std::string type = detail::TypeName(typeid(Concrete));
            if (!object)
                container.Fail("the game object for " + type + " is missing" + container.Chain());
            Concrete* component = object->template GetComponent<Concrete>();
            if (!component)
                container.Fail("no " + type + " on game object '" + object->name() + "'" + container.Chain());
            return detail::Borrow<Anchor>(*component);
        };
        return *this;
    }

    // A new game object named after Concrete with a new Concrete, injected before its Awake.
    Binder& FromNewComponentOnNewGameObject()
        requires(kComponent && kConstructible)
    {
        m_container.template RegisterInjectable<Concrete>();
        m_binding.create = [](Container& container) {
            return detail::Borrow<Anchor>(container.InstantiateComponentOnNewGameObject<Concrete>());
        };
        return *this;
    }

    Binder& WithId(std::string id)
    {
        m_binding.id = std::move(id);
        return *this;
    }

    Binder& AsSingle()
    {
        m_binding.scope = detail::Scope::Single;
        return *this;
    }

    Binder& AsTransient()
    {
        m_binding.scope = detail::Scope::Transient;
        return *this;
    }

    // Makes the single instance at Container::Initialize instead of at first resolution.
    Binder& NonLazy()
    {
        m_binding.nonLazy = true;
        return *this;
    }

private:
    Container& m_container;
    detail::Binding& m_binding;
};

} // namespace engine
