/*
 * Runs the board grid builder against small layouts made on the spot. Tiles are plain objects
 * whose names carry their cell, placed under one of two roots; a test hands the layout to the
 * builder, then calls single stages such as collecting tiles and searching for a block, or a whole
 * build, and reads back cells, transforms and logged messages. The layout has to be set before
 * tiles are collected, and tiles collected before a block is searched for. The last tests check
 * the ring, hex and merged meshes and the clip material, which need no finished build.
 */
#include "board/BoardCell.h"
#include "board/BoardGridBuilder.h"
#include "board/BoardLayout.h"
#include "board/TextConstantsBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using board::BoardGridBuilder;
using board::BoardGridMath;
using engine::Vector2Int;
using engine::Vector3;

class BoardGridBuilderTest : public testing::Test {
protected:
    BoardGridBuilderTest()
        : builder(engine::GameObject::Create("Builder").AddComponent<BoardGridBuilder>())
    {
        builder.cellPrefab = board::BoardCell::CreatePrefab();
    }

    // A layout object with both roots; the tiles go under the root of the given kind.
    engine::GameObject& MakeLayout(const std::vector<Vector2Int>& cells, bool scaled, float spacing = 2.0f)
    {
        engine::GameObject& layout = engine::GameObject::Create("Layout");
        layout.AddComponent<board::BoardLayout>().tileSize = spacing;
        engine::GameObject& offsetRoot = engine::GameObject::Create(std::string(TextConstants::OffsetLayoutRootName), &layout.transform());
        engine::GameObject& scaledRoot = engine::GameObject::Create(std::string(TextConstants::ScaledLayoutRootName), &layout.transform());
        for (Vector2Int cell : cells) {
            engine::GameObject& tile = engine::GameObject::Create(
                std::string(TextConstants::TilePrefixA) + std::to_string(cell.x) + "_" + std::to_string(cell.y),
                &(scaled ? scaledRoot : offsetRoot).transform());
            // Scaled tiles sit on a plain square grid with rows running towards negative z: cell
            // (2, 3) at spacing 2 lands at (4, 0, -6). Offset-row tiles take their place from
            // CellToLocal, the function the tests also use for expected positions.
            tile.transform().SetLocalPosition(scaled ? Vector3 { cell.x * spacing, 0.0f, -cell.y * spacing }
                                                     : BoardGridMath::CellToLocal(cell.x, cell.y, spacing, spacing));
            // The height differs from the footprint so that a test can tell scaling in x from a
            // height that stays at 0.2.
            tile.transform().SetLocalScale({ 1.5f, 0.2f, 1.5f });
            tile.AddComponent<engine::BoxCollider>();
            tile.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube));
            tile.AddComponent<engine::MeshRenderer>().SetSharedMaterial(tileMaterial);
        }
        return layout;
    }

    // Lists cells row by row with x running fastest: Square(0, 1, 4, 4) gives (0, 1) up to (3, 4).
    static std::vector<Vector2Int> Square(int x0, int y0, int width, int height)
    {
        std::vector<Vector2Int> cells;
        for (int y = y0; y < y0 + height; ++y) {
            for (int x = x0; x < x0 + width; ++x)
                cells.push_back({ x, y });
        }
        return cells;
    }

    // Finds a tile by the cell in its name, which differs from its block cell when the block does
    // not start at (0, 0). The root lookup is dereferenced unchecked, so the layout must come from
    // MakeLayout.
    engine::Transform* Tile(engine::GameObject& layout, bool scaled, Vector2Int cell)
    {
        return layout.transform().Find(scaled ? TextConstants::ScaledLayoutRootName : TextConstants::OffsetLayoutRootName)
            ->Find(std::string(TextConstants::TilePrefixA) + std::to_string(cell.x) + "_" + std::to_string(cell.y));
    }

    engine::Player player;
    engine::LogCapture log;
    std::shared_ptr<engine::Material> tileMaterial = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
    // Declared last because members are initialised in declaration order: the player and the log
    // capture exist before the component is created.
    BoardGridBuilder& builder;
};

