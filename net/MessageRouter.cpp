#include "net/MessageRouter.h"

#include "net/JsonHelper.h"

#include "foundation/GuardedEvent.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace net {

namespace {

template<typename H>
struct Entry {
    engine::EventToken token;
    H handler;
    // Cleared on removal; a route already under way holds the entry and skips it.
    bool active = true;
};

template<typename H>
using Entries = std::vector<std::shared_ptr<Entry<H>>>;

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view> {}(text); }
};

template<typename H>
bool RemoveFrom(Entries<H>& entries, engine::EventToken token)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [token](const auto& e) { return e->token == token; });
    if (found == entries.end())
        return false;
    (*found)->active = false;
    entries.erase(found);
    return true;
}

} // namespace

struct MessageRouter::State {
    std::unordered_map<std::string, Entries<Handler>, TextHash, std::equal_to<>> typed;
    Entries<Handler> any;
    Entries<UnreadableHandler> unreadable;
    engine::EventToken nextToken = 1;

    static bool Remove(void* owner, engine::EventToken token)
    {
        auto& state = *static_cast<State*>(owner);
        if (RemoveFrom(state.any, token) || RemoveFrom(state.unreadable, token))
            return true;
        for (auto& [type, entries] : state.typed) {
            if (RemoveFrom(entries, token))
                return true;
        }
        return false;
    }

    template<typename H>
    engine::Subscription Add(const std::shared_ptr<State>& self, Entries<H>& entries, H handler)
    {
        const engine::EventToken token = nextToken++;
        entries.push_back(std::make_shared<Entry<H>>(Entry<H> {token, std::move(handler)}));
        return engine::Subscription(std::weak_ptr<void>(self), &State::Remove, token);
    }
};

MessageRouter::MessageRouter(std::string_view name)
    : m_name(name)
    , m_state(std::make_shared<State>())
{
}

engine::Subscription MessageRouter::On(std::string_view type, Handler handler)
{
    auto bucket = m_state->typed.find(type);
    if (bucket == m_state->typed.end())
        bucket = m_state->typed.emplace(std::string(type), Entries<Handler> {}).first;
    return m_state->Add(m_state, bucket->second, std::move(handler));
}

engine::Subscription MessageRouter::OnAny(Handler handler) { return m_state->Add(m_state, m_state->any, std::move(handler)); }

engine::Subscription MessageRouter::OnUnreadable(UnreadableHandler handler)
{
    return m_state->Add(m_state, m_state->unreadable, std::move(handler));
}

void MessageRouter::Route(const std::string& text)
{
    // The copies keep the handlers alive should one of them remove others or end the router.
    const std::shared_ptr<State> state = m_state;
    const std::string_view name = m_name;
    const auto parsed = JsonHelper::ParseMessage(text);
    if (!parsed) {
        const Entries<UnreadableHandler> snapshot = state->unreadable;
        const std::string reason = parsed.Error();
        for (const auto& entry : snapshot) {
            if (entry->active)
                foundation::CallListener(name, [&] { entry->handler(reason, text); });
        }
        return;
    }
    const ServerMessage& message = *parsed;

    // The type's handlers and the readers of every message, merged back into subscription order.
    Entries<Handler> snapshot;
    const auto bucket = state->typed.find(std::string_view(message.Type));
    if (bucket == state->typed.end() || bucket->second.empty()) {
        snapshot = state->any;
    } else {
        snapshot.reserve(state->any.size() + bucket->second.size());
        std::merge(state->any.begin(), state->any.end(), bucket->second.begin(), bucket->second.end(),
            std::back_inserter(snapshot), [](const auto& a, const auto& b) { return a->token < b->token; });
    }
    for (const auto& entry : snapshot) {
        if (entry->active)
            foundation::CallListener(name, [&] { entry->handler(message, text); });
    }
}

size_t MessageRouter::Count() const
{
    size_t count = m_state->any.size() + m_state->unreadable.size();
    for (const auto& [type, entries] : m_state->typed)
        count += entries.size();
    return count;
}

} // namespace net
