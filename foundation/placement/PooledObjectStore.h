#pragma once

#include "foundation/placement/IPooledObject.h"
#include "foundation/TypeHandlerRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <concepts>
#include <cstddef>
#include <map>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace foundation {

namespace detail {
void LogReleaseUnderUnknownKey(std::string_view name, int key);
void LogReleaseOfIdleItem(std::string_view name);
} // namespace detail

template<typename T>
concept PooledComponent = std::derived_from<T, engine::Component> && std::derived_from<T, IPooledObject>;

// Idle objects of one world object class kept for reuse, a stack per pool key (the object's
// variant). Pools only grow: nothing here destroys an object. An idle object that the scene
// destroyed is forgotten when its stack reaches it. Main thread only.
template<PooledComponent T>
class PooledObjectStore : public ITypePool<T> {
public:
    // The most recently released idle object of the key, activated; null when the key has none.
    // The key's stack is made (empty) on the first ask.
    T* Get(int key)
    {
        auto& stack = m_stacks[key];
        while (!stack.empty()) {
            engine::Ref<T> item = std::move(stack.back());
            stack.pop_back();
            if (!item)
                continue;
            m_idle.erase(item->GetInstanceID());
            item->gameObject().SetActive(true);
            return item.get();
        }
        return nullptr;
    }

    // Resets the item (its own ReturnToPool) and stacks it under its pool key. Items are
    // released only after their key was asked for; a key never asked for is logged and then
    // given its stack, so that the object is not lost. An item that is already idle is left
    // alone: stacking it twice would hand one object out to two places.
    void Release(T& item) override
    {
        if (m_idle.contains(item.GetInstanceID())) {
            detail::LogReleaseOfIdleItem(item.name());
            return;
        }
        item.ReturnToPool();
        auto stack = m_stacks.find(item.PoolKey());
        if (stack == m_stacks.end()) {
            detail::LogReleaseUnderUnknownKey(item.name(), item.PoolKey());
            stack = m_stacks.emplace(item.PoolKey(), std::vector<engine::Ref<T>>()).first;
        }
        stack->second.push_back(engine::Ref<T>(item));
        m_idle.insert(item.GetInstanceID());
    }

    // Every idle object that is still alive: keys in ascending order, and within a key the most
    // recently released first (the order Get hands them out).
    std::vector<T*> IdleItems() const
    {
        std::vector<T*> items;
        for (const auto& [key, stack] : m_stacks) {
            for (auto item = stack.rbegin(); item != stack.rend(); ++item) {
                if (*item)
                    items.push_back(item->get());
            }
        }
        return items;
    }

    bool HasStack(int key) const { return m_stacks.contains(key); }

private:
    std::map<int, std::vector<engine::Ref<T>>> m_stacks;
    // Instance ids of the objects on the stacks.
    std::unordered_set<int> m_idle;
};

} // namespace foundation