TEST_F(BoardGridBuilderTest, ClampSizeReplacesBadSidesOrTakesTheFixedSize)
{
    EXPECT_EQ(builder.ClampSize(0, -3), (Vector2Int { 1, 1 }));
    EXPECT_EQ(builder.ClampSize(7, 5), (Vector2Int { 7, 5 }));
    // The fixed size counts only for the scaled grid. There the arguments are ignored and the
    // stored size is held to 4 to 20 per side, so 2 x 30 gives 4 x 20 for 9 x 9 and for -1 x 0
    // alike.
    builder.SetFixedSize(2, 30);
    EXPECT_EQ(builder.ClampSize(9, 9), (Vector2Int { 9, 9 })) << "the offset-row grid ignores the fixed size";
    builder.SetGridKind(BoardGridBuilder::ScaledGrid, nullptr);
    EXPECT_EQ(builder.ClampSize(9, 9), (Vector2Int { 4, 20 }));
    EXPECT_EQ(builder.ClampSize(-1, 0), (Vector2Int { 4, 20 }));
    EXPECT_FALSE(builder.IsOffsetRows());
}

TEST_F(BoardGridBuilderTest, TileNamesGiveTheirCellsAndALaterDuplicateTakesThePlace)
{
    engine::GameObject& layout = MakeLayout({}, false);
    engine::Transform& root = *layout.transform().Find(TextConstants::OffsetLayoutRootName);
    struct Case {
        const char* name;
        bool tile;
    };
    const Case cases[] = {
        { "Tile_-2_7", true },
        { "Hex_3_4", true },
        { "Cell_0_0", true },
        { "Tile_1_2_3", false }, // three integers
        { "Tile_a_2", false }, // not an integer
        { "Tile_5", false }, // one part
        { "Other_1_1", false }, // no prefix
        { "Tile_3_4", true }, // the same cell as Hex_3_4: replaces it in its place
    };
    for (const Case& c : cases)
        engine::GameObject::Create(c.name, &root);
    builder.SetLayout(&layout);
    ASSERT_TRUE(builder.CollectTiles());
    const auto& tiles = builder.Tiles();
    // Four of the eight names are accepted but two share cell (3, 4), which leaves three tiles.
    // The later object takes over the slot of the earlier one, so (3, 4) stays at index 1 instead
    // of moving to the end.
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(BoardGridMath::Unpack(tiles[0].cell), (Vector2Int { -2, 7 }));
    EXPECT_EQ(BoardGridMath::Unpack(tiles[1].cell), (Vector2Int { 3, 4 }));
    EXPECT_EQ(tiles[1].gameObject->name(), "Tile_3_4");
    EXPECT_EQ(BoardGridMath::Unpack(tiles[2].cell), (Vector2Int { 0, 0 }));
}

TEST_F(BoardGridBuilderTest, TheBestBlockIsTheCentredOneAndPrefersAnEvenRow)
{
    builder.SetLayout(&MakeLayout(Square(0, 0, 10, 10), false));
    ASSERT_TRUE(builder.CollectTiles());
    Vector2Int origin;
    int covered = 0;
    ASSERT_TRUE(builder.FindBestRegion(8, 8, origin, covered));
    // (1, 1) is the first of the four blocks nearest the centre, but it starts on an odd row; of
    // the even-row blocks that cover as much, (1, 0) and (1, 2) are nearest, and (1, 0) comes first.
    EXPECT_EQ(origin, (Vector2Int { 1, 0 }));
    EXPECT_EQ(covered, 64);
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "odd row"));
    // A 9-high block fits only at row 0 or 1 of the ten rows, so the even-row preference leaves
    // row 0; of columns 0 to 2 the middle one is nearest the centre.
    ASSERT_TRUE(builder.FindBestRegion(8, 9, origin, covered));
    EXPECT_EQ(origin, (Vector2Int { 1, 0 }));
    ASSERT_TRUE(builder.FindBestRegion(3, 3, origin, covered));
    EXPECT_EQ(origin, (Vector2Int { 3, 4 })) << "the block centred on (4, 5), the nearest even-row one";
    EXPECT_FALSE(builder.FindBestRegion(0, 3, origin, covered));

    // Only rows 1 to 4 hold tiles: the full block starts on odd row 1, and it is taken with a warning.
    builder.SetLayout(&MakeLayout(Square(0, 1, 4, 4), false));
    ASSERT_TRUE(builder.CollectTiles());
    ASSERT_TRUE(builder.FindBestRegion(4, 4, origin, covered));
    EXPECT_EQ(origin, (Vector2Int { 0, 1 }));
    EXPECT_EQ(covered, 16);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "odd row 1"));
}

