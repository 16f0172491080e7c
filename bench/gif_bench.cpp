// GIF decoding throughput on animated files of 100 kB to 2 MB made here: the colour indices of
// every image (GetDecodedData), the same beside giflib decoding the same files to indices, and
// the full composition of every frame into textures.

#include "foundation/GifDecoder.h"
#include "tests/foundation/GifTestEncoder.h"
#include "tests/fuzz/GifFrameComposer.h"

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

using foundation::GifData;
using foundation::GifDecoder;
using giftest::Bytes;

struct Animation {
    int width;
    int height;
    int frames;
    int noise; // photographic noise (0 to 255) compresses poorly; flat art with gradients compresses well
    bool interlace;
};

// A 256-colour animation: moving gradients with some noise.
Bytes MakeGif(const Animation& animation)
{
    std::vector<giftest::Rgb> palette(256);
    for (int i = 0; i < 256; ++i)
        palette[static_cast<std::size_t>(i)] = { static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
            static_cast<std::uint8_t>(i * 7) };
    giftest::GifWriter writer;
    writer.Header().Screen(static_cast<std::uint16_t>(animation.width), static_cast<std::uint16_t>(animation.height), palette)
        .Loop(Bytes { 1, 0, 0 });
    std::mt19937 random(7);
    Bytes indices(static_cast<std::size_t>(animation.width * animation.height));
    for (int frame = 0; frame < animation.frames; ++frame) {
        for (int y = 0; y < animation.height; ++y)
            for (int x = 0; x < animation.width; ++x) {
                int value = (x + y + frame * 5) / 4 + static_cast<int>(16 * std::sin((x + frame) * 0.05));
                if (animation.noise > 0)
                    value += static_cast<int>(random() % static_cast<unsigned>(animation.noise));
                indices[static_cast<std::size_t>(y * animation.width + x)] = static_cast<std::uint8_t>(value & 0xFF);
            }
        writer.Control({ .disposal = 1, .delay = 4 });
        // An interlaced image sends the same indices; only their rows land elsewhere.
        writer.Image({ .width = static_cast<std::uint16_t>(animation.width), .height = static_cast<std::uint16_t>(animation.height),
                         .interlace = animation.interlace, .minimumCodeSize = 8 },
            indices);
    }
    return writer.Trailer().bytes();
}

const Animation kAnimations[] = {
    { 200, 150, 8, 0, false },  // flat: about 100 kB
    { 320, 240, 12, 8, true },  // light noise, interlaced: about 700 kB
    { 480, 360, 11, 24, false }, // noisy: about 2 MB
};
constexpr int kLastAnimation = static_cast<int>(std::size(kAnimations)) - 1;

// The file of the benchmark's animation, made once per benchmark run.
const Bytes& FileOf(const benchmark::State& state)
{
    static const auto files = [] {
        std::vector<Bytes> made;
        for (const Animation& animation : kAnimations)
            made.push_back(MakeGif(animation));
        return made;
    }();
    return files[static_cast<std::size_t>(state.range(0))];
}

GifData Parsed(const Bytes& bytes)
{
    GifData gif;
    if (!GifDecoder::Parse(bytes, gif, false))
        std::abort();
    return gif;
}

// Decoded pixels per second and the file's size, alike for every benchmark.
void SetCounters(benchmark::State& state)
{
    const Animation& animation = kAnimations[state.range(0)];
    const double pixels = double(animation.width) * animation.height * animation.frames;
    const Bytes& bytes = FileOf(state);
    state.counters["MPixels/s"] = benchmark::Counter(pixels / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["fileKB"] = double(bytes.size()) / 1024.0;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}

void BM_GifIndexDecoding(benchmark::State& state)
{
    const GifData gif = Parsed(FileOf(state));
    for (auto _ : state) {
        for (const auto& image : gif.imageBlocks)
            benchmark::DoNotOptimize(GifDecoder::GetDecodedData(image));
    }
    SetCounters(state);
}

// Parsing included, to compare with giflib's DGifSlurp, which parses and decodes in one pass.
void BM_GifParseAndIndexDecoding(benchmark::State& state)
{
    const Bytes& bytes = FileOf(state);
    for (auto _ : state) {
        const GifData gif = Parsed(bytes);
        for (const auto& image : gif.imageBlocks)
            benchmark::DoNotOptimize(GifDecoder::GetDecodedData(image));
    }
    SetCounters(state);
}

struct MemoryFile {
    const Bytes* bytes;
    std::size_t position;
};

int ReadMemory(GifFileType* file, GifByteType* out, int count)
{
    auto* memory = static_cast<MemoryFile*>(file->UserData);
    const std::size_t taken = std::min<std::size_t>(static_cast<std::size_t>(count), memory->bytes->size() - memory->position);
    std::memcpy(out, memory->bytes->data() + memory->position, taken);
    memory->position += taken;
    return static_cast<int>(taken);
}

// Every image's indices in row order (DGifSlurp undoes the interlace as well).
void BM_GiflibIndexDecoding(benchmark::State& state)
{
    const Bytes& bytes = FileOf(state);
    for (auto _ : state) {
        MemoryFile memory { &bytes, 0 };
        int error = 0;
        GifFileType* file = DGifOpen(&memory, ReadMemory, &error);
        if (!file || DGifSlurp(file) != GIF_OK)
            std::abort();
        benchmark::DoNotOptimize(file->SavedImages[0].RasterBits);
        DGifCloseFile(file, &error);
    }
    SetCounters(state);
}

// What the frame routine does per image, without the waits between engine frames.
void BM_GifFullComposition(benchmark::State& state)
{
    const GifData gif = Parsed(FileOf(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(giftest::ComposeFrames(gif));
    SetCounters(state);
}

BENCHMARK(BM_GifIndexDecoding)->DenseRange(0, kLastAnimation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GifParseAndIndexDecoding)->DenseRange(0, kLastAnimation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GiflibIndexDecoding)->DenseRange(0, kLastAnimation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GifFullComposition)->DenseRange(0, kLastAnimation)->Unit(benchmark::kMillisecond);

} // namespace
