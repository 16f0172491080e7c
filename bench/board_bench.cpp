// Building a battle board out of an authored tile layout: the block search alone, and a whole
// build with its cell objects.
#include "board/BoardCell.h"
#include "board/BoardGridBuilder.h"
#include "board/BoardLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"

#include <benchmark/benchmark.h>

namespace {

// Shared set-up of both benchmarks: a square tile layout instantiated from its prefab, and a
// builder that already has its cell prefab and that layout.
struct BoardScene {
    explicit BoardScene(int layoutSide)
        : layout(engine::GameObject::Instantiate(board::BoardLayout::CreatePrefab(layoutSide, layoutSide, 2.0f)))
        , builder(engine::GameObject::Create("Builder").AddComponent<board::BoardGridBuilder>())
    {
        builder.cellPrefab = board::BoardCell::CreatePrefab();
        builder.SetLayout(&layout.gameObject());
    }

    // Declaration order matters: the log capture and the player are constructed before the two
    // references below are bound, so both are in place when the layout and builder objects are
    // created. On destruction the capture outlives the player.
    engine::LogCapture quiet;
    engine::Player player;
    board::BoardLayout& layout;
    board::BoardGridBuilder& builder;
};

void BM_FindBestRegion(benchmark::State& state)
{
    BoardScene scene(60);
    // Done once ahead of the loop, which keeps the collecting of tiles out of the measured time.
    scene.builder.CollectTiles();
    engine::Vector2Int origin;
    int covered = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.builder.FindBestRegion(20, 20, origin, covered));
        // The search also reports through this out argument, so it is kept from being optimised
        // away like the return value.
        benchmark::DoNotOptimize(covered);
    }
    state.SetLabel("20 x 20 in a 60 x 60 layout");
}
BENCHMARK(BM_FindBestRegion)->Unit(benchmark::kMillisecond);

void BM_BuildBoard(benchmark::State& state)
{
    BoardScene scene(60);
    scene.builder.SetGridKind(static_cast<int>(state.range(0)), nullptr);
    // The constructor gave the builder this layout before the grid kind was chosen; it is given
    // again under the kind of this run.
    scene.builder.SetLayout(&scene.layout.gameObject());
    for (auto _ : state) {
        // The same builder serves all iterations, so a build after the first starts from what the
        // previous one left behind.
        scene.builder.Build(20, 20);
        benchmark::DoNotOptimize(scene.builder.Cells().size());
    }
    state.SetLabel(state.range(0) == board::BoardGridBuilder::ScaledGrid ? "scaled grid" : "offset-row grid");
}
BENCHMARK(BM_BuildBoard)->Arg(board::BoardGridBuilder::OffsetRowGrid)->Arg(board::BoardGridBuilder::ScaledGrid)->Unit(benchmark::kMillisecond);

} // namespace