// The only full 4 x 4 block starts at (0, 1), so block row j is authored row 1 + j and its parity
// is flipped. The build makes up for this by moving each row half a spacing: block row 0 (authored
// row 1) by -1 in x, block row 1 (authored row 2) by +1.
TEST_F(BoardGridBuilderTest, AnOffsetRowBuildOnAnOddOriginNudgesEveryRowAndKeysCellsByTheBlock)
{
    engine::GameObject& layout = MakeLayout(Square(0, 1, 4, 4), false);
    builder.SetLayout(&layout);
    builder.Build(4, 4);
    ASSERT_EQ(builder.Cells().size(), 16u);
    const float half = 1.0f; // half of the 2.0 spacing between neighbours
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(testing::Message() << "block row " << j);
        const Vector2Int authored { 0, 1 + j };
        const Vector3 expected = BoardGridMath::CellToLocal(authored.x, authored.y, 2.0f, 2.0f)
            + Vector3 { j % 2 == 1 ? half : -half, 0, 0 };
        EXPECT_EQ(Tile(layout, false, authored)->localPosition(), expected);
        Vector3 position;
        // Cells are keyed from the block's own corner, not by tile names, so cell (0, 0) is the
        // tile named for (0, 1).
        ASSERT_TRUE(builder.TryGetCellPosition(BoardGridMath::Pack(0, j), position));
        EXPECT_EQ(position, expected) << "cell (0, j) is the tile named for (0, 1 + j)";
    }
    EXPECT_FALSE(builder.IsCellInBlock(BoardGridMath::Pack(4, 0)));
    for (const auto& [cell, object] : builder.Cells())
        EXPECT_EQ(object->gameObject().layer(), 11);

    builder.Clear();
    EXPECT_TRUE(builder.Cells().empty());
    // This tile was in block row 1 and had been moved by +1; a move left in place would carry over
    // into the next build.
    EXPECT_EQ(Tile(layout, false, { 0, 2 })->localPosition(), BoardGridMath::CellToLocal(0, 2, 2.0f, 2.0f))
        << "clearing restores the authored tiles";
}

TEST_F(BoardGridBuilderTest, AScaledBuildAndItsClear)
{
    engine::GameObject& layout = MakeLayout(Square(0, 0, 6, 6), true);
    builder.SetGridKind(BoardGridBuilder::ScaledGrid, nullptr);
    builder.SetLayout(&layout);
    // The fixed size decides here: the 99 x 99 passed to Build is ignored and the board is 4 x 4.
    builder.SetFixedSize(4, 4);
    builder.Build(99, 99);
    EXPECT_EQ(builder.BoardSize(), (Vector2Int { 4, 4 }));
    ASSERT_EQ(builder.Cells().size(), 16u);
    EXPECT_GE(builder.TileScale(), 0.5f) << "never below the least scale";
    // Spacing is the scale times the layout's tile size of 2, so a scale of 0.5 would put cells 1
    // apart.
    EXPECT_FLOAT_EQ(builder.GetCellSpacing(), builder.TileScale() * 2.0f);
    engine::Transform* corner = Tile(layout, true, { 0, 0 });
    EXPECT_FLOAT_EQ(corner->localScale().x, 1.5f * builder.TileScale());
    EXPECT_FLOAT_EQ(corner->localScale().y, 0.2f) << "height is kept";
    engine::Bounds bounds;
    EXPECT_TRUE(builder.GetCellsBounds(bounds));
    EXPECT_TRUE(layout.transform().Find(TextConstants::ScaledLayoutRootName)->gameObject().activeSelf());
    EXPECT_FALSE(layout.transform().Find(TextConstants::OffsetLayoutRootName)->gameObject().activeSelf());

    builder.Clear();
    EXPECT_EQ(corner->localScale(), (Vector3 { 1.5f, 0.2f, 1.5f }));
    EXPECT_EQ(corner->localPosition(), (Vector3 { 0, 0, 0 }));
    EXPECT_FALSE(builder.GetCellsBounds(bounds));
    EXPECT_EQ(builder.CellRoot(), nullptr);
}

