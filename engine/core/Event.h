#pragma once

#include "engine/core/Subscription.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

template<typename... Args>
class UIEvent;

// A multicast event raised synchronously in subscription order. Add returns the Subscription
// that removes the handler when it is destroyed; the event may go first. A handler may add or
// remove handlers (itself included) while the event is raised, and may even destroy the event:
// a handler added during a raise is first called by the next raise, a handler removed during a
// raise is not called after its removal.
// Main thread only; see SharedEvent for the hubs that other threads subscribe to.
// Copying an event gives an event without handlers: subscriptions belong to the original.
template<typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) { }
    Event& operator=(const Event&) { return *this; }

    Subscription Add(Handler handler)
    {
        const EventToken token = AddSlot(std::move(handler));
        return Subscription(std::weak_ptr<void>(m_state), &Event::RemoveFrom, token);
    }

    void Clear()
    {
        if (m_state)
            m_state->Clear();
    }

    size_t Count() const { return m_state ? m_state->Count() : 0; }
    bool Empty() const { return Count() == 0; }

    // Calls every handler. An exception from a handler propagates to the caller after the event
    // has restored its state; the handlers after it are not called.
    void Raise(Args... args)
    {
        if (!m_state)
            return;
        // The copy keeps the handlers alive should one of them destroy this event.
        std::shared_ptr<State> state = m_state;
        typename State::RaiseScope scope(*state);
        const size_t count = state->slots.size();
        for (size_t i = 0; i < count; ++i) {
            if (state->slots[i].token != 0)
                state->slots[i].handler(args...);
        }
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

private:
    // A widget's listeners live as long as the widget, so UIEvent keeps plain tokens.
    template<typename...>
    friend class UIEvent;

    struct Slot {
        EventToken token;
        Handler handler;
    };

    struct State {
        std::vector<Slot> slots;
        std::vector<Slot> added;
        EventToken nextToken = 1;
        int raising = 0;
        bool dirty = false;

        EventToken Add(Handler handler)
        {
            EventToken token = nextToken++;
            if (raising > 0)
                added.push_back({token, std::move(handler)});
            else
                slots.push_back({token, std::move(handler)});
            return token;
        }

        bool Remove(EventToken token)
        {
            if (token == 0)
                return false;
            for (auto& slot : slots) {
                if (slot.token == token) {
                    if (raising > 0) {
                        slot.token = 0; // compacted when the outermost raise ends
                        dirty = true;
                    } else {
                        slots.erase(std::find_if(slots.begin(), slots.end(),
                            [token](const Slot& s) { return s.token == token; }));
                    }
                    return true;
                }
            }
            auto found = std::find_if(added.begin(), added.end(), [token](const Slot& s) { return s.token == token; });
            if (found != added.end()) {
                added.erase(found);
                return true;
            }
            return false;
        }

        void Clear()
        {
            if (raising > 0) {
                for (auto& slot : slots)
                    slot.token = 0;
                dirty = true;
            } else {
                slots.clear();
            }
            added.clear();
        }

        size_t Count() const
        {
            size_t count = added.size();
            for (const auto& slot : slots)
                count += slot.token != 0 ? 1 : 0;
            return count;
        }

        // Adds go to a side list and removes only mark their slot while a raise walks the
        // slots, so the slot being called never moves; both are settled when the outermost
        // raise ends.
        struct RaiseScope {
            explicit RaiseScope(State& state)
                : state(state)
            {
                ++state.raising;
            }
            ~RaiseScope()
            {
                if (--state.raising > 0)
                    return;
                if (state.dirty) {
                    std::erase_if(state.slots, [](const Slot& s) { return s.token == 0; });
                    state.dirty = false;
                }
                for (auto& slot : state.added)
                    state.slots.push_back(std::move(slot));
                state.added.clear();
            }
            State& state;
        };
    };

    EventToken AddSlot(Handler handler)
    {
        if (!m_state)
            m_state = std::make_shared<State>();
        return m_state->Add(std::move(handler));
    }
    bool RemoveSlot(EventToken token) { return m_state && m_state->Remove(token); }

    static bool RemoveFrom(void* state, EventToken token) { return static_cast<State*>(state)->Remove(token); }

    // Made at the first Add; subscriptions hold it weakly.
    std::shared_ptr<State> m_state;
};

// An event whose handlers may be added and removed from any thread. A raise calls a snapshot of
// the handlers taken under the lock; no handler runs under the lock.
template<typename... Args>
class SharedEvent {
public:
    using Handler = std::function<void(Args...)>;

    SharedEvent() = default;
    SharedEvent(const SharedEvent&) = delete;
    SharedEvent& operator=(const SharedEvent&) = delete;

    Subscription Add(Handler handler)
    {
        std::lock_guard lock(m_state->mutex);
        EventToken token = m_state->nextToken++;
        m_state->slots.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return Subscription(std::weak_ptr<void>(m_state), &SharedEvent::RemoveFrom, token);
    }

    void Clear()
    {
        std::lock_guard lock(m_state->mutex);
        m_state->slots.clear();
    }

    size_t Count() const
    {
        std::lock_guard lock(m_state->mutex);
        return m_state->slots.size();
    }

    void Raise(Args... args)
    {
        std::vector<Slot> snapshot;
        {
            std::lock_guard lock(m_state->mutex);
            snapshot = m_state->slots;
        }
        for (const auto& slot : snapshot) {
            if (m_state->IsSubscribed(slot.token))
                (*slot.handler)(args...);
        }
    }

private:
    struct Slot {
        EventToken token;
        std::shared_ptr<Handler> handler;
    };

    struct State {
        mutable std::mutex mutex;
        std::vector<Slot> slots;
        EventToken nextToken = 1;

        // A handler removed by an earlier handler of the same raise is skipped.
        bool IsSubscribed(EventToken token) const
        {
            std::lock_guard lock(mutex);
            return std::any_of(slots.begin(), slots.end(), [token](const Slot& s) { return s.token == token; });
        }
    };

    static bool RemoveFrom(void* state, EventToken token)
    {
        auto& shared = *static_cast<State*>(state);
        std::lock_guard lock(shared.mutex);
        return std::erase_if(shared.slots, [token](const Slot& s) { return s.token == token; }) > 0;
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace engine
