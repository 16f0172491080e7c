/*
 * Tests the way from map bytes to standing cell objects. MapDataBuilder writes the bytes,
 * MapDataLoader turns them into a cell array or a chunk table, and MapCellGrid loads them by map
 * index and stands objects within a radius of its centre. The grid tests share a fixture in which
 * a map must be loaded and a centre set before objects appear; its helpers read the result back as
 * cell coordinates. The last tests cover the demo prefabs with the ground probe, and the
 * conversion from cell to world coordinates.
 */
#include "world/GroundProbe.h"
#include "world/MapCellGrid.h"
#include "world/MapCellObject.h"
#include "world/MapDataLoader.h"
#include "world/TextConstantsMap.h"
#include "world/WorldObjectPrefabs.h"

#include "foundation/placement/IPositionReceiver.h"
#include "foundation/placement/ProgressEvents.h"

#include "engine/content/PrefabLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/MapCellWorld.h"
#include "tests/support/MapDataBuilder.h"
#include "tests/support/PlacementWorldFakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Vector2Int;
using engine::Vector3;
using support::MapDataBuilder;
using support::MapRecord;
using world::MapDataLoader;
using world::MapReadError;

// Returns a view, not a copy: the string must outlive every reader made from the span.
std::span<const std::uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Reads chunks (no header) into a fresh cell array.
struct CellRead {
    // The array is sized for the whole map before the read, since records are stored at their
    // cell's index and not appended. The reader is local, so the chunk text is needed just during
    // construction.
    explicit CellRead(const std::string& chunks)
        : cells(MapDataLoader::CellCount)
    {
        world::MapDataReader reader(Bytes(chunks));
        result = MapDataLoader::ReadCellsInto(cells, reader);
    }
    // The index is dereferenced unchecked, so x and y must lie in -500..499. Cell (1, 2) is at (2
    // + 500) * 1000 + (1 + 500) = 502501.
    const world::MapCellRecord& At(int x, int y) const { return cells[*MapDataLoader::CellIndex({x, y})]; }

    std::vector<world::MapCellRecord> cells;
    world::MapReadResult result;
};

// Chunk bytes without the two-value header.
std::string ChunksOnly(const MapDataBuilder& data) { return data.Text().substr(4); }

TEST(MapDataLoader, ARecordGoesToItsOwnCellAndTheLaterOfTwoWins)
{
    const CellRead read(ChunksOnly(MapDataBuilder()
            .Chunk(0, 0, {{3, 1, 2, 90}, {4, 1, 2, 180}, {5, -500, -500, 0}})
            .Chunk(99, 99, {{6, 499, 499, -90}})));
    EXPECT_EQ(read.result.error, MapReadError::None);
    // The count goes by full chunks of 25 records, so two chunks give 50 although the test names
    // just four records.
    EXPECT_EQ(read.result.records, 50u);
    EXPECT_EQ(read.At(1, 2).kind, 4) << "the second record of the cell wins";
    EXPECT_EQ(read.At(1, 2).rotation, 180);
    EXPECT_TRUE(read.At(1, 2).filled);
    EXPECT_EQ(read.At(1, 2).cell, (Vector2Int {1, 2}));
    EXPECT_EQ(read.cells[0].kind, 5) << "(-500, -500) is the first index";
    EXPECT_EQ(read.cells[999999].kind, 6) << "(499, 499) is the last index";
    EXPECT_EQ(read.cells[999999].rotation, -90);
    EXPECT_FALSE(read.At(0, 0).filled);
}

