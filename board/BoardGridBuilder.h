#pragma once

#include "board/BoardGridMath.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/core/Transient.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class BoxCollider;
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class Renderer;
class Transform;
} // namespace engine

namespace board {

class BoardCell;
class BoardLayout;

// Turns a board size into cells the player can see and pick. It lays out nothing from scratch:
// the board scene carries an authored layout whose tiles are named after their cell. A build
// finds the block of width x height cells the tiles cover best, rescales (grid kind 1, the scaled
// grid) or re-aligns (any other kind, the offset-row grid) the tiles around it, shows the tiles
// outside it with another material, and makes one cell object per covered cell of the block under
// a fresh cell root on the board layer. Clear puts every tile back as it was authored.
// Cells travel as packed keys (BoardGridMath) and are relative to the block. Main thread only.
class BoardGridBuilder : public engine::Behaviour {
public:
    static constexpr int ScaledGrid = 1;
    static constexpr int OffsetRowGrid = 0;
    static constexpr int MinFixedSide = 4;
    static constexpr int MaxFixedSide = 20;

    engine::Ref<BoardCell> cellPrefab;
    float tileSize = 2.0f;
    bool drawOutline = true;
    bool hideCellRenderer = true;
    bool tintCellRenderer = false;
    engine::Color tileTint { 0.22f, 0.38f, 0.32f, 0.72f };
    float outlineWidth = 0.11f;
    float outlineLift = 0.04f;
    float outlineRadius = 0.98f;
    engine::Color insideColour { 1.0f, 228.0f / 255.0f, 181.0f / 255.0f, 1.0f };
    engine::Color outsideColour { 222.0f / 255.0f, 184.0f / 255.0f, 135.0f / 255.0f, 1.0f };
    float plateLift = 0.01f;
    float plateMargin = 0.04f;
    float overlayLift = 0.025f;
    float overlayScale = 0.92f;
    bool ringOutline = true;
    bool innerRing = false;
    engine::Color innerRingColour = engine::Color::white();
    float innerRingWidth = 0.1f;
    float innerRingInset = 0.005f;
    std::shared_ptr<engine::Material> insideMaterial;
    std::shared_ptr<engine::Material> outsideMaterial;
    float minScale = 0.5f;
    // Parent of inner rings; inner rings are skipped while it is unset.
    engine::Ref<engine::Transform> ringParent;

    BoardGridBuilder() = default;
    BoardGridBuilder(const BoardGridBuilder&) = default;

    // Grid kind 1 is the scaled grid, any other the offset-row grid; takes effect at the next
    // layout reset. The prefab, when alive, becomes the cell prefab; returns whether it was.
    bool SetGridKind(int kind, BoardCell* prefab);
    bool SetOffsetRows(bool offsetRows, BoardCell* prefab);
    int GridKind() const { return m_gridKind; }
    bool IsOffsetRows() const { return m_gridKind == OffsetRowGrid; }
    bool OffsetRowsFlag() const { return m_offsetRows; }
    // A fixed size of 4 .. 20 per side, used by the scaled grid.
    void SetFixedSize(int width, int height);
    engine::Vector2Int GetFixedSize() const;
    void ClampFixedSize();
    // The fixed size for a scaled grid with a fixed size set; else the size with every value of 0
    // or below taken as 1.
    engine::Vector2Int ClampSize(int width, int height) const;

    // Binds the layout object (its BoardLayout, or the first among its children) after a Clear.
    void SetLayout(engine::GameObject* layoutObject);
    // Out of line: the layout class is only declared here.
    BoardLayout* Layout() const;
    void Build(int width, int height);
    void Clear();
    void ResetLayout();
    // On shows the layout root of the grid kind; off hides the active one.
    void SetTilesVisible(bool on);

    // The position of a cell of the block that has a live cell object.
    bool TryGetCellPosition(CellKey cell, engine::Vector3& position) const;
    bool IsCellInBlock(CellKey cell) const;
    bool GetCellsBounds(engine::Bounds& bounds) const;
    float GetCellSpacing() const;
    engine::Transform& GetBoardRoot() const;

    const std::map<engine::Vector2Int, engine::Ref<BoardCell>, CellOrder>& Cells() const { return m_state->cells; }
    engine::Vector2Int BoardSize() const { return m_state->boardSize; }
    void SetBoardSize(engine::Vector2Int size) { m_state->boardSize = size; }
    float TileScale() const { return m_state->tileScale; }
    void SetTileScale(float scale) { m_state->tileScale = scale; }
    engine::Transform* CellRoot() const { return m_state->cellRoot.get(); }
    const std::vector<PlacedObjectRecord>& Tiles() const { return m_state->tiles; }

    // Finds the block of w x h cells that the recorded tiles cover best (Build does this itself).
    bool FindBestRegion(int width, int height, engine::Vector2Int& origin, int& covered) const;
    // Takes stock of the tiles under the active layout root; false when none is found.
    bool CollectTiles();

    // Tile looks: materials, clipping, highlights and decorations.
    std::shared_ptr<engine::Material> GetInsideMaterial() const;
    std::shared_ptr<engine::Material> GetOutsideMaterial() const;
    static void SetRendererMaterial(engine::GameObject* object, const std::shared_ptr<engine::Material>& material);
    void RecordTileRenderers(engine::Vector2Int cell, engine::GameObject* tile);
    void CacheBaseColour();
    engine::Color BaseColour() const { return m_state->baseColour; }
    void ResetHighlights();
    void SetCellColour(CellKey cell, engine::Color colour);
    // Scaled grid: chosen tiles inside, the rest clipped, those near a clip box hidden.
    void ApplyTileVisibility(const std::vector<int>& chosen, const std::vector<engine::BoxCollider*>& clipBoxes);
    std::shared_ptr<engine::Material> GetClipMaterial(const std::vector<engine::BoxCollider*>& clipBoxes);
    void ApplyTileMaterials(const std::vector<int>& chosen);
    void CombineTiles(const std::vector<int>& chosen);
    void ClearCombined();
    // Up to eight box colliders under the board root whose names start with the clip box prefix.
    std::vector<engine::BoxCollider*> FindClipBoxes() const;

