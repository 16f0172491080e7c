// Reading server texts, at 1 KiB and 16 KiB: the parse of a general JSON library (nlohmann) as
// the point of comparison; one parse into the message model and one into a typed payload (the
// goal: 500 MB/s); one received text delivered to the handlers of its type.
#include "net/JsonHelper.h"
#include "net/MessageRouter.h"
#include "net/TextConstantsNet.h"

#include "foundation/json/JsonDocumentCache.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/json/JsonFields.h"

#include "engine/core/Event.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace {

struct Item {
    int Id = 0;
    std::string Name;
    int Count = 0;
    float Weight = 0.0f;
    bool Equipped = false;
};

void from_json(const foundation::JsonValue& json, Item& item)
{
    foundation::JsonFields::Read(json, "id", item.Id);
    foundation::JsonFields::Read(json, "name", item.Name);
    foundation::JsonFields::Read(json, "count", item.Count);
    foundation::JsonFields::Read(json, "weight", item.Weight);
    foundation::JsonFields::Read(json, "equipped", item.Equipped);
}

// A typed reply as the item screens read it.
struct ItemReply : net::ServerMessage {
    std::vector<Item> Items;
};

void from_json(const foundation::JsonValue& json, ItemReply& reply)
{
    from_json(json, static_cast<net::ServerMessage&>(reply));
    foundation::JsonFields::Read(json, "items", reply.Items);
}

// A reply of about `bytes` bytes: the message members, two lines and a list of items.
std::string ReplyText(std::size_t bytes)
{
    nlohmann::json reply = {
        { TextConstants::MemberType, TextConstants::MessageTypeInventory },
        { TextConstants::MemberStatus, TextConstants::StatusOk },
        { TextConstants::MemberCode, "inventory" },
        { TextConstants::MemberLines, { "Your inventory", "Items you carry" } },
        { "items", nlohmann::json::array() },
    };
    for (int id = 0; reply.dump().size() < bytes; ++id) {
        reply["items"].push_back({ { "id", id }, { "name", "Item number " + std::to_string(id) }, { "count", id % 7 },
            { "weight", 0.5 + id }, { "equipped", id % 3 == 0 } });
    }
    return reply.dump();
}

void SetBytes(benchmark::State& state, const std::string& text)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_NlohmannParse(benchmark::State& state)
{
    const std::string text = ReplyText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
    }
    SetBytes(state, text);
}
BENCHMARK(BM_NlohmannParse)->Arg(1024)->Arg(16 * 1024);

void BM_ParseMessage(benchmark::State& state)
{
    const std::string text = ReplyText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        foundation::JsonDocumentCache::Clear(); // a new text each time, as from the server
        auto message = net::JsonHelper::ParseMessage(text);
        benchmark::DoNotOptimize(message);
    }
    SetBytes(state, text);
}
BENCHMARK(BM_ParseMessage)->Arg(1024)->Arg(16 * 1024);

void BM_ParseTypedPayload(benchmark::State& state)
{
    const std::string text = ReplyText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        foundation::JsonDocumentCache::Clear();
        auto reply = foundation::JsonExtensions::FromJson<ItemReply>(text);
        benchmark::DoNotOptimize(reply);
    }
    SetBytes(state, text);
}
BENCHMARK(BM_ParseTypedPayload)->Arg(1024)->Arg(16 * 1024);

// Handlers subscribed by message type: five types with three handlers each. The received text
// is read once as a message, and the three handlers of its type get the message and the text.
// `payload` 0: they look at the message only; compare with BM_ParseMessage (the goal: at most
// 1.2 times). 1: each also reads its typed payload from the same text (the parse is shared);
// compare with BM_ParseTypedPayload.
void BM_TypedHandlers(benchmark::State& state)
{
    const std::string text = ReplyText(static_cast<std::size_t>(state.range(0)));
    const bool payload = state.range(1) != 0;
    using Handlers = engine::Event<const net::ServerMessage&, const std::string&>;
    const std::string types[] = { "chat", "map", std::string(TextConstants::MessageTypeInventory), "battle", "menu" };
    std::map<std::string, Handlers, std::less<>> byType;
    engine::Subscriptions subscriptions;
    std::size_t handled = 0;
    for (const auto& type : types) {
        for (int handler = 0; handler < 3; ++handler) {
            subscriptions += byType[type].Add([&handled, payload](const net::ServerMessage& message, const std::string& received) {
                if (!net::ServerMessage::IsOk(message))
                    return;
                handled += message.Lines.size();
                if (!payload)
                    return;
                const auto reply = foundation::JsonExtensions::FromJson<ItemReply>(received);
                handled += reply ? reply->Items.size() : 0;
            });
        }
    }
    for (auto _ : state) {
        foundation::JsonDocumentCache::Clear();
        const auto message = net::JsonHelper::ParseMessage(text);
        if (!message)
            continue;
        if (const auto handlers = byType.find(message->Type); handlers != byType.end())
            handlers->second.Raise(*message, text);
    }
    benchmark::DoNotOptimize(handled);
    SetBytes(state, text);
}
BENCHMARK(BM_TypedHandlers)->Args({ 1024, 0 })->Args({ 16 * 1024, 0 })->Args({ 1024, 1 })->Args({ 16 * 1024, 1 });