TEST(MapDataLoader, ACellOutsideTheMapOnEitherAxisStopsTheReadAndKeepsWhatCameBefore)
{
    // Each bad cell is the second record of its chunk, with a good one before it and good ones
    // after it. x = 500, y = 0 would combine to 500 * 1000 + 1000 = 501000, the index of (-500,
    // 1), so each axis has to be checked by itself and not just the index.
    struct Case {
        std::int16_t x;
        std::int16_t y;
        const char* why;
    };
    for (const Case c : {Case {500, 0, "x one past the last column: its combined index is row 1's first cell"},
             {0, 500, "y one past the last row: beyond the array"}, {-501, 0, "x one before the first column"},
             {0, -501, "y one before the first row: before the array"}, {-32768, 32767, "both far out"}}) {
        SCOPED_TRACE(c.why);
        MapDataBuilder data;
        data.ChunkHeader(0, 0).Record({7, 10, 10, 0}).Record({8, c.x, c.y, 0});
        // Fills the chunk to its full length, so that the read cannot end with Truncated in place
        // of the error under test.
        for (int i = 2; i < MapDataBuilder::RecordsPerChunk; ++i)
            data.Record({9, 11, 11, 0});
        const CellRead read(ChunksOnly(data));
        EXPECT_EQ(read.result.error, MapReadError::CellOutOfRange);
        EXPECT_EQ(read.result.records, 1u);
        EXPECT_EQ(read.At(10, 10).kind, 7) << "the record before the bad one stays";
        EXPECT_FALSE(read.At(11, 11).filled) << "nothing after it is read";
        // Searches the whole array, because a wrongly combined index could put the record in some
        // other valid cell.
        for (const auto& record : read.cells)
            ASSERT_NE(record.kind, 8) << "the bad record is stored nowhere";
    }
}

TEST(MapDataLoader, DataCutInsideAChunkKeepsTheRecordsReadBeforeTheCut)
{
    struct Case {
        std::size_t cut;
        std::size_t records;
    };
    // The last chunk loses 3 bytes (its last record is cut), 7 (its last record is gone: 24 stay)
    // or everything but 2 bytes of its header.
    for (const Case c : {Case {3, 49}, {7, 49}, {MapDataLoader::ChunkBytes - 2, 25}}) {
        SCOPED_TRACE(c.cut);
        MapDataBuilder data;
        // An area of 5 by 5 cells is 25 records, exactly one chunk, so the kind tells which chunk
        // a cell came from.
        data.Area(0, 0, 5, [](int, int) { return std::uint8_t {1}; }).Area(5, 0, 5, [](int, int) { return std::uint8_t {2}; });
        const CellRead read(ChunksOnly(data.Cut(c.cut)));
        EXPECT_EQ(read.result.error, MapReadError::Truncated);
        EXPECT_EQ(read.result.records, c.records);
        EXPECT_EQ(read.At(4, 4).kind, 1);
    }
}

TEST(MapDataLoader, TheChunkTableRefusesARepeatedChunkAndKeepsTheChunksBeforeIt)
{
    // Kept in a named string because the reader sees it through a view; a temporary would be gone
    // before the read.
    const std::string data = ChunksOnly(MapDataBuilder()
            .Chunk(1, 2, {{1, 5, 10, 0}})
            .Chunk(3, 4, {{2, 15, 20, 0}})
            .Chunk(1, 2, {{3, 5, 10, 0}}));
    world::MapChunkTable table;
    world::MapDataReader reader(Bytes(data));
    const auto result = MapDataLoader::ReadChunkTable(table, reader);
    EXPECT_EQ(result.error, MapReadError::RepeatedChunk);
    // An ASSERT, since the lookups with at() below would throw if a key were absent.
    ASSERT_EQ(table.size(), 2u);
    ASSERT_EQ(table.at({1, 2}).records.size(), 25u);
    EXPECT_EQ(table.at({1, 2}).records[0].kind, 1) << "the first chunk of the key stays";
    EXPECT_EQ(table.at({3, 4}).records[0].cell, (Vector2Int {15, 20}));

    world::MapChunkTable cut;
    // One whole chunk plus 10 bytes of the next: the second has begun but cannot be completed.
    const std::string cutData = data.substr(0, MapDataLoader::ChunkBytes + 10);
    world::MapDataReader cutReader(Bytes(cutData));
    EXPECT_EQ(MapDataLoader::ReadChunkTable(cut, cutReader).error, MapReadError::Truncated);
    EXPECT_EQ(cut.size(), 1u) << "a chunk cut short is not added";
}