TEST_F(BoardGridBuilderTest, BuildFailuresAreLoggedAndLeaveNoCells)
{
    // The failures below are told apart by their messages, since the log keeps its lines for the
    // whole test.
    builder.cellPrefab = nullptr;
    builder.SetLayout(&MakeLayout(Square(0, 0, 4, 4), false));
    builder.Build(4, 4);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::BoardCellPrefabMissing));
    EXPECT_TRUE(builder.Cells().empty());

    // Tiles only under the scaled root: the offset-row grid falls back to the scaled grid for good.
    builder.cellPrefab = board::BoardCell::CreatePrefab();
    builder.SetLayout(&MakeLayout(Square(0, 0, 4, 4), true));
    builder.Build(4, 4);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::BoardOffsetLayoutMissing));
    // The fallback changes the builder's own grid kind, and the same Build call still goes on to
    // make the 16 cells.
    EXPECT_EQ(builder.GridKind(), BoardGridBuilder::ScaledGrid);
    EXPECT_EQ(builder.Cells().size(), 16u);

    builder.SetLayout(nullptr);
    builder.Build(4, 4);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::BoardLayoutMissing));
}

TEST_F(BoardGridBuilderTest, AHighlightResetLeavesNoPropertyBlock)
{
    builder.SetLayout(&MakeLayout(Square(0, 0, 3, 2), false));
    builder.Build(3, 2);
    engine::Transform& tile = *Tile(*engine::GameObject::Find("Layout"), false, { 1, 1 });
    auto* tileRenderer = tile.gameObject().GetComponent<engine::MeshRenderer>();
    builder.SetCellColour(BoardGridMath::Pack(1, 1), engine::Color::red());
    ASSERT_TRUE(tileRenderer->HasPropertyBlock());
    engine::MaterialPropertyBlock block;
    tileRenderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor(TextConstants::BaseColorPropertyName), engine::Color::red());
    builder.SetCellColour(BoardGridMath::Pack(7, 7), engine::Color::red());
    builder.ResetHighlights();
    // The reset takes the block away instead of writing a normal colour into it, so the renderer
    // shows its shared material again, which the highlight left unchanged.
    EXPECT_FALSE(tileRenderer->HasPropertyBlock());
    EXPECT_EQ(tileRenderer->sharedMaterial(), tileMaterial);
}

TEST_F(BoardGridBuilderTest, RingMeshesAreSharedByQuantisedRatio)
{
    // The key is the ratio in ten-thousandths, with ratios under 0.05 raised to 0.05: 0.051 gives
    // 510, while 0.01 and 0.05 both give 500 and so share one mesh.
    EXPECT_EQ(BoardGridBuilder::RingMeshKey(0.051f), 510);
    EXPECT_EQ(BoardGridBuilder::RingMeshKey(0.0512f), 512);
    EXPECT_EQ(BoardGridBuilder::RingMeshKey(0.01f), 500);
    EXPECT_EQ(BoardGridBuilder::RingMeshKey(0.05f), 500);
    EXPECT_EQ(builder.RingMesh(0.01f, false), builder.RingMesh(0.05f, false));
    EXPECT_NE(builder.RingMesh(0.051f, false), builder.RingMesh(0.0512f, false));
    EXPECT_NE(builder.RingMesh(0.5f, false), builder.RingMesh(0.5f, true)) << "inner rings have their own cache";
    const auto ring = builder.RingMesh(0.5f, false);
    // Twelve vertices are six corners on the outer edge and six on the inner one; each of the six
    // sides takes two triangles, 6 x 2 x 3 = 36 indices. The full hexagon has six triangles, 18
    // indices.
    EXPECT_EQ(ring->vertexCount(), 12);
    EXPECT_EQ(ring->triangles().size(), 36u);
    EXPECT_EQ(builder.HexMesh()->triangles().size(), 18u);
}

