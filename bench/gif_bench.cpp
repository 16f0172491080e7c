// GIF decoding beside giflib, on animations that giflib's own encoder makes here: 512 x 512 to
// 1920 x 1080, flat, dithered and photo-like content, 10 to 50 frames. Before timing, both
// decoders must give the same colour indices for every image of every file.
//
// BM_GifIndices parses the file and decodes every image's indices (what DGifSlurp does);
// its counter "xGiflib" is giflib's time on the same file divided by ours. BM_GifComposition
// composes every frame into textures; BM_GifStillPicture is the remote image loader's path (the
// first frame only) on a 1920 x 1080 animation of 65 frames.

#include "foundation/gif/GifDecoder.h"
#include "tests/fuzz/GifFrameComposer.h"

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <atomic>
#include <new>
#include <random>
#include <string>
#include <vector>

// Heap bytes in use and their peak since the last reset, for the memory a decode needs.
namespace {
std::atomic<std::size_t> g_liveBytes { 0 };
std::atomic<std::size_t> g_peakBytes { 0 };

void* Allocate(std::size_t size)
{
    void* block = std::malloc(size + 16);
    if (!block)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    const std::size_t live = g_liveBytes.fetch_add(size) + size;
    std::size_t peak = g_peakBytes.load();
    while (live > peak && !g_peakBytes.compare_exchange_weak(peak, live)) { }
    return static_cast<char*>(block) + 16;
}

void Release(void* pointer)
{
    if (!pointer)
        return;
    void* block = static_cast<char*>(pointer) - 16;
    g_liveBytes.fetch_sub(*static_cast<std::size_t*>(block));
    std::free(block);
}
} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* pointer) noexcept { Release(pointer); }
void operator delete[](void* pointer) noexcept { Release(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Release(pointer); }

namespace {

using foundation::GifData;
using foundation::GifDecoder;
using Bytes = std::vector<std::uint8_t>;

enum class Content { Flat, Dithered, Photo };

struct Animation {
    Content content;
    int width;
    int height;
    int frames;
};

const Animation kAnimations[] = {
    { Content::Flat, 512, 512, 50 },
    { Content::Flat, 1280, 720, 20 },
    { Content::Flat, 1920, 1080, 10 },
    { Content::Dithered, 512, 512, 50 },
    { Content::Dithered, 1280, 720, 20 },
    { Content::Dithered, 1920, 1080, 10 },
    { Content::Photo, 512, 512, 50 },
    { Content::Photo, 1280, 720, 20 },
    { Content::Photo, 1920, 1080, 10 },
};
constexpr int kLastAnimation = static_cast<int>(std::size(kAnimations)) - 1;

std::string Name(const Animation& animation)
{
    const char* content = animation.content == Content::Flat ? "flat" : animation.content == Content::Dithered ? "dithered" : "photo";
    return std::string(content) + "/" + std::to_string(animation.width) + "x" + std::to_string(animation.height) + "x"
        + std::to_string(animation.frames);
}

// The indices of one frame. Flat: a few large shapes of single colours moving over a plain
// ground, as in drawn art. Dithered: a smooth gradient through an ordered 4 x 4 dither into 16
// levels, so neighbouring pixels alternate. Photo-like: smooth shading with fine noise over the
// whole 256-colour table.
void MakeFrame(const Animation& animation, int frame, std::mt19937& random, Bytes& indices)
{
    static constexpr int kBayer[4][4] = { { 0, 8, 2, 10 }, { 12, 4, 14, 6 }, { 3, 11, 1, 9 }, { 15, 7, 13, 5 } };
    const int width = animation.width;
    const int height = animation.height;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            int value = 0;
            switch (animation.content) {
            case Content::Flat: {
                value = 1 + (y * 3 / height);
                for (int shape = 0; shape < 6; ++shape) {
                    const int cx = (shape * 211 + frame * (7 + shape)) % width;
                    const int cy = (shape * 137 + frame * (3 + shape)) % height;
                    const int dx = x - cx;
                    const int dy = y - cy;
                    if (dx * dx + dy * dy < (40 + shape * 15) * (40 + shape * 15))
                        value = 10 + shape * 7;
                }
                break;
            }
            case Content::Dithered: {
                const double shade = 0.5 + 0.5 * std::sin((x + frame * 6) * 0.01) * std::cos(y * 0.013);
                const int level = static_cast<int>(shade * 15.0 * 16.0);
                value = std::min(15, (level + kBayer[y & 3][x & 3]) / 16) * 16;
                break;
            }
            case Content::Photo: {
                const double shade = 0.5 + 0.25 * std::sin((x + frame * 4) * 0.02) + 0.25 * std::cos((y - frame * 3) * 0.017);
                value = static_cast<int>(shade * 230.0) + static_cast<int>(random() % 24);
                break;
            }
            }
            row[x] = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
        }
    }
}