// Stands in for the receiver of cleared positions and keeps the reported points in order, so tests
// can check both the values and how often they came. It is a Behaviour so that it can sit on a
// game object and be held through an engine::Ref.
class PositionProbe : public engine::Behaviour, public foundation::IPositionReceiver {
public:
    void RemoveNear(float x, float z) override { reported.emplace_back(x, z); }
    std::vector<std::pair<float, float>> reported;
};

// A grid over fake content: cell prefabs of kinds 0 to 3 and an override prefab at index 4,
// made through the real cell registry and pools.
class MapCellGridTest : public ::testing::Test {
protected:
    // Runs after all members are built. The empty override list is the default that a test may
    // replace before loading map 0. The progress events are static state, so they are reset here
    // and again in the destructor to keep one test's receiver out of the next.
    MapCellGridTest()
    {
        grid.SetRangeScale(1.0f);
        content.AddText(std::string(TextConstants::OverrideDataName), "[]");
        foundation::ProgressEvents::ResetForTests();
    }
    ~MapCellGridTest() override { foundation::ProgressEvents::ResetForTests(); }

    // The kind-1 square of `side` cells from (x0, y0) as map 0 (the override map).
    void LoadSquare(int x0, int y0, int side)
    {
        content.AddText(std::string(TextConstants::MapDataName0),
            MapDataBuilder().Area(x0, y0, side, [](int, int) { return std::uint8_t {1}; }).Text());
        // A failed ASSERT in a helper returns from the helper alone; the calling test goes on.
        ASSERT_TRUE(grid.LoadMap(0));
    }

    // The cells standing, by grid cell.
    std::map<std::pair<int, int>, world::MapCellObject*> Standing() const
    {
        std::map<std::pair<int, int>, world::MapCellObject*> standing;
        for (const auto& [index, object] : grid.Placed()) {
            const Vector3 p = object->transform().position();
            // Cells are 5 units apart, so (5, 0, 5) becomes (1, 1). Rounding matters: 4.999 / 5
            // would be cut to 0 by a plain cast.
            standing[{static_cast<int>(std::lround(p.x / 5)), static_cast<int>(std::lround(p.z / 5))}] = object.get();
        }
        return standing;
    }

    // The expected cells, worked out apart from the grid. The edge counts as inside: radius 3
    // includes (3, 0) but not (3, 1), and gives 29 cells.
    static std::set<std::pair<int, int>> Disc(Vector2Int centre, int radius)
    {
        std::set<std::pair<int, int>> cells;
        for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
            for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
                if (std::hypot(x - centre.x, y - centre.y) <= radius)
                    cells.insert({x, y});
            }
        }
        return cells;
    }

    // Placed cells are children of the registry's root, so comparing this count before and after a
    // move shows whether objects were added.
    std::size_t CellObjectsMade() const { return scene.registry.Root()->transform().childCount(); }

    // Order matters: content refers into scene, and grid is built from both, so scene must be
    // constructed first and destroyed last.
    support::MapCellWorld scene {4, {"Bridge"}};
    support::FakePrefabSource& content = scene.content;
    // Three map entries of id and asset name, followed by the base radius of 3 cells that the
    // range scale multiplies. No test gives "gone" a text, so loading index 2 fails.
    world::MapCellGrid grid {{{{10, std::string(TextConstants::MapDataName0)}, {11, "other"}, {12, "gone"}}, 3}, scene.log,
        content, content, scene.handlers};
};

// Works for any container of pairs whose first part is a cell, whatever the second part holds.
template<typename Cells>
std::set<std::pair<int, int>> KeysOf(const Cells& cells)
{
    std::set<std::pair<int, int>> keys;
    for (const auto& entry : cells)
        keys.insert(entry.first);
    return keys;
}