    engine::MeshRenderer* CreateHexPlate(const BoardCell& cell, std::string_view name, float lift, float radiusFactor,
        float scale, engine::Color colour, bool visible);
    void CreateLineOutline(const BoardCell& cell, float scale);
    void CreateRingOutline(const BoardCell& cell, float scale);
    std::shared_ptr<engine::Mesh> HexMesh();
    std::shared_ptr<engine::Mesh> RingMesh(float ratio, bool inner);
    static int RingMeshKey(float ratio);
    // Merges copies of a mesh into one; 32-bit indices once the vertices pass 65,535.
    static std::shared_ptr<engine::Mesh> CombineMeshes(
        const engine::Mesh& source, const std::vector<engine::Matrix4x4>& matrices, std::string_view name);

    // Helpers that the builds do not call.
    float FitScale(int width, int height);
    void FillOutsideCells(int width, int height, float rowShiftWidth, float cellSize);
    std::vector<BoardCellRecord> MakeCellRecords(int width, int height, float rowShiftWidth, float cellSize) const;
    void ShiftOddRows(engine::Vector2Int origin, int width, int height, float amount);
    bool MeasureRegion(engine::Vector2Int origin, int width, int height, float pad, engine::Vector3& centre,
        float& regionWidth, float& depth) const;
    engine::Vector3 GetLayoutOrigin() const;
    engine::Renderer* OverlayRenderer(engine::Vector2Int cell) const;

    // Destroy while playing, DestroyImmediate otherwise; skips what is already gone.
    static void DestroySafe(engine::Object* object);

private:
    // What a build made; a clone of the builder starts with none of it.
    struct BuildState {
        std::vector<PlacedObjectRecord> tiles;
        std::map<engine::Vector2Int, int, CellOrder> tileIndexByCell;
        std::map<engine::Vector2Int, engine::Ref<BoardCell>, CellOrder> cells;
        std::map<engine::Vector2Int, engine::Ref<engine::MeshRenderer>, CellOrder> overlayRenderers;
        std::map<engine::Vector2Int, std::vector<engine::Ref<engine::Renderer>>, CellOrder> tileRenderers;
        engine::Ref<engine::Transform> cellRoot;
        engine::Ref<engine::GameObject> combinedRoot;
        engine::Ref<engine::GameObject> combinedInside;
        engine::Ref<engine::GameObject> combinedOutside;
        std::shared_ptr<engine::Mesh> combinedInsideMesh;
        std::shared_ptr<engine::Mesh> combinedOutsideMesh;
        std::shared_ptr<engine::Material> lineMaterial;
        std::shared_ptr<engine::Material> plateMaterial;
        std::shared_ptr<engine::Material> ringMaterial;
        std::shared_ptr<engine::Material> clipMaterial;
        std::shared_ptr<engine::Mesh> hexMesh;
        std::unordered_map<int, std::shared_ptr<engine::Mesh>> outerRingMeshes;
        std::unordered_map<int, std::shared_ptr<engine::Mesh>> innerRingMeshes;
        std::optional<engine::MaterialPropertyBlock> propertyBlock;
        engine::Color baseColour = engine::Color::white();
        bool baseColourCached = false;
        float cellSpacing = 0.0f;
        engine::Vector2Int boardSize;
        float tileScale = 1.0f;
    };
    bool FindRegionOrLog(int width, int height, engine::Vector2Int& origin, int& covered) const;
    void BuildScaled(int width, int height);
    void BuildOffsetRows(int width, int height);
    void ShowLayoutRoots();
    void RestoreTiles();
    std::vector<int> ChosenTiles(engine::Vector2Int origin, int width, int height) const;
    float MeasureSpacing() const;
    void MakeCellRoot();
    BoardCell* CreateCell(const BoardCellRecord& record, float scale, bool plain);
    TileMeasure MeasureTile() const;
    float DecorationAngle() const;
    engine::MaterialPropertyBlock& PropertyBlock();
    void SetRendererColour(engine::Renderer& renderer, engine::Color colour);
    std::shared_ptr<engine::Material> DecorationMaterial(bool withLastFallback);
    engine::MeshRenderer* CreateRing(const BoardCell& cell, std::string_view name, engine::Vector3 position,
        float innerRadius, float outerRadius, engine::Color colour, bool inner, engine::Transform& parent);
    engine::GameObject& CreateDecoration(std::string_view name, engine::Transform& parent);

    int m_gridKind = OffsetRowGrid;
    bool m_offsetRows = true;
    int m_fixedWidth = 8;
    int m_fixedHeight = 8;
    bool m_fixedSizeSet = false;
    engine::Ref<BoardLayout> m_layout;
    engine::Ref<engine::Transform> m_activeLayoutRoot;
    engine::Ref<engine::Transform> m_offsetLayoutRoot;
    engine::Ref<engine::Transform> m_scaledLayoutRoot;
    // A cloned builder owns nothing of the original's build.
    engine::Transient<BuildState> m_state;
};

} // namespace board
