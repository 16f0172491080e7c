#pragma once

#include "engine/di/Container.h"

#include <memory>

namespace engine {

// Returned by Container::BindFactory: chooses how the factory F (a Factory<T, P...> or a class
// derived from one) makes its products. A factory binding is always one factory object, made
// at its first resolution and injected (a derived factory class may have a Construct).
//
// Where the parameters go: a product the creator constructs receives them in its constructor
// (FromNew); a product taken from a prefab already exists, so it receives them in a member
// `Init(P...)`, called after injection and before the new object is activated (before Awake).
template<typename F, typename T, typename... P>
class FactoryBinder<F, Factory<T, P...>> {
public:
    using Result = FactoryResult<T>;
    using Creator = typename Factory<T, P...>::Creator;

    FactoryBinder(Container& container, detail::Binding& binding)
        : m_container(container)
        , m_binding(binding)
    {
        m_binding.concrete = &typeid(F);
        FromNew();
    }

    // A plain product is constructed from the parameters, then injected; the caller owns it. A
    // component product is added, constructed from the parameters, to a new game object named
    // after it and injected before its Awake.
    FactoryBinder& FromNew()
    {
        if constexpr (std::is_abstract_v<T> || !std::is_constructible_v<T, P...>) {
            return FromMethod([](Container& container, P...) -> Result {
                container.Fail(detail::TypeName(typeid(T))
                    + " cannot be made from the factory's parameters: give the factory a creator");
            });
        } else if constexpr (std::is_base_of_v<Component, T>) {
            m_container.template RegisterInjectable<T>();
            return FromMethod([](Container& container, P... params) -> Result {
                return container.InstantiateComponentOnNewGameObject<T>(std::forward<P>(params)...);
            });
        } else {
            return FromMethod([](Container& container, P... params) -> Result {
                return container.Instantiate<T>(std::forward<P>(params)...);
            });
        }
    }

    // A custom creator: the method makes the product.
    FactoryBinder& FromMethod(Creator creator)
    {
        m_binding.create = [creator = std::move(creator)](Container& container) {
            return detail::Own<F>(container.MakeFactory<F>(creator));
        };
        return *this;
    }

    // A creator class with `Result Create(P...)`, made with injection at the first Create and
    // kept by the factory.
    template<typename C>
    FactoryBinder& FromFactory()
    {
        return FromFactory<C>([](Container& container) { return container.Instantiate<C>(); });
    }

    // The same with the creator class made by the method at the first Create: for a creator that
    // takes its collaborators in its constructor.
    template<typename C>
    FactoryBinder& FromFactory(std::function<std::unique_ptr<C>(Container&)> make)
    {
        // std::function needs a copyable callable, so the creator is shared by its copies.
        auto creator = std::make_shared<std::unique_ptr<C>>();
        return FromMethod([creator, make = std::move(make)](Container& container, P... params) -> Result {
            if (!*creator)
                *creator = make(container);
            return (*creator)->Create(std::forward<P>(params)...);
        });
    }

    // Instantiates the prefab with injection and passes the parameters to the product's Init.
    FactoryBinder& FromComponentInNewPrefab(Ref<const GameObject> prefab)
        requires std::is_base_of_v<Component, T>
    {
        static_assert(requires(T& product, P... params) { product.Init(std::forward<P>(params)...); },
            "a product made from a prefab receives the factory's parameters in Init(P...)");
        m_container.template RegisterInjectable<T>();
        return FromMethod([prefab](Container& container, P... params) -> Result {
            if (!prefab)
                container.Fail("the prefab for the factory of " + detail::TypeName(typeid(T)) + " is missing");
            T* product = nullptr;
            container.InstantiatePrefabWith(*prefab, nullptr, [&](GameObject& instance) {
                product = &container.FindInInstance<T>(instance, *prefab);
                product->Init(std::forward<P>(params)...);
            });
            return *product;
        });
    }

    FactoryBinder& WithId(std::string id)
    {
        m_binding.id = std::move(id);
        return *this;
    }

    // A factory binding is always a single factory; accepted for symmetry with Bind.
    FactoryBinder& AsSingle() { return *this; }

private:
    Container& m_container;
    detail::Binding& m_binding;
};

} // namespace engine