TEST_F(MapCellGridTest, ObjectsStandOnTheFilledCellsWithinTheRadiusAtTheirPlaceAndRotation)
{
    content.AddText(std::string(TextConstants::MapDataName0),
        MapDataBuilder().Chunk(0, 0, {{2, 1, 1, 90}, {3, 3, 0, 0}, {1, 4, 0, 0}}).Text());
    ASSERT_TRUE(grid.LoadMap(0));
    grid.SetCentre({0, 0});
    const auto standing = Standing();
    // (4, 0) lies beyond the radius of 3; (0, 0) and every other cell have no data.
    ASSERT_EQ(KeysOf(standing), (std::set<std::pair<int, int>> {{1, 1}, {3, 0}}));
    const world::MapCellObject& cell = *standing.at({1, 1});
    EXPECT_EQ(cell.CellKind(), 2);
    EXPECT_EQ(cell.transform().position(), (Vector3 {5, 0, 5}));
    EXPECT_NEAR(cell.transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(cell.transform().parent(), &scene.registry.Root()->transform());
    EXPECT_EQ(standing.at({3, 0})->CellKind(), 3);
}

TEST_F(MapCellGridTest, MovingTheCentreByOneCellPlacesOnlyTheNewRingAndPoolsTheOldOne)
{
    // Cells -20..19 on both axes, so the discs around both centres are filled throughout and none
    // is clipped by lack of data.
    LoadSquare(-20, -20, 40);
    grid.SetCentre({0, 0});
    const auto before = Standing();
    ASSERT_EQ(KeysOf(before), Disc({0, 0}, 3));
    const std::size_t madeBefore = CellObjectsMade();

    grid.SetCentre({1, 0});
    const auto after = Standing();
    ASSERT_EQ(KeysOf(after), Disc({1, 0}, 3));
    std::size_t kept = 0;
    for (const auto& [cell, object] : after) {
        if (before.contains(cell)) {
            EXPECT_EQ(object, before.at(cell)) << "a cell still in range keeps its object";
            ++kept;
        }
    }
    // In a disc of radius 3 a step along x drops one cell and adds one in each of its 7 rows: 29
    // cells, 22 kept, 7 out and 7 in.
    const std::size_t left = before.size() - kept;
    const std::size_t entered = after.size() - kept;
    EXPECT_EQ(left, entered) << "as many cells leave as enter when the centre moves along an axis";
    EXPECT_EQ(CellObjectsMade(), madeBefore) << "the new ring reuses the objects the old one gave back";

    grid.SetCentre({1, 0});
    EXPECT_EQ(Standing(), after) << "setting the same centre again places nothing twice";
    EXPECT_EQ(CellObjectsMade(), madeBefore);
}

TEST_F(MapCellGridTest, TheRangeScaleFollowsAtOnceExceptAtTheOrigin)
{
    LoadSquare(-20, -20, 40);
    grid.SetRangeScale(2.0f);
    EXPECT_TRUE(grid.Placed().empty()) << "a centre at (0, 0) waits for the next SetCentre";
    grid.SetCentre({2, 2});
    EXPECT_EQ(KeysOf(Standing()), Disc({2, 2}, 6));
    // The scale is raised to its lower limit of 0.5. 3 * 0.5 = 1.5 counts as radius 1, so the
    // diagonal neighbours, at distance 1.41, are left out.
    grid.SetRangeScale(0.2f);
    EXPECT_FLOAT_EQ(grid.RangeScale(), 0.5f);
    EXPECT_EQ(KeysOf(Standing()), Disc({2, 2}, 1));

    // A huge radius is cut to the map: every filled cell stands, and the call ends.
    grid.SetRangeScale(std::numeric_limits<float>::max());
    EXPECT_EQ(grid.Placed().size(), 1600u);
}

TEST_F(MapCellGridTest, ACentreOnTheMapsEdgeReachesNoCellOfTheOtherSide)
{
    // The kind-2 record at (-500, 1) has the combined index that x = 500, y = 0 would give. It
    // would appear here if the range ran past x = 499 into the next row.
    content.AddText(std::string(TextConstants::MapDataName0),
        MapDataBuilder().Chunk(0, 0, {{1, 499, 0, 0}, {2, -500, 1, 0}, {1, 498, 0, 0}}).Text());
    ASSERT_TRUE(grid.LoadMap(0));
    grid.SetCentre({499, 0});
    EXPECT_EQ(KeysOf(Standing()), (std::set<std::pair<int, int>> {{499, 0}, {498, 0}}));
    // Adding the radius to the largest int, or taking it from the smallest, does not fit in an
    // int, so the range has to be limited without that overflow.
    grid.SetCentre({std::numeric_limits<int>::max(), std::numeric_limits<int>::min()});
    EXPECT_TRUE(grid.Placed().empty()) << "far outside the map nothing is in range";
}

TEST_F(MapCellGridTest, OverridesByKindNameApplyOnlyToTheOverrideMap)
{
    engine::LogCapture logged;
    auto& receiver = engine::GameObject::Create("Pruner").AddComponent<PositionProbe>();
    foundation::ProgressEvents::SetReceiver(engine::Ref<PositionProbe>(&receiver));
    // Set before the map is loaded, because loading map 0 reads the overrides. Positions are world
    // units: [5, 0] is cell (1, 0), [0, 10] is cell (0, 2). The records skipped at load are the
    // unknown kind, the position with one number and the rotation of 40000, which exceeds 32767.
    // The numeric label costs its record nothing.
    content.AddText(std::string(TextConstants::OverrideDataName), R"([
        {"label": "gate", "position": [5, 0], "kind": "Empty"},
        {"label": "ford", "position": [10, 0, 0], "kind": "Replace", "asset": "Bridge", "rotation": 90},
        {"label": "same", "position": [5, 0], "kind": "Replace", "asset": "Bridge"},
        {"label": 7, "position": [0, 5], "kind": "None"},
        {"position": [-5, 0], "kind": "Closed"},
        {"position": [0, -5], "kind": "Replace", "asset": "Nowhere"},
        {"position": [15], "kind": "Empty"},
        {"position": [0, 10], "kind": "Replace", "asset": "Bridge", "rotation": 40000}
    ])");
    LoadSquare(-5, -5, 10);
    grid.SetCentre({1, 1});
    const auto standing = Standing();
    EXPECT_FALSE(standing.contains({1, 0})) << "Empty leaves the cell empty (the first record for it decides)";
    EXPECT_EQ(receiver.reported, (std::vector<std::pair<float, float>> {{5.0f, 0.0f}})) << "and reports its point";
    ASSERT_TRUE(standing.contains({2, 0}));
    // The prefabs of kinds 0 to 3 come first, so Bridge has index 4.
    EXPECT_EQ(standing.at({2, 0})->CellKind(), 4) << "Replace stands the named prefab, its index the kind";
    EXPECT_NEAR(standing.at({2, 0})->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(standing.at({0, 1})->CellKind(), 1) << "None keeps the cell's own object";
    EXPECT_EQ(standing.at({-1, 0})->CellKind(), 1) << "an unknown kind name is skipped";
    EXPECT_EQ(standing.at({0, 2})->CellKind(), 1) << "a rotation beyond 16 bits is skipped";
    EXPECT_FALSE(standing.contains({0, -1})) << "a missing prefab leaves the cell empty";
    EXPECT_TRUE(logged.Contains(engine::LogType::Error, TextConstants::OverridePrefabMissingLog));
    // The fourth error comes when the cell is placed, as the asset name is looked up then and not
    // at load.
    EXPECT_EQ(logged.Count(engine::LogType::Error), 4u) << "three records skipped at load, one missing prefab";

    // The Empty cell reports again each time it comes into range.
    grid.SetCentre({-10, -10});
    grid.SetCentre({1, 1});
    EXPECT_EQ(receiver.reported.size(), 2u);

    // The same cells under another asset name: no overrides.
    content.AddText("other", std::string(content.texts.at(std::string(TextConstants::MapDataName0))->text()));
    // Cells that stay in range keep their objects. Moving away first empties the range, so the
    // objects checked below are placed from the new map.
    grid.SetCentre({-100, -100});
    ASSERT_TRUE(grid.LoadMap(1));
    grid.SetCentre({1, 1});
    EXPECT_EQ(Standing().at({1, 0})->CellKind(), 1);
    EXPECT_EQ(Standing().at({2, 0})->CellKind(), 1);
}

TEST_F(MapCellGridTest, BadMapDataIsLoggedAndKeepsWhatWasRead)
{
    engine::LogCapture logged;
    LoadSquare(0, 0, 5);
    EXPECT_EQ(grid.Coordinates().MaxCellX(), 999.0f);

    // A header alone: the cells stay, the counts change.
    content.AddText("other", MapDataBuilder(200, 300).Text());
    EXPECT_TRUE(grid.LoadMap(1));
    // The highest cell is the header's count less one: 200 gives 199 and 300 gives 299.
    EXPECT_EQ(grid.Coordinates().MaxCellX(), 199.0f);
    EXPECT_EQ(grid.Coordinates().MaxCellZ(), 299.0f);
    EXPECT_EQ(grid.Record({4, 4})->kind, 1);

    content.AddText("other", MapDataBuilder().Chunk(0, 0, {{2, 7, 7, 0}, {2, 500, 0, 0}}).Text());
    EXPECT_FALSE(grid.LoadMap(1));
    EXPECT_TRUE(logged.Contains(engine::LogType::Error, TextConstants::MapCellOutOfRangeLog));
    EXPECT_EQ(grid.Record({7, 7})->kind, 2);
    // Cell (-500, 1) shares its combined index with x = 500, y = 0.
    EXPECT_FALSE(grid.Record({-500, 1})->filled) << "x = 500 did not spill into the next row";

    // Losing one byte spoils the last of the chunk's 25 records; the one for (8, 8) is first and
    // is kept.
    content.AddText("other", MapDataBuilder().Chunk(0, 0, {{3, 8, 8, 0}}).Cut(1).Text());
    EXPECT_FALSE(grid.LoadMap(1));
    EXPECT_TRUE(logged.Contains(engine::LogType::Error, TextConstants::MapDataTruncatedLog));
    EXPECT_EQ(grid.Record({8, 8})->kind, 3);

    // One byte, where the header needs four.
    content.AddText("other", "\x01");
    EXPECT_FALSE(grid.LoadMap(1)) << "a header cut short";
    EXPECT_FALSE(grid.LoadMap(2)) << "no asset of the name";
    EXPECT_TRUE(logged.Contains(engine::LogType::Error, TextConstants::MapAssetMissingLog));
    EXPECT_FALSE(grid.LoadMap(3)) << "no entry of the index";
    EXPECT_FALSE(grid.LoadMap(-1));
    EXPECT_EQ(grid.GetMapId(1), 11);
    EXPECT_FALSE(grid.GetMapId(3));
    EXPECT_TRUE(logged.Contains(engine::LogType::Error, TextConstants::MapEntryMissingLog));

    content.AddText(std::string(TextConstants::OverrideDataName), "{not json");
    // Valid map data with an unreadable override text: the error is logged, yet the load still
    // returns true, as LoadSquare asserts.
    LoadSquare(0, 0, 5);
    EXPECT_TRUE(logged.Contains(engine::LogType::Error, TextConstants::OverridesUnreadableLog));
}

TEST_F(MapCellGridTest, CellKindIs10To16ReadsMapCellsFromTheLowerEdge)
{
    // Map cell (m, n) is the record at index n * 1000 + m, the grid cell (m - 500, n - 500).
    struct Case {
        std::uint8_t kind;
        bool closed;
    };
    const std::vector<Case> cases {{9, false}, {10, true}, {16, true}, {17, false}, {0, false}};
    std::vector<MapRecord> records;
    // i is unsigned, so i - 500 wraps around for small i and the cast to 16 bits brings back the
    // negative value: i = 0 gives -500, which is map cell 0.
    for (std::size_t i = 0; i < cases.size(); ++i)
        records.push_back({cases[i].kind, static_cast<std::int16_t>(i - 500), -499, 0});
    content.AddText(std::string(TextConstants::MapDataName0), MapDataBuilder().Chunk(0, 0, records).Text());
    ASSERT_TRUE(grid.LoadMap(0));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Printed as a number; a std::uint8_t would come out as a character.
        SCOPED_TRACE(static_cast<int>(cases[i].kind));
        EXPECT_EQ(grid.CellKindIs10To16({static_cast<int>(i), 1}), cases[i].closed);
    }
    // Outside 0..999 on an axis is never closed, also where a combined index would land on a
    // closed cell: (-1, 2) is index 1999, and (1000 + 1, 0) is index 1001.
    for (const Vector2Int cell : {Vector2Int {1000 + 1, 0}, {-1000 + 1, 2}, {-1, 2}, {1, 1000}, {1, -1},
             {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}}) {
        SCOPED_TRACE(testing::Message() << cell.x << ", " << cell.y);
        EXPECT_FALSE(grid.CellKindIs10To16(cell));
    }
}

