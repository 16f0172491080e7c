#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

// A multicast event raised synchronously in subscription order. A handler may add or remove
// handlers (itself included) while the event is raised: a handler added during a raise is first
// called by the next raise, a handler removed during a raise is not called after its removal.
// Main thread only; see SharedEvent for the hubs that other threads subscribe to.
// Copying an event gives an event without handlers: subscriptions belong to the original.
template<typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) { }
    Event& operator=(const Event&) { return *this; }

    EventToken Add(Handler handler)
    {
        EventToken token = m_nextToken++;
        if (m_raising > 0)
            m_added.push_back({token, std::move(handler)});
        else
            m_slots.push_back({token, std::move(handler)});
        return token;
    }

    // Returns false when the token is unknown (already removed, or never added here).
    bool Remove(EventToken token)
    {
        for (auto& slot : m_slots) {
            if (slot.token == token) {
                if (m_raising > 0) {
                    slot.token = 0; // compacted when the outermost raise ends
                    m_dirty = true;
                } else {
                    m_slots.erase(std::find_if(m_slots.begin(), m_slots.end(),
                        [token](const Slot& s) { return s.token == token; }));
                }
                return true;
            }
        }
        auto added = std::find_if(m_added.begin(), m_added.end(), [token](const Slot& s) { return s.token == token; });
        if (added != m_added.end()) {
            m_added.erase(added);
            return true;
        }
        return false;
    }

    void Clear()
    {
        if (m_raising > 0) {
            for (auto& slot : m_slots)
                slot.token = 0;
            m_dirty = true;
        } else {
            m_slots.clear();
        }
        m_added.clear();
    }

    size_t Count() const
    {
        size_t count = m_added.size();
        for (const auto& slot : m_slots)
            count += slot.token != 0 ? 1 : 0;
        return count;
    }
    bool Empty() const { return Count() == 0; }

    // Calls every handler. An exception from a handler propagates to the caller after the event
    // has restored its state; the handlers after it are not called.
    void Raise(Args... args)
    {
        RaiseScope scope(*this);
        const size_t count = m_slots.size();
        for (size_t i = 0; i < count; ++i) {
            if (m_slots[i].token != 0)
                m_slots[i].handler(args...);
        }
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

private:
    struct Slot {
        EventToken token;
        Handler handler;
    };

    // Adds go to a side list and removes only mark their slot while a raise walks m_slots, so
    // the slot being called never moves; both are settled when the outermost raise ends.
    struct RaiseScope {
        explicit RaiseScope(Event& event)
            : event(event)
        {
            ++event.m_raising;
        }
        ~RaiseScope()
        {
            if (--event.m_raising > 0)
                return;
            if (event.m_dirty) {
                std::erase_if(event.m_slots, [](const Slot& s) { return s.token == 0; });
                event.m_dirty = false;
            }
            for (auto& slot : event.m_added)
                event.m_slots.push_back(std::move(slot));
            event.m_added.clear();
        }
        Event& event;
    };

    std::vector<Slot> m_slots;
    std::vector<Slot> m_added;
    EventToken m_nextToken = 1;
    int m_raising = 0;
    bool m_dirty = false;
};

// An event whose handlers may be added and removed from any thread. A raise calls a snapshot of
// the handlers taken under the lock; no handler runs under the lock.
template<typename... Args>
class SharedEvent {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler)
    {
        std::lock_guard lock(m_mutex);
        EventToken token = m_nextToken++;
        m_slots.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    bool Remove(EventToken token)
    {
        std::lock_guard lock(m_mutex);
        auto removed = std::erase_if(m_slots, [token](const Slot& s) { return s.token == token; });
        return removed > 0;
    }

    void Clear()
    {
        std::lock_guard lock(m_mutex);
        m_slots.clear();
    }

    size_t Count() const
    {
        std::lock_guard lock(m_mutex);
        return m_slots.size();
    }

    void Raise(Args... args)
    {
        std::vector<Slot> snapshot;
        {
            std::lock_guard lock(m_mutex);
            snapshot = m_slots;
        }
        for (const auto& slot : snapshot) {
            if (IsSubscribed(slot.token))
                (*slot.handler)(args...);
        }
    }

private:
    struct Slot {
        EventToken token;
        std::shared_ptr<Handler> handler;
    };

    // A handler removed by an earlier handler of the same raise is skipped.
    bool IsSubscribed(EventToken token) const
    {
        std::lock_guard lock(m_mutex);
        return std::any_of(m_slots.begin(), m_slots.end(), [token](const Slot& s) { return s.token == token; });
    }

    mutable std::mutex m_mutex;
    std::vector<Slot> m_slots;
    EventToken m_nextToken = 1;
};

} // namespace engine
