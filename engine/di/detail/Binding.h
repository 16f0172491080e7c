#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

class Container;

namespace detail {

// The demangled name of a type, for error messages.
std::string TypeName(const std::type_info& type);
// The name without namespaces ("engine::Foo<int>" gives "Foo<int>"), for game object names.
std::string ShortTypeName(const std::type_info& type);

// Something the container owns; kept in creation order so that it is destroyed in reverse.
struct OwnedObject {
    virtual ~OwnedObject() = default;
};

template<typename T>
struct OwnedBy final : OwnedObject {
    explicit OwnedBy(std::unique_ptr<T> owned)
        : object(std::move(owned))
    {
    }
    std::unique_ptr<T> object;
};

// A bound object seen through the binding's anchor type (the type named in Bind). Engine objects
// are borrowed through a Ref, so a destroyed scene object reads as gone instead of dangling.
struct Handle {
    void* anchor = nullptr;
    Ref<Object> liveness;
    bool tracked = false;

    void* Get() const { return tracked && !liveness ? nullptr : anchor; }
};

struct Created {
    Handle handle;
    std::unique_ptr<OwnedObject> owned;
};

template<typename Anchor, typename T>
Handle MakeHandle(T& object)
{
    Handle handle;
    handle.anchor = static_cast<Anchor*>(&object);
    if constexpr (std::is_base_of_v<Object, T>) {
        handle.liveness = Ref<Object>(&object);
        handle.tracked = true;
    }
    return handle;
}

template<typename Anchor, typename T>
Created Own(std::unique_ptr<T> object)
{
    Created created;
    if (object) {
        created.handle = MakeHandle<Anchor>(*object);
        created.owned = std::make_unique<OwnedBy<T>>(std::move(object));
    }
    return created;
}

template<typename Anchor, typename T>
Created Borrow(T& object)
{
    return Created{MakeHandle<Anchor>(object), nullptr};
}

using Upcast = void* (*)(void*);

template<typename Anchor, typename Contract>
void* UpcastTo(void* anchor)
{
    return static_cast<Contract*>(static_cast<Anchor*>(anchor));
}

enum class Scope { Single, Transient };

// One Bind statement: the contracts it answers, how its object is made and the single instance.
struct Binding {
    struct Contract {
        std::type_index type;
        Upcast upcast;
    };

    std::vector<Contract> contracts;
    const std::type_info* concrete = nullptr;
    std::string id;
    Scope scope = Scope::Single;
    bool nonLazy = false;
    // Empty when the bound type cannot be made by the container (abstract, no default
    // constructor) and no source was given.
    std::function<Created(Container&)> create;
    std::optional<Handle> single;

    Upcast UpcastFor(std::type_index type) const
    {
        for (const Contract& contract : contracts) {
            if (contract.type == type)
                return contract.upcast;
        }
        return nullptr;
    }
};

} // namespace detail

} // namespace engine