TEST(MapCellPrefabs, TheDemoCellPrefabsAreGroundWithAMapCellObject)
{
    engine::Player player;
    // Must come before the prefabs are read, so that the component names in their descriptions are
    // known.
    world::WorldObjectPrefabs::RegisterPrefabComponents();
    const std::filesystem::path folder = std::filesystem::path(CLIENT_SOURCE_DIR) / "content/demo/bundles/prefab_cellobjects/prefabs";
    struct Case {
        const char* name;
        float top;
    };
    for (const Case c : {Case {"C0", 0.0f}, {"C1", 0.0f}, {"C2", 0.0f}, {"Bridge", 1.0f}, {"Gate", 0.0f}}) {
        SCOPED_TRACE(c.name);
        std::ifstream file(folder / (std::string(c.name) + ".json"));
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Capture starts before the prefab is built, since an unknown component shows itself
        // through the log.
        engine::LogCapture logged;
        engine::GameObject* prefab = engine::PrefabLoader::FromJson(json, c.name);
        ASSERT_NE(prefab, nullptr);
        EXPECT_TRUE(logged.Entries().empty()) << "every component of the description is known";
        engine::GameObject& cell = engine::GameObject::Instantiate(*prefab);
        cell.transform().SetPosition(Vector3(100.0f, 0.0f, 100.0f));
        Vector3 point(101.0f, 0.0f, 98.0f); // inside the cell's 5 x 5 square
        world::GroundProbe::SnapToGround(point);
        EXPECT_FLOAT_EQ(point.y, c.top);
        EXPECT_EQ(world::GroundProbe::FindTopmost(point), cell.GetComponent<world::MapCellObject>());
        // All cases use the same spot, so the cell has to be gone at once or the next case's probe
        // could hit it.
        engine::Object::DestroyImmediate(cell);
    }
    // The object is still made and its other parts would stand; just the faulty component is left
    // out, so GetComponent gives null.
    EXPECT_EQ(engine::PrefabLoader::FromJson(R"({"components": [{"type": "BoxCollider", "size": [1, 2]}]})", "Bad")
                  ->GetComponent<engine::BoxCollider>(),
        nullptr)
        << "a size that is not three numbers skips the collider";
}

TEST(MapCoordinates, CellToWorldBeforeAnyMapGivesTheLowerEdge)
{
    // With one cell on an axis the last index is 0, and dividing a cell by it would give no finite
    // number; hence the separate check for finite values.
    const world::MapCoordinates coordinates;
    const Vector3 point = coordinates.CellToWorld({3, 7});
    EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.z));
    EXPECT_EQ(point, (Vector3 {-2502, 0, -2502})) << "a map of one cell: every cell maps to its start (rounded to even)";

    world::MapCoordinates loaded;
    loaded.SetCellsX(1000);
    loaded.SetCellsZ(1000);
    // The first and last cell lie 5000 apart, not the 999 * 5 = 4995 that steps of exactly 5 would
    // give.
    EXPECT_EQ(loaded.CellToWorld({0, 999}), (Vector3 {-2502, 0, 2498}));
}

} // namespace
