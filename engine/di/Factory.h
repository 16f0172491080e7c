#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Container;

// What a factory hands out: a plain object belongs to the caller, a component to its scene.
template<typename T>
using FactoryResult = std::conditional_t<std::is_base_of_v<Component, T>, T&, std::unique_ptr<T>>;

// Creates objects at run time with parameters. Bind one with Container::BindFactory<T, P...>()
// and ask for it as a dependency (Factory<T, P...>&). A game may derive its own factory class
// from it (bound with BindFactory<ThatClass>()); such a class can override Create to be its own
// creator, or receive dependencies through a Construct method.
template<typename T, typename... P>
class Factory {
public:
    using Product = T;
    using Result = FactoryResult<T>;
    using Creator = std::function<Result(Container&, P...)>;
    // The Factory<T, P...> a derived factory class stands for.
    using FactoryType = Factory;

    Factory() = default;
    Factory(const Factory&) = delete;
    Factory& operator=(const Factory&) = delete;
    virtual ~Factory() = default;

    virtual Result Create(P... params) { return m_creator(*m_container, std::forward<P>(params)...); }

private:
    friend class Container;

    Container* m_container = nullptr;
    Creator m_creator;
};

} // namespace engine