// Fifteen listeners of the received-message event each parse the text; the one that handles
// the type also reads its typed payload.
void BM_FifteenListeners(benchmark::State& state)
{
    const std::string text = ReplyText(static_cast<std::size_t>(state.range(0)));
    engine::Event<const std::string&> received;
    std::size_t handled = 0;
    engine::Subscriptions subscriptions;
    for (int listener = 0; listener < 15; ++listener) {
        const bool handlesInventory = listener == 9;
        subscriptions += received.Add([&handled, handlesInventory](const std::string& message) {
            const auto parsed = net::JsonHelper::ParseMessage(message);
            if (!parsed || parsed->Type != TextConstants::MessageTypeInventory || !handlesInventory)
                return;
            const auto reply = foundation::JsonExtensions::FromJson<ItemReply>(message);
            handled += reply ? reply->Items.size() : 0;
        });
    }
    for (auto _ : state) {
        foundation::JsonDocumentCache::Clear();
        received.Raise(text);
    }
    benchmark::DoNotOptimize(handled);
    SetBytes(state, text);
}
BENCHMARK(BM_FifteenListeners)->Arg(1024)->Arg(16 * 1024);

// One received 1 KiB text for thirty handlers of which three handle its type (and read its typed
// payload): thirty listeners of the raw text that each parse it and test the type, against the
// router that parses it once and calls only the three. Run both in the same run to compare.
std::vector<std::string> ThirtyHandlerTypes()
{
    std::vector<std::string> types;
    for (int handler = 0; handler < 30; ++handler)
        types.push_back(handler % 10 == 3 ? std::string(TextConstants::MessageTypeInventory) : "type" + std::to_string(handler));
    return types;
}

template<typename Deliver>
void DeliverEveryIteration(benchmark::State& state, const std::string& text, Deliver deliver)
{
    for (auto _ : state) {
        foundation::JsonDocumentCache::Clear();
        deliver(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ThirtyListenersEachParse(benchmark::State& state)
{
    const std::string text = ReplyText(static_cast<std::size_t>(state.range(0)));
    engine::Event<const std::string&> received;
    std::size_t handled = 0;
    engine::Subscriptions subscriptions;
    for (const std::string& type : ThirtyHandlerTypes()) {
        subscriptions += received.Add([&handled, type](const std::string& message) {
            const auto parsed = net::JsonHelper::ParseMessage(message);
            if (!parsed || parsed->Type != type)
                return;
            const auto reply = foundation::JsonExtensions::FromJson<ItemReply>(message);
            handled += reply ? reply->Items.size() : 0;
        });
    }
    DeliverEveryIteration(state, text, [&](const std::string& message) { received.Raise(message); });
    benchmark::DoNotOptimize(handled);
}
BENCHMARK(BM_ThirtyListenersEachParse)->Arg(1024);

void BM_ThirtyTypedHandlersRouted(benchmark::State& state)
{
    const std::string text = ReplyText(static_cast<std::size_t>(state.range(0)));
    net::MessageRouter router("Bench.Routed");
    std::size_t handled = 0;
    engine::Subscriptions subscriptions;
    for (const std::string& type : ThirtyHandlerTypes()) {
        subscriptions += router.On(type, [&handled](const net::ServerMessage&, const std::string& message) {
            const auto reply = foundation::JsonExtensions::FromJson<ItemReply>(message);
            handled += reply ? reply->Items.size() : 0;
        });
    }
    DeliverEveryIteration(state, text, [&](const std::string& message) { router.Route(message); });
    benchmark::DoNotOptimize(handled);
}
BENCHMARK(BM_ThirtyTypedHandlersRouted)->Arg(1024);

} // namespace
