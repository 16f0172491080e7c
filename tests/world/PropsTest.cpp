/*
 * Tests how props are batched and drawn, how chunk parents are keyed, how the cell file is read
 * and searched, and how LOD groups get their levels. The fixture gives each test a new player, log
 * capture and combiner. Drawing goes through a frame: a test collects placements, steps the player
 * and then reads the recorded draws. The cell tests turn records into bytes with the helpers at
 * the top, or search a flat array of a million cells directly.
 */
#include "world/LodSetup.h"
#include "world/MeshCombiner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/loop/Player.h"
#include "engine/render/Graphics.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using world::MeshCombiner;

// One record of the cell file: kind, then x, y and value as little-endian 16-bit numbers.
void PutRecord(std::vector<std::uint8_t>& bytes, std::uint8_t kind, std::int16_t x, std::int16_t y)
{
    bytes.push_back(kind);
    for (std::int16_t value : { x, y, std::int16_t { 7 } }) {
        // Low byte first: -500 is 0xFE0C in 16 bits and goes out as 0C FE.
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    }
}

std::vector<std::uint8_t> CellFile(const std::vector<std::tuple<std::uint8_t, std::int16_t, std::int16_t>>& records)
{
    std::vector<std::uint8_t> bytes(4, 0); // header: two skipped numbers
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i % 25 == 0)
            bytes.insert(bytes.end(), 4, 0); // a block's two skipped numbers
        const auto& [kind, x, y] = records[i];
        PutRecord(bytes, kind, x, y);
    }
    // After the 4-byte header come whole blocks of 4 + 25 * 7 = 179 bytes. A single record leaves
    // 11 bytes, so 24 fillers follow and the file has 183; with no records it is just the header.
    while ((bytes.size() - 4) % (4 + 25 * 7) != 0)
        PutRecord(bytes, 0, 0, 0); // the block is filled up with kind-0 records at (0, 0)
    return bytes;
}

class PropsTest : public testing::Test {
protected:
    engine::Player player;
    engine::LogCapture log;
    MeshCombiner& combiner = engine::GameObject::Create("Props").AddComponent<MeshCombiner>();
};

TEST_F(PropsTest, PlacementsDrawInChunksOfAtMost1023AndANullMaterialSkipsItsSubMesh)
{
    engine::GameObject& prop = engine::GameObject::CreatePrefab("Tree");
    auto mesh = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube);
    mesh->SetSubMeshCount(2);
    // The second sub-mesh reuses the first one's triangles, so both have something to draw and the
    // null material alone explains a missing draw.
    mesh->SetTriangles(mesh->GetTriangles(0), 1);
    prop.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
    prop.AddComponent<engine::MeshRenderer>().SetSharedMaterials(
        { nullptr, std::make_shared<engine::Material>(engine::Shader::Find("Standard")) });
    std::vector<engine::Matrix4x4> placements;
    for (int i = 0; i < 2500; ++i)
        placements.push_back(engine::Matrix4x4::Translate({ static_cast<float>(i), 0.0f, 0.0f }));
    combiner.Collect(prop, placements);
    ASSERT_EQ(combiner.Batches().size(), 1u);
    EXPECT_TRUE(combiner.Batches()[0].materials[1]->enableInstancing());

    player.Step(0.1f);
    const auto& draws = engine::Graphics::instancedDraws();
    // 2500 = 1023 + 1023 + 454. With both sub-meshes drawn there would be six draws.
    ASSERT_EQ(draws.size(), 3u) << "only the second sub-mesh has a material";
    EXPECT_EQ(draws[0].matrices.size(), 1023u);
    EXPECT_EQ(draws[1].matrices.size(), 1023u);
    EXPECT_EQ(draws[2].matrices.size(), 454u);
    EXPECT_EQ(draws[2].subMeshIndex, 1);
    EXPECT_EQ(draws[2].matrices.back(), engine::Matrix4x4::Translate({ 2499.0f, 0.0f, 0.0f }));

    combiner.Clear();
    player.Step(0.1f);
    EXPECT_TRUE(engine::Graphics::instancedDraws().empty());
}

TEST_F(PropsTest, ChunkParentsBySquaresOfFifty)
{
    std::map<int, engine::Ref<engine::Transform>> chunks;
    engine::Transform& first = combiner.ChunkParent(chunks, { -500, -500 });
    EXPECT_TRUE(chunks.contains(0));
    // Coordinates are shifted by 500 and divided by 50, rounding down: -501 gives -1, the column
    // to the left, with key -1000. Rounding towards zero would put it in chunk 0.
    engine::Transform& left = combiner.ChunkParent(chunks, { -501, -500 });
    EXPECT_TRUE(chunks.contains(-1000));
    EXPECT_NE(&first, &left);
    EXPECT_EQ(&combiner.ChunkParent(chunks, { -451, -451 }), &first);
}

