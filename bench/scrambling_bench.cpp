// Scrambling throughput next to a plain memory copy of the same bytes in the same run: the
// scrambling should reach at least half the copy's bytes per second.
#include "net/MessageCipher.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kKey = "a-scrambling-key-of-27-bytes";

// The letters a to z repeated, so byte 26 is 'a' again; both benchmarks get identical input for a
// given size.
std::vector<std::uint8_t> Message(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>('a' + i % 26);
    return bytes;
}

void BM_Scramble(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    std::vector<std::uint8_t> data = Message(size);
    const net::MessageCipher cipher(kKey);
    for (auto _ : state) {
        // Each pass works on the previous pass's output, so no copy to restore the text enters the
        // timing.
        cipher.ApplyInPlace(data);
        // Exposing the pointer and clobbering memory makes the compiler treat the bytes as used;
        // without this it could drop the work.
        benchmark::DoNotOptimize(data.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_Scramble)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);

void BM_MemoryCopy(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::vector<std::uint8_t> source = Message(size);
    // Allocated and zeroed before the loop, so the timing holds only the copy.
    std::vector<std::uint8_t> target(size);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), size);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
// The same sizes as BM_Scramble, so the rows can be compared pair by pair.
BENCHMARK(BM_MemoryCopy)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);

} // namespace