int WriteMemory(GifFileType* file, const GifByteType* bytes, int count)
{
    auto* out = static_cast<Bytes*>(file->UserData);
    out->insert(out->end(), bytes, bytes + count);
    return count;
}

// The animation written by giflib's encoder: a 256-colour global table, then per frame a graphic
// control (keep the frame, 1/25 s) and one full-screen image.
struct MadeFile {
    Bytes bytes;
    std::vector<Bytes> indices; // per frame, what the encoder was given
};

MadeFile MakeGif(const Animation& animation)
{
    MadeFile made;
    std::vector<GifColorType> colors(256);
    for (int i = 0; i < 256; ++i)
        colors[static_cast<std::size_t>(i)] = { static_cast<GifByteType>(i), static_cast<GifByteType>(255 - i),
            static_cast<GifByteType>((i * 7) & 0xFF) };
    ColorMapObject* map = GifMakeMapObject(256, colors.data());
    int error = 0;
    GifFileType* file = EGifOpen(&made.bytes, WriteMemory, &error);
    if (!file || !map)
        std::abort();
    EGifSetGifVersion(file, true);
    if (EGifPutScreenDesc(file, animation.width, animation.height, 8, 0, map) != GIF_OK)
        std::abort();
    std::mt19937 random(7);
    Bytes indices(static_cast<std::size_t>(animation.width) * static_cast<std::size_t>(animation.height));
    for (int frame = 0; frame < animation.frames; ++frame) {
        MakeFrame(animation, frame, random, indices);
        const GifByteType control[4] = { 1 << 2, 4, 0, 0 }; // disposal 1, delay 4/100 s
        if (EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, 4, control) != GIF_OK
            || EGifPutImageDesc(file, 0, 0, animation.width, animation.height, false, nullptr) != GIF_OK)
            std::abort();
        for (int y = 0; y < animation.height; ++y) {
            if (EGifPutLine(file, indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(animation.width), animation.width)
                != GIF_OK)
                std::abort();
        }
        made.indices.push_back(indices);
    }
    if (EGifCloseFile(file, &error) != GIF_OK)
        std::abort();
    GifFreeMapObject(map);
    return made;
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

// Every image's indices as giflib decodes them (DGifSlurp parses and decodes in one pass).
std::vector<Bytes> GiflibIndices(const Bytes& bytes)
{
    MemoryFile memory { &bytes, 0 };
    int error = 0;
    GifFileType* file = DGifOpen(&memory, ReadMemory, &error);
    if (!file || DGifSlurp(file) != GIF_OK)
        std::abort();
    std::vector<Bytes> images;
    for (int i = 0; i < file->ImageCount; ++i) {
        const SavedImage& image = file->SavedImages[i];
        const std::size_t size = static_cast<std::size_t>(image.ImageDesc.Width) * static_cast<std::size_t>(image.ImageDesc.Height);
        images.emplace_back(image.RasterBits, image.RasterBits + size);
    }
    DGifCloseFile(file, &error);
    return images;
}

std::vector<Bytes> OurIndices(const Bytes& bytes)
{
    auto gif = GifDecoder::Parse(bytes, false);
    if (!gif)
        std::abort();
    std::vector<Bytes> images;
    for (const auto& image : gif->imageBlocks) {
        auto indices = GifDecoder::GetDecodedData(image);
        if (!indices)
            std::abort();
        images.push_back(std::move(indices).Value());
    }
    return images;
}

// The files, made once; a file on which the two decoders disagree stops the benchmark.
const Bytes& FileOf(int index)
{
    static const auto files = [] {
        std::vector<Bytes> made;
        for (const Animation& animation : kAnimations) {
            MadeFile file = MakeGif(animation);
            if (GiflibIndices(file.bytes) != file.indices || OurIndices(file.bytes) != file.indices) {
                std::fprintf(stderr, "%s: the decoders disagree on the indices\n", Name(animation).c_str());
                std::abort();
            }
            made.push_back(std::move(file.bytes));
        }
        return made;
    }();
    return files[static_cast<std::size_t>(index)];
}

