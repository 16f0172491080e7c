// The server connection's per-frame pump with 1,000 queued 1 KiB messages: each is unscrambled,
// decoded and raised to a listener. Reported per message.
#include "foundation/settings/ClientConfig.h"
#include "net/MessageCipher.h"
#include "net/ServerConnection.h"

#include "tests/net/FakeTransport.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::string_view kKey = "a-scrambling-key-of-27-bytes";

void BM_ReceivePump(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    std::string text = R"({"type":"world","status":"ok","lines":[")";
    // Filler up to 1021 characters plus the three closing ones gives exactly 1024 bytes of
    // well-formed JSON.
    text.resize(1024 - 3, 'x');
    text += "\"]}";
    const std::vector<std::uint8_t> scrambled = net::MessageCipher(kKey).Apply({text.begin(), text.end()});

    foundation::ClientConfig config;
    // The connection is handed no key, so the current config must carry the one the messages were
    // scrambled with.
    config.scramblingKeyText = kKey;
    foundation::ClientConfig::SetCurrent(config);
    auto transport = std::make_unique<nettest::FakeTransport>();
    // Taken before the move below: the connection then owns the transport, and this reference is
    // good only while that transport lives.
    nettest::FakeTransport& queue = *transport;
    foundation::SilentLogSink sink;
    net::ServerConnection connection(sink, std::move(transport));
    std::size_t received = 0;
    const engine::Subscription counting
        = connection.MessageReceived.Add([&](const std::string& message) { received += message.size(); });

    for (auto _ : state) {
        // Filling the queue is left out of the timing, so only DispatchReceived is measured.
        state.PauseTiming();
        for (int i = 0; i < count; ++i)
            queue.QueueMessage(scrambled);
        state.ResumeTiming();
        connection.DispatchReceived();
    }
    benchmark::DoNotOptimize(received);
    // Compares total length: one iteration of 1,000 messages must raise 1,024,000 bytes.
    if (received != static_cast<std::size_t>(state.iterations()) * count * text.size())
        state.SkipWithError("a message was lost or garbled");
    // The rate is messages per second; inverting it gives the time per message.
    state.counters["us_per_message"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReceivePump)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
