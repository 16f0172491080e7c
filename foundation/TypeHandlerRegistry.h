#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace foundation {

// The base of every handler and pool that the registry keeps.
class ITypeHandler {
public:
    virtual ~ITypeHandler() = default;
};

// Hands out objects of type T by name (the placed objects of the world, whose names carry their
// variant).
template<typename T>
class NamedTypeHandler : public ITypeHandler {
public:
    virtual T* Get(std::string_view name) = 0;
};

// Hands out objects of type T by a one-byte kind (the cells of the world map grid).
template<typename T>
class KindTypeHandler : public ITypeHandler {
public:
    virtual T* Get(std::uint8_t kind) = 0;
};

// Takes back objects of type T for reuse.
template<typename T>
class ITypePool : public ITypeHandler {
public:
    virtual void Release(T& item) = 0;
};

// Handlers and pools keyed by the type of object they deal in. The world registers them; the
// generic containers ask for objects by type. Handlers and pools are borrowed: they belong to
// the container and must outlive the registry's use of them.
class TypeHandlerRegistry {
public:
    template<typename T>
    void RegisterHandler(NamedTypeHandler<T>& handler) { m_handlers[typeid(T)] = &handler; }
    template<typename T>
    void RegisterHandler(KindTypeHandler<T>& handler) { m_handlers[typeid(T)] = &handler; }
    template<typename T>
    void RegisterPool(ITypePool<T>& pool) { m_pools[typeid(T)] = &pool; }

    // The handler registered for the type, or null.
    ITypeHandler* FindHandler(std::type_index type) const;

    // An object of type T from its handler. A missing handler, or one of the other class, is a
    // set-up fault: it is logged as an error and the result is null.
    template<typename T>
    T* Get(std::string_view name) const
    {
        auto* handler = dynamic_cast<NamedTypeHandler<T>*>(FindHandler(typeid(T)));
        if (!handler) {
            LogMissingHandler(typeid(T));
            return nullptr;
        }
        return handler->Get(name);
    }
    template<typename T>
    T* Get(std::uint8_t kind) const
    {
        auto* handler = dynamic_cast<KindTypeHandler<T>*>(FindHandler(typeid(T)));
        if (!handler) {
            LogMissingHandler(typeid(T));
            return nullptr;
        }
        return handler->Get(kind);
    }

    // Hands the item to the pool of its type; does nothing when the type has none.
    template<typename T>
    void Release(T& item) const
    {
        const auto pool = m_pools.find(typeid(T));
        if (pool != m_pools.end())
            static_cast<ITypePool<T>*>(pool->second)->Release(item);
    }

private:
    static void LogMissingHandler(std::type_index type);

    std::unordered_map<std::type_index, ITypeHandler*> m_handlers;
    std::unordered_map<std::type_index, ITypeHandler*> m_pools;
};

} // namespace foundation
