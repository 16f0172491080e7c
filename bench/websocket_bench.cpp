// WebSocket round trips over loopback: the client sends a 1 KiB binary message, the test server
// echoes it, and the client receives it frame by frame as the game's transport does.
// items_per_second is round trips per second.

#include "engine/web/WebSocketClient.h"
#include "tests/support/WebSocketTestServer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using engine::WebSocketClient;
using engine::WebSocketMessageType;
using support::WebSocketTestServer;
using namespace std::chrono_literals;

constexpr std::size_t kMessageBytes = 1024;
// Eight times the message size, though the receive loop below does not rely on a message arriving
// in one piece.
constexpr std::size_t kReceiveBufferBytes = 8192;

void BM_WebSocketRoundTrip1KiB(benchmark::State& state)
{
    const bool tls = state.range(0) != 0;
    WebSocketTestServer::Options serverOptions;
    serverOptions.onMessage = WebSocketTestServer::Echo();
    WebSocketClient::Options clientOptions;
    if (tls) {
        serverOptions.certificate = support::TestCertificate::ForLocalhost();
        // The client gets the server's own certificate as an extra CA so that it can verify the
        // server. It has to be copied before serverOptions is moved away below.
        clientOptions.extraCaPem = serverOptions.certificate->certificatePem;
    }
    WebSocketTestServer server(std::move(serverOptions));
    WebSocketClient client(std::move(clientOptions));
    // Connecting, with the TLS handshake when that is on, stays outside the timed loop.
    if (const auto connected = client.Connect(server.Url(), 5s); !connected.Succeeded()) {
        state.SkipWithError(connected.errorText.c_str());
        return;
    }

    const std::vector<std::uint8_t> message(kMessageBytes, 0x5a);
    std::vector<std::uint8_t> buffer(kReceiveBufferBytes);
    for (auto _ : state) {
        if (!client.Send(message, WebSocketMessageType::Binary).Succeeded()) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError("send failed");
            break;
        }
        std::size_t received = 0;
        engine::ReceiveResult piece;
        // Adds up pieces until the end-of-message mark; a failed receive ends the loop too, since
        // the mark may then never come.
        do {
            piece = client.Receive(buffer);
            received += piece.count;
        } while (piece.Succeeded() && !piece.endOfMessage);
        if (!piece.Succeeded() || received != kMessageBytes) {
            state.SkipWithError("receive failed");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    // Counts both directions: 2,048 bytes for each round trip.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kMessageBytes * 2));
    (void)client.Close(1000, "");
}

// Wall-clock time, because the benchmark thread spends part of each trip waiting for the echo,
// which its CPU time would leave out.
BENCHMARK(BM_WebSocketRoundTrip1KiB)->ArgName("tls")->Arg(0)->Arg(1)->UseRealTime();

} // namespace