TEST_F(BoardGridBuilderTest, AMergeOverManyVerticesSwitchesTo32BitIndices)
{
    engine::Mesh quad;
    quad.SetVertices({ { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 }, { 1, 1, 0 } });
    quad.SetNormals({ { 0, 0, 1 }, { 0, 0, 1 }, { 0, 0, 1 }, { 0, 0, 1 } });
    quad.SetTriangles({ 0, 2, 1, 1, 2, 3 });
    // 16383 copies of 4 vertices make 65532, which still gets 16-bit indices. One copy more makes
    // 65536 and the merged mesh switches to 32 bits, although its highest index, 65535, would
    // itself fit in 16.
    std::vector<engine::Matrix4x4> matrices(16383, engine::Matrix4x4::identity());
    const auto small = BoardGridBuilder::CombineMeshes(quad, matrices, "Small");
    EXPECT_EQ(small->vertexCount(), 65532);
    EXPECT_EQ(small->indexFormat(), engine::IndexFormat::UInt16);
    matrices.push_back(engine::Matrix4x4::Translate({ 5, 0, 0 }));
    const auto large = BoardGridBuilder::CombineMeshes(quad, matrices, "Large");
    EXPECT_EQ(large->vertexCount(), 65536);
    EXPECT_EQ(large->indexFormat(), engine::IndexFormat::UInt32);
    // Indices are shifted by the vertices before each copy: the last copy starts at 65532 and the
    // quad's last index is 3. Its last vertex (1, 1, 0) is moved by 5 in x to (6, 1, 0).
    EXPECT_EQ(large->triangles().back(), 65535);
    EXPECT_EQ(large->vertices().back(), (Vector3 { 6, 1, 0 }));
}

TEST_F(BoardGridBuilderTest, TheClipMaterialTakesAtMostEightBoxes)
{
    engine::GameObject& layout = MakeLayout(Square(0, 0, 3, 3), true);
    builder.SetGridKind(BoardGridBuilder::ScaledGrid, nullptr);
    builder.SetLayout(&layout);
    ASSERT_TRUE(builder.CollectTiles());
    // This check has to come before the shader is registered below, because the fallback applies
    // only while there is no clip shader to find.
    EXPECT_EQ(builder.GetClipMaterial({}), tileMaterial) << "without the clip shader: the outside material";

    engine::Shader::Register(std::string(TextConstants::ClipShaderName),
        { { std::string(TextConstants::ColorPropertyName), engine::ShaderPropertyType::Color } });
    for (int i = 0; i < 9; ++i) {
        engine::GameObject& box = engine::GameObject::Create(std::string(TextConstants::ClipBoxPrefix) + std::to_string(i), &layout.transform());
        box.AddComponent<engine::BoxCollider>();
    }
    const auto boxes = builder.FindClipBoxes();
    EXPECT_EQ(boxes.size(), 8u);
    auto material = builder.GetClipMaterial(boxes);
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetFloat(TextConstants::ClipCountProperty), 8.0f);
    EXPECT_EQ(material->GetMatrixArray(TextConstants::ClipMatrixProperty).size(), 8u);
    // The same material object is updated in place, so its count falls to 0 for holders of the
    // first result too.
    auto empty = builder.GetClipMaterial({});
    EXPECT_EQ(empty, material) << "the clip material is reused";
    EXPECT_EQ(empty->GetFloat(TextConstants::ClipCountProperty), 0.0f);
    // The registration outlives the fixture, so the shader is removed here; a later test that
    // expects no clip shader would otherwise find one.
    engine::Object::DestroyImmediate(engine::Shader::Find(TextConstants::ClipShaderName).get());
}

} // namespace