double Seconds(std::chrono::steady_clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// The best of a few runs of giflib on the file.
double GiflibSeconds(const Bytes& bytes)
{
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(GiflibIndices(bytes));
        best = std::min(best, Seconds(std::chrono::steady_clock::now() - start));
    }
    return best;
}

void SetCounters(benchmark::State& state)
{
    const Animation& animation = kAnimations[state.range(0)];
    const double pixels = double(animation.width) * animation.height * animation.frames;
    const Bytes& bytes = FileOf(static_cast<int>(state.range(0)));
    state.SetLabel(Name(animation));
    state.counters["MPixels/s"] = benchmark::Counter(pixels / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["fileKB"] = double(bytes.size()) / 1024.0;
}

void BM_GifIndices(benchmark::State& state)
{
    const Bytes& bytes = FileOf(static_cast<int>(state.range(0)));
    const double giflib = GiflibSeconds(bytes);
    double best = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto gif = GifDecoder::Parse(bytes, false);
        for (const auto& image : gif->imageBlocks)
            benchmark::DoNotOptimize(GifDecoder::GetDecodedData(image));
        best = std::min(best, Seconds(std::chrono::steady_clock::now() - start));
    }
    SetCounters(state);
    state.counters["xGiflib"] = giflib / best;
}

void BM_GiflibIndices(benchmark::State& state)
{
    const Bytes& bytes = FileOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(GiflibIndices(bytes));
    SetCounters(state);
}

// What the frame routine does for every image, without the waits between engine frames.
void BM_GifComposition(benchmark::State& state)
{
    const auto gif = GifDecoder::Parse(FileOf(static_cast<int>(state.range(0))), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(giftest::ComposeFrames(*gif));
    SetCounters(state);
}

// The remote image loader's path on a 1920 x 1080 animation of 65 frames: only the first frame
// is decoded, within about 9 bytes per screen pixel beyond the file ("peakMB": the most heap the
// decode held at once, the frame's texture included).
void BM_GifStillPicture(benchmark::State& state)
{
    static const Bytes bytes = MakeGif({ Content::Photo, 1920, 1080, 65 }).bytes;
    const auto gif = GifDecoder::Parse(bytes, false);
    std::size_t frames = 0;
    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t before = g_liveBytes.load();
        g_peakBytes.store(before);
        auto animation = giftest::ComposeFrames(*gif, foundation::GifFrameLimit::FirstFrame);
        frames = animation ? animation->frames.size() : 0;
        peak = std::max(peak, g_peakBytes.load() - before);
    }
    if (frames != 1)
        state.SkipWithError("the first frame did not decode");
    state.counters["fileMB"] = double(bytes.size()) / (1024.0 * 1024.0);
    state.counters["peakMB"] = double(peak) / (1024.0 * 1024.0);
}

double ThreadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The longest single step of the decode routine on each file, in milliseconds of this thread's
// processor time (a busy machine's waits left out): what one engine frame may spend on one GIF.
void BM_GifLongestStep(benchmark::State& state)
{
    const Bytes& bytes = FileOf(static_cast<int>(state.range(0)));
    double parseStep = 0;
    double buildStep = 0;
    for (auto _ : state) {
        std::size_t position = 0;
        auto gif = GifDecoder::ParseGifHeader(bytes, position);
        for (bool done = false; !done;) {
            const double start = ThreadSeconds();
            done = GifDecoder::ParseGifBlocks(bytes, position, *gif, GifDecoder::kParseBytesPerStep);
            parseStep = std::max(parseStep, ThreadSeconds() - start);
        }
        foundation::GifFrameBuilder builder(*gif, foundation::GifFrameLimit::AllFrames, engine::FilterMode::Point,
            engine::TextureWrapMode::Clamp);
        while (!builder.Done()) {
            const double start = ThreadSeconds();
            builder.Step();
            buildStep = std::max(buildStep, ThreadSeconds() - start);
        }
        benchmark::DoNotOptimize(builder.TakeResult());
    }
    state.SetLabel(Name(kAnimations[state.range(0)]));
    state.counters["parseStepMs"] = parseStep * 1e3;
    state.counters["frameStepMs"] = buildStep * 1e3;
}

BENCHMARK(BM_GifStillPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GifIndices)->DenseRange(0, kLastAnimation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GiflibIndices)->DenseRange(0, kLastAnimation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GifComposition)->DenseRange(0, kLastAnimation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GifLongestStep)->DenseRange(0, kLastAnimation)->Unit(benchmark::kMillisecond);

} // namespace
