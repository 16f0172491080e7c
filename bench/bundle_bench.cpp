// Bundle load throughput: LoadFromMemory (copy, index, content hash) of a bundle of many small
// entries and of a bundle holding one large texture, and the decode of that texture.

#include "engine/content/AssetBundle.h"
#include "engine/content/BundleWriter.h"
#include "engine/content/Texture2D.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Entry names are distinct while the payload is the same for all of them. With 10000 entries of
// 1024 bytes the text alone comes to 10,240,000 bytes.
std::vector<std::uint8_t> ManyEntriesBundle(int entries, std::size_t payloadBytes)
{
    engine::BundleWriter writer;
    const std::string payload(payloadBytes, 'x');
    for (int i = 0; i < entries; ++i)
        writer.AddText("entry_" + std::to_string(i), payload);
    return writer.Finish();
}

// Noise, so the PNG stays about as large as its pixels.
std::vector<std::uint8_t> NoisePng(int side)
{
    engine::Texture2D texture(side, side);
    // Four bytes per pixel. The cast stands first so that the whole product is computed in size_t;
    // a side of 1024 gives 4,194,304 bytes.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side * 4);
    std::uint32_t state = 12345;
    for (auto& byte : pixels) {
        // The unsigned arithmetic wraps modulo 2^32, and the fixed start value gives the same
        // picture in every run.
        state = state * 1664525u + 1013904223u;
        // The top byte is used because the low bits of such a generator repeat after short
        // periods, a pattern that PNG compression could exploit.
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    texture.SetPixelData(pixels);
    return engine::EncodeToPNG(texture);
}

std::vector<std::uint8_t> LargeTextureBundle(int side)
{
    engine::BundleWriter writer;
    // BM_DecodeLargeTextureFromBundle looks the texture up by this name, so the two must stay
    // equal.
    writer.Add(engine::BundleEntryKind::Texture, "large", NoisePng(side));
    return writer.Finish();
}

// Times loading and unloading together, since both happen inside the loop. The caller builds the
// bytes beforehand, so writing the bundle is not measured.
void RunLoads(benchmark::State& state, const std::vector<std::uint8_t>& bytes)
{
    for (auto _ : state) {
        auto bundle = engine::AssetBundle::LoadFromMemory(std::span<const std::uint8_t>(bytes));
        if (!bundle) {
            state.SkipWithError("the bundle did not load");
            // Leaving the function ends the loop after the error and also skips the throughput
            // figure below.
            return;
        }
        benchmark::DoNotOptimize(bundle.get());
        bundle->Unload(false);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}

void BM_LoadBundleOfManyEntries(benchmark::State& state)
{
    const auto bytes = ManyEntriesBundle(static_cast<int>(state.range(0)), 1024);
    RunLoads(state, bytes);
}
BENCHMARK(BM_LoadBundleOfManyEntries)->Arg(100)->Arg(10000);

void BM_LoadBundleOfOneLargeTexture(benchmark::State& state)
{
    const auto bytes = LargeTextureBundle(static_cast<int>(state.range(0)));
    RunLoads(state, bytes);
}
BENCHMARK(BM_LoadBundleOfOneLargeTexture)->Arg(1024);

// Each iteration loads the bundle anew, so the time holds the load as well as the decode;
// BM_LoadBundleOfOneLargeTexture gives the load without the texture request.
void BM_DecodeLargeTextureFromBundle(benchmark::State& state)
{
    const auto bytes = LargeTextureBundle(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto bundle = engine::AssetBundle::LoadFromMemory(std::span<const std::uint8_t>(bytes));
        // A bundle that did not load yields a null texture, so the one check below covers both
        // failures.
        auto texture = bundle ? bundle->LoadAsset<engine::Texture2D>("large") : nullptr;
        if (!texture) {
            state.SkipWithError("the texture did not load");
            return;
        }
        // The pixels are touched before the unload, and the texture is not used after it.
        benchmark::DoNotOptimize(texture->GetRawTextureData().data());
        bundle->Unload(true);
    }
    // The rate counts the bytes of the bundle, not the larger or smaller size of the decoded
    // pixels.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeLargeTextureFromBundle)->Arg(1024)->Unit(benchmark::kMillisecond);

} // namespace
