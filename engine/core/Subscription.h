#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

// One handler's place in an event (or a router). Destroying the subscription removes the
// handler; if the event is gone first, that does nothing. Move-only: a subscription names one
// handler. Reset removes the handler at once and tells whether there was one to remove.
class [[nodiscard]] Subscription {
public:
    using RemoveFunction = bool (*)(void* owner, EventToken token);

    Subscription() = default;
    Subscription(std::weak_ptr<void> owner, RemoveFunction remove, EventToken token)
        : m_owner(std::move(owner))
        , m_remove(remove)
        , m_token(token)
    {
    }
    Subscription(Subscription&& other) noexcept
        : m_owner(std::move(other.m_owner))
        , m_remove(std::exchange(other.m_remove, nullptr))
        , m_token(std::exchange(other.m_token, 0))
    {
    }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_owner = std::move(other.m_owner);
            m_remove = std::exchange(other.m_remove, nullptr);
            m_token = std::exchange(other.m_token, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    bool Reset()
    {
        std::shared_ptr<void> owner = m_owner.lock();
        m_owner.reset();
        RemoveFunction remove = std::exchange(m_remove, nullptr);
        const EventToken token = std::exchange(m_token, 0);
        return owner && remove && remove(owner.get(), token);
    }

    // True until Reset, or until the event it subscribes to is destroyed.
    bool Subscribed() const { return m_remove && !m_owner.expired(); }

private:
    std::weak_ptr<void> m_owner;
    RemoveFunction m_remove = nullptr;
    EventToken m_token = 0;
};

// The subscriptions of one object, removed together when it goes:
// `m_subscriptions += event.Add(...)`. A copy starts empty, so a component holding one keeps a
// defaulted copy constructor: a clone's handlers would still point at the original.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) { }
    Subscriptions& operator=(const Subscriptions&)
    {
        Clear();
        return *this;
    }
    Subscriptions(Subscriptions&&) noexcept = default;
    Subscriptions& operator=(Subscriptions&&) noexcept = default;
    ~Subscriptions() { Clear(); }

    // Also forgets the subscriptions whose events are gone (rows destroyed since), so a list
    // that follows short-lived objects stays as long as the live ones.
    Subscriptions& operator+=(Subscription subscription)
    {
        std::erase_if(m_items, [](const Subscription& item) { return !item.Subscribed(); });
        m_items.push_back(std::move(subscription));
        return *this;
    }

    // Removes the handlers in the reverse order of their adding.
    void Clear()
    {
        while (!m_items.empty())
            m_items.pop_back();
    }
    size_t Count() const { return m_items.size(); }
    bool Empty() const { return m_items.empty(); }

private:
    std::vector<Subscription> m_items;
};

} // namespace engine