TEST_F(PropsTest, TheDirectionTowardsKindTenCells)
{
    std::vector<MeshCombiner::CellRecord> cells(1000 * 1000);
    const auto at = [&](int x, int y) -> MeshCombiner::CellRecord& { return cells[*MeshCombiner::CellIndex(x, y)]; };
    // With no cell of kind 10 near, the angle in degrees gives the answer: 90 is (1, 0) and 0 is
    // (0, 1).
    const engine::Vector2 none = MeshCombiner::DirectionTowardsKind10(cells, { 0, 0 }, 90);
    EXPECT_NEAR(none.x, 1.0f, 1e-5f);
    EXPECT_NEAR(none.y, 0.0f, 1e-5f);
    at(1, 0).kind = 10;
    at(-1, 0).kind = 10;
    // The two neighbours cancel out, and the result is then zero, not the direction of the angle
    // 90.
    EXPECT_EQ(MeshCombiner::DirectionTowardsKind10(cells, { 0, 0 }, 90), engine::Vector2::zero()) << "symmetric neighbours";
    at(2, 2).kind = 10;
    at(1, 0).kind = 0;
    at(-1, 0).kind = 0;
    // (2, 2) normalised is (0.7071, 0.7071). The angle 0 would give x = 0, so this value comes
    // from the cell.
    const engine::Vector2 diagonal = MeshCombiner::DirectionTowardsKind10(cells, { 0, 0 }, 0);
    EXPECT_NEAR(diagonal.x, 0.70710677f, 1e-5f);
    EXPECT_EQ(MeshCombiner::DirectionTowardsKind10(cells, { 499, 499 }, 0), (engine::Vector2 { 0.0f, 1.0f })) << "the map's edge";
}

TEST_F(PropsTest, TheCellFileRejectsRecordsOffTheMapOnEitherAxisAndATruncatedFile)
{
    const auto cells = MeshCombiner::LoadCells(CellFile({ { 10, -500, 499 }, { 3, 500, 0 }, { 4, 0, -501 }, { 5, 499, -500 } }));
    ASSERT_TRUE(cells);
    EXPECT_EQ((*cells)[*MeshCombiner::CellIndex(-500, 499)].kind, 10);
    EXPECT_EQ((*cells)[*MeshCombiner::CellIndex(499, -500)].kind, 5);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u) << "x = 500 and y = -501, each refused alone";
    // With rows of 1000 cells, (500, 0) and (-500, 1) share the index 501000, so each axis needs
    // its own range check.
    EXPECT_EQ((*cells)[*MeshCombiner::CellIndex(-500, 1)].kind, 0) << "x = 500, y = 0 would land here by the index alone";

    auto truncated = CellFile({ { 10, 1, 1 } });
    truncated.pop_back();
    EXPECT_FALSE(MeshCombiner::LoadCells(truncated));
    EXPECT_FALSE(MeshCombiner::LoadCells(std::vector<std::uint8_t> {}));
    engine::Application::SetDataPath("/nonexistent-data-path");
    EXPECT_FALSE(MeshCombiner::LoadCells());
    // The data path is shared state, so it is emptied again for the tests that follow.
    engine::Application::SetDataPath({});
}

TEST_F(PropsTest, LodLevelsTakeStrictlyDecreasingHeights)
{
    engine::GameObject& prop = engine::GameObject::Create("Prop");
    auto& setup = prop.AddComponent<world::LodSetup>();
    auto& first = prop.AddComponent<engine::LODGroup>();
    auto& second = engine::GameObject::Create("Other").AddComponent<engine::LODGroup>();
    setup.firstGroup = first;
    setup.secondGroup = second;
    for (int i = 0; i < 4; ++i)
        setup.renderers.emplace_back(&engine::GameObject::Create("Level").AddComponent<engine::MeshRenderer>());
    setup.secondSet = { setup.renderers[0], setup.renderers[1], setup.renderers[2] };

    setup.Build(false);
    EXPECT_EQ(first.lodCount(), 2);
    EXPECT_EQ(second.lodCount(), 2);
    // Building again replaces the levels: the first group goes from 2 to 4, not to 6.
    setup.Build(true);
    ASSERT_EQ(first.lodCount(), 4);
    EXPECT_EQ(second.lodCount(), 3);
    // The first height is 1 / count and each later one is half the one before. These are powers of
    // two, so the exact comparison holds.
    EXPECT_EQ(world::LodSetup::TransitionHeights(4), (std::vector<float> { 0.25f, 0.125f, 0.0625f, 0.03125f }));
    EXPECT_EQ(world::LodSetup::TransitionHeights(2), (std::vector<float> { 0.5f, 0.25f }));
}

} // namespace
