// The world map: reading a full 1000 x 1000 map (40,000 chunks, 7 MB) into the cell records,
// and moving the centre of the cell objects by one cell (about 30 cells leave and 30 enter at
// the view radius of 15). Reported in microseconds.
#include "world/MapCellGrid.h"

#include "tests/support/MapCellWorld.h"
#include "tests/support/MapDataBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

std::uint8_t KindOf(int x, int y) { return static_cast<std::uint8_t>((x * 7 + y * 3) & 3); }

// The full map as map 0 of a grid over four cell kinds.
struct MapWorld {
    MapWorld()
    {
        cells.content.AddText("map", support::MapDataBuilder().Area(-500, -500, 1000, KindOf).Text());
        grid.SetRangeScale(1.0f);
    }

    support::MapCellWorld cells {4};
    world::MapCellGrid grid {{{{1, "map"}}, 15}, cells.log, cells.content, cells.content, cells.handlers};
};

void BM_LoadFullMap(benchmark::State& state)
{
    MapWorld world;
    for (auto _ : state)
        benchmark::DoNotOptimize(world.grid.LoadMap(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * world.cells.content.texts.at("map")->dataSize()));
}
BENCHMARK(BM_LoadFullMap)->Unit(benchmark::kMicrosecond);

// Back and forth between two neighbouring cells: each step pools one ring and places another.
void BM_SetCentreMovesOneCell(benchmark::State& state)
{
    MapWorld world;
    world.grid.LoadMap(0);
    world.grid.SetCentre({0, 0});
    world.grid.SetCentre({1, 0});
    int x = 0;
    for (auto _ : state) {
        world.grid.SetCentre({x, 0});
        x = 1 - x;
    }
    state.counters["standing"] = static_cast<double>(world.grid.Placed().size());
}
BENCHMARK(BM_SetCentreMovesOneCell)->Unit(benchmark::kMicrosecond);

} // namespace
