/*
 * Makes the cells of the battle board on top of tile objects that are laid out under a layout
 * object. Build first clears the old board, then reads the tiles of the active layout root, picks
 * the block of cell numbers that covers the most tiles, and makes one cell per tile found in it.
 * The scaled grid spreads the tiles around their centre to fill the free space, while the
 * offset-row grid keeps their size and shifts rows sideways. Both work from the tile records in
 * the build state, which hold the authored positions, scales and active flags; Clear uses the same
 * records to put the tiles back, so it has to run before they are read again. Cells are keyed by
 * their place in the block, starting at 0,0, and not by the numbers in the tile names.
 */
#include "board/BoardGridBuilder.h"

#include "board/BoardCell.h"
#include "board/BoardLayout.h"
#include "board/BoxFootprintMath.h"
#include "board/ColliderBoundsHelper.h"
#include "board/LayerUtility.h"
#include "board/TextConstantsBoard.h"

#include "foundation/text/CompositeFormat.h"
#include "foundation/text/NumberText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace board {

namespace {

using foundation::CompositeFormat;

std::string Text(int value) { return std::to_string(value); }
std::string Text(float value) { return foundation::NumberText::FormatFloat(value); }

// "<prefix><x>_<y>" with one of the three prefixes, tried in order, and exactly two integers.
std::optional<engine::Vector2Int> ParseTileName(std::string_view name)
{
    // The first prefix that fits decides; when the rest of the name does not parse, the other
    // prefixes are not tried.
    for (std::string_view prefix : { TextConstants::TilePrefixA, TextConstants::TilePrefixB, TextConstants::TilePrefixC }) {
        if (!name.starts_with(prefix))
            continue;
        const std::string_view rest = name.substr(prefix.size());
        const size_t split = rest.find('_');
        // Exactly one underscore may follow the prefix: "3_4" gives the cell 3,4, while "34" and
        // "3_4_5" give none.
        if (split == std::string_view::npos || rest.find('_', split + 1) != std::string_view::npos)
            return std::nullopt;
        const auto x = foundation::NumberText::ParseInt(rest.substr(0, split));
        const auto y = foundation::NumberText::ParseInt(rest.substr(split + 1));
        if (!x || !y)
            return std::nullopt;
        return engine::Vector2Int { *x, *y };
    }
    return std::nullopt;
}

// Used for the layout's tiles and for cells outside the block, so that neither can be hit in place
// of a cell of the block.
void DisableCollidersIn(engine::GameObject& object)
{
    for (engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>(true))
        collider->SetEnabled(false);
}

// Height is ignored, so tiles on uneven ground are still measured by their spacing in the plane.
float FlatDistance(engine::Vector3 a, engine::Vector3 b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The block centre of an origin, for the tie rule of FindBestRegion.
float SquaredDistanceToCentre(engine::Vector2Int origin, int width, int height, float cx, float cy)
{
    // The centre lies between the first and the last cell: a block of width 4 at x 2 covers 2 to
    // 5, and its centre is 2 + 3 * 0.5 = 3.5.
    const float dx = static_cast<float>(origin.x) + static_cast<float>(width - 1) * 0.5f - cx;
    const float dy = static_cast<float>(origin.y) + static_cast<float>(height - 1) * 0.5f - cy;
    return dx * dx + dy * dy;
}

// The least and greatest x and z of a set of points.
struct FlatExtent {
    // The limits start inside out, so the first point sets all four. Width and Depth mean nothing
    // before a point has been added, which is why the callers see to it that there is one.
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float minZ = std::numeric_limits<float>::max();
    float maxZ = std::numeric_limits<float>::lowest();

    void Add(engine::Vector3 point)
    {
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minZ = std::min(minZ, point.z);
        maxZ = std::max(maxZ, point.z);
    }
    float Width() const { return maxX - minX; }
    float Depth() const { return maxZ - minZ; }
};

// Grows the area to hold the box; the first box is the area.
void Grow(engine::Bounds& area, bool& any, const engine::Bounds& box)
{
    // Growing a default box would pull its own centre into the union, so the first box replaces
    // the area.
    if (any)
        area.Encapsulate(box);
    else
        area = box;
    any = true;
}

// The union of the clip areas' world bounds; false when none has any.
bool ClipAreaBounds(const std::vector<ColliderBoundsHelper*>& clips, engine::Bounds& area)
{
    // Areas without bounds are passed over. When none has any, the caller's area is left
    // untouched.
    bool any = false;
    for (ColliderBoundsHelper* clip : clips) {
        engine::Bounds bounds;
        if (clip->TryGetBounds(bounds))
            Grow(area, any, bounds);
    }
    return any;
}

// The count starts at -1, below any real count, so the first candidate is taken even when it
// covers nothing. A value still at -1 says that there was no candidate.
struct RegionBest {
    int covered = -1;
    engine::Vector2Int origin;
};

// More covered tiles win; on equal counts the block nearer the middle of the tiles wins. A
// complete tie keeps the earlier candidate, so the result depends just on the search order and is
// repeatable.
bool IsBetterRegion(int covered, engine::Vector2Int origin, const RegionBest& best, int width, int height, float cx, float cy)
{
    if (covered != best.covered)
        return covered > best.covered;
    return SquaredDistanceToCentre(best.origin, width, height, cx, cy)
        > SquaredDistanceToCentre(origin, width, height, cx, cy);
}

} // namespace

// The kind is stored even when the prefab is null or dead; the old prefab is then kept and the
// result is false. Nothing is rebuilt here, so the new kind shows after the next Build.
bool BoardGridBuilder::SetGridKind(int kind, BoardCell* prefab)
{
    m_gridKind = kind;
    m_offsetRows = kind == OffsetRowGrid;
    drawOutline = false;
    hideCellRenderer = true;
    const bool alive = prefab && prefab->IsAlive();
    if (alive)
        cellPrefab = prefab;
    return alive;
}

bool BoardGridBuilder::SetOffsetRows(bool offsetRows, BoardCell* prefab)
{
    return SetGridKind(offsetRows ? OffsetRowGrid : ScaledGrid, prefab);
}

// The fixed size is used by the scaled grid alone; ClampSize ignores it for the other kinds.
void BoardGridBuilder::SetFixedSize(int width, int height)
{
    m_fixedSizeSet = true;
    m_fixedWidth = std::clamp(width, MinFixedSide, MaxFixedSide);
    m_fixedHeight = std::clamp(height, MinFixedSide, MaxFixedSide);
}

// Clamps on reading as well, so the result is in range whatever the fields hold. ClampFixedSize
// writes the same values back.
engine::Vector2Int BoardGridBuilder::GetFixedSize() const
{
    return { std::clamp(m_fixedWidth, MinFixedSide, MaxFixedSide), std::clamp(m_fixedHeight, MinFixedSide, MaxFixedSide) };
}

void BoardGridBuilder::ClampFixedSize()
{
    const engine::Vector2Int size = GetFixedSize();
    m_fixedWidth = size.x;
    m_fixedHeight = size.y;
}

// A scaled grid with a fixed size ignores the requested one. Otherwise each side is at least 1, so
// 0 by 5 becomes 1 by 5.
engine::Vector2Int BoardGridBuilder::ClampSize(int width, int height) const
{
    if (m_gridKind == ScaledGrid && m_fixedSizeSet)
        return GetFixedSize();
    return { width <= 0 ? 1 : width, height <= 0 ? 1 : height };
}

BoardLayout* BoardGridBuilder::Layout() const
{
    return m_layout.get();
}

void BoardGridBuilder::SetLayout(engine::GameObject* layoutObject)
{
    // Clear has to come before the change of layout: it puts the old layout's tiles back from
    // their records, and ResetLayout drops those records.
    Clear();
    m_layout = nullptr;
    if (layoutObject && layoutObject->IsAlive()) {
        m_layout = layoutObject->GetComponent<BoardLayout>();
        // The object itself is asked first, then its children.
        if (!m_layout)
            m_layout = layoutObject->GetComponentInChildren<BoardLayout>(true);
    }
    if (!m_layout) {
        m_activeLayoutRoot = nullptr;
        m_offsetLayoutRoot = nullptr;
        m_scaledLayoutRoot = nullptr;
        return;
    }
    ResetLayout();
}

// Forgets the tile records without restoring the tiles. Call Clear first when tiles were moved or
// scaled, or their changed positions would next be recorded as the authored ones.
void BoardGridBuilder::ResetLayout()
{
    m_state->tiles.clear();
    m_state->tileIndexByCell.clear();
    m_activeLayoutRoot = nullptr;
    if (!m_layout)
        return;
    engine::Transform& layoutTransform = m_layout->transform();
    m_offsetLayoutRoot = layoutTransform.Find(TextConstants::OffsetLayoutRootName);
    m_scaledLayoutRoot = layoutTransform.Find(TextConstants::ScaledLayoutRootName);
    // Each kind other than the scaled grid uses the offset root. The chosen root may be missing,
    // and CollectTiles then reports that there are no tiles.
    m_activeLayoutRoot = m_gridKind == ScaledGrid ? m_scaledLayoutRoot : m_offsetLayoutRoot;
    ShowLayoutRoots();
}

// When both roots exist one of them is shown and the other hidden, so the two sets of tiles do not
// overlap.
void BoardGridBuilder::ShowLayoutRoots()
{
    if (m_offsetLayoutRoot)
        m_offsetLayoutRoot->gameObject().SetActive(m_gridKind != ScaledGrid);
    if (m_scaledLayoutRoot)
        m_scaledLayoutRoot->gameObject().SetActive(m_gridKind == ScaledGrid);
}

// Hiding needs to switch off just the active root, as the other one is already off. Showing goes
// by the grid kind again.
void BoardGridBuilder::SetTilesVisible(bool on)
{
    if (on)
        ShowLayoutRoots();
    else if (m_activeLayoutRoot)
        m_activeLayoutRoot->gameObject().SetActive(false);
}

// Tile records and cells share this transform as their space; without a layout it is the builder's
// own.
engine::Transform& BoardGridBuilder::GetBoardRoot() const
{
    return m_layout ? m_layout->transform() : transform();
}

// Takes the tiles' present transforms as the authored ones, so they must be in their restored
// state. Children whose names do not parse are ignored and keep their colliders.
bool BoardGridBuilder::CollectTiles()
{
    BuildState& state = m_state.value;
    ResetLayout();
    if (!m_activeLayoutRoot)
        return false;
    // Children in order; a later child with the same cell takes the earlier one's place.
    std::vector<std::pair<engine::Vector2Int, engine::Transform*>> found;
    std::map<engine::Vector2Int, size_t, CellOrder> foundAt;
    engine::Transform& root = *m_activeLayoutRoot;
    for (size_t i = 0; i < root.childCount(); ++i) {
        engine::Transform& child = root.GetChild(i);
        const auto cell = ParseTileName(child.gameObject().name());
        if (!cell)
            continue;
        if (auto at = foundAt.find(*cell); at != foundAt.end()) {
            found[at->second].second = &child;
        } else {
            foundAt.emplace(*cell, found.size());
            found.emplace_back(*cell, &child);
        }
    }
    engine::Transform& boardRoot = GetBoardRoot();
    for (const auto& [cell, child] : found) {
        engine::GameObject& object = child->gameObject();
        DisableCollidersIn(object);
        // The index is the vector's size before the push below, so the map and the vector stay in
        // step. Code that changes one must change the other.
        state.tileIndexByCell[cell] = static_cast<int>(state.tiles.size());
        // Two positions are kept: the one in board space, for distances and cells, and the local
        // one, for moving the tile and putting it back.
        state.tiles.push_back(PlacedObjectRecord { BoardGridMath::Pack(cell), object,
            boardRoot.InverseTransformPoint(child->position()), child->localPosition(), child->localScale(),
            object.activeSelf() });
    }
    return !state.tiles.empty();
}

// Tries each place where the block touches the tiles' bounding box and takes the one that covers
// the most tiles. The block may hang over the edge, so covered can be less than width * height. An
// even origin row is preferred when it costs no tiles, and false means that no tile can be
// covered.
bool BoardGridBuilder::FindBestRegion(int width, int height, engine::Vector2Int& origin, int& covered) const
{
    const BuildState& state = m_state.value;
    origin = engine::Vector2Int::zero();
    covered = 0;
    if (state.tileIndexByCell.empty() || width < 1 || height < 1)
        return false;
    int minX = std::numeric_limits<int>::max();
    int maxX = std::numeric_limits<int>::min();
    int minY = minX;
    int maxY = maxX;
    for (const auto& entry : state.tileIndexByCell) {
        minX = std::min(minX, entry.first.x);
        maxX = std::max(maxX, entry.first.x);
        minY = std::min(minY, entry.first.y);
        maxY = std::max(maxY, entry.first.y);
    }
    const float cx = static_cast<float>(minX + maxX) * 0.5f;
    const float cy = static_cast<float>(minY + maxY) * 0.5f;

    // A summed-area table over the tiles' bounding box answers each candidate's count at once;
    // the counts are exactly those of looking every cell up.
    const long long spanX = static_cast<long long>(maxX) - minX + 1;
    const long long spanY = static_cast<long long>(maxY) - minY + 1;
    std::vector<int> sums(static_cast<size_t>((spanX + 1) * (spanY + 1)), 0);
    // Row 0 and column 0 of the table stay zero, and a tile goes one place further in both
    // directions. The sums below can then look back without testing for the border.
    auto at = [spanX](long long x, long long y) -> size_t { return static_cast<size_t>(y * (spanX + 1) + x); };
    for (const auto& entry : state.tileIndexByCell)
        sums[at(entry.first.x - minX + 1, entry.first.y - minY + 1)] = 1;
    for (long long y = 1; y <= spanY; ++y) {
        // Each entry becomes the count of tiles in the rectangle from the corner up to it. For a
        // full 2 by 2 area the last entry is 1 + 2 + 2 - 1 = 4, where the 1 taken off was counted
        // twice.
        for (long long x = 1; x <= spanX; ++x)
            sums[at(x, y)] += sums[at(x - 1, y)] + sums[at(x, y - 1)] - sums[at(x - 1, y - 1)];
    }
    auto count = [&](long long x0, long long y0) {
        // Cells x0 .. x0 + width - 1 and y0 .. y0 + height - 1, relative to the box, clipped to it.
        const long long left = std::max(0LL, x0);
        const long long bottom = std::max(0LL, y0);
        const long long right = std::min(spanX, x0 + width);
        const long long top = std::min(spanY, y0 + height);
        if (left >= right || bottom >= top)
            return 0;
        // The left and bottom strips are taken off and their shared corner is added back. The
        // bounds are half open: right and top lie one past the last cell, which fits the table's
        // shift by one.
        return sums[at(right, top)] - sums[at(left, top)] - sums[at(right, bottom)] + sums[at(left, bottom)];
    };

    RegionBest overall;
    RegionBest even;
    // Starts where just the block's last column touches the first tiles: with minX 0 and width 3
    // the first x is -2, which covers -2 to 0. The rows are handled the same way.
    for (long long x = static_cast<long long>(minX) - width + 1; x <= maxX; ++x) {
        for (long long y = static_cast<long long>(minY) - height + 1; y <= maxY; ++y) {
            const engine::Vector2Int candidate { static_cast<int>(x), static_cast<int>(y) };
            const int cells = count(x - minX, y - minY);
            if (IsBetterRegion(cells, candidate, overall, width, height, cx, cy))
                overall = { cells, candidate };
            // The lowest bit also tells odd from even for negative rows: -1 counts as odd and -2
            // as even.
            if ((candidate.y & 1) == 0 && IsBetterRegion(cells, candidate, even, width, height, cx, cy))
                even = { cells, candidate };
        }
    }
    if (overall.covered < 1)
        return false;
    // With 12 covered tiles for both, the even origin is taken. With 11 against 12 the overall
    // best stays, and a warning is logged if its row is odd.
    if (even.covered >= 0 && even.covered == overall.covered) {
        origin = even.origin;
        covered = even.covered;
        return true;
    }
    origin = overall.origin;
    covered = overall.covered;
    if ((origin.y & 1) != 0) {
        engine::Debug::LogWarning(CompositeFormat::Format(TextConstants::BoardOddOriginFormat,
            { TextConstants::BoardLogPrefix, Text(origin.y), Text(width), Text(height), Text(covered) }));
    }
    return true;
}

// Leaves the reason in the log when no block was found, so that the callers can simply return.
bool BoardGridBuilder::FindRegionOrLog(int width, int height, engine::Vector2Int& origin, int& covered) const
{
    if (FindBestRegion(width, height, origin, covered))
        return true;
    engine::Debug::LogError(CompositeFormat::Format(
        TextConstants::BoardRegionNotFoundFormat, { TextConstants::BoardLogPrefix, Text(width), Text(height) }));
    return false;
}

// Clear runs first, because it puts the tiles back where the new build will read them. When the
// cell prefab is missing, the old board is already gone and the new size is stored, but no cells
// are made.
void BoardGridBuilder::Build(int width, int height)
{
    Clear();
    m_offsetRows = m_gridKind == OffsetRowGrid;
    ClampFixedSize();
    m_state->tileScale = 1.0f;
    const engine::Vector2Int size = ClampSize(width, height);
    m_state->boardSize = size;
    if (!cellPrefab) {
        engine::Debug::LogError(TextConstants::BoardCellPrefabMissing);
        return;
    }
    if (m_gridKind == ScaledGrid)
        BuildScaled(size.x, size.y);
    else
        BuildOffsetRows(size.x, size.y);
}

// Gives indices into the tile records, row by row. Cells without a tile are skipped, so the list
// can be shorter than width * height.
std::vector<int> BoardGridBuilder::ChosenTiles(engine::Vector2Int origin, int width, int height) const
{
    std::vector<int> chosen;
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const auto found = m_state->tileIndexByCell.find({ origin.x + i, origin.y + j });
            if (found != m_state->tileIndexByCell.end())
                chosen.push_back(found->second);
        }
    }
    return chosen;
}

// The smallest distance between neighbouring tiles, taken from the recorded positions, so tiles
// that have been moved do not change it. Which cells count as neighbours depends on the row.
float BoardGridBuilder::MeasureSpacing() const
{
    const BuildState& state = m_state.value;
    float best = std::numeric_limits<float>::max();
    for (const PlacedObjectRecord& tile : state.tiles) {
        const engine::Vector2Int cell = BoardGridMath::Unpack(tile.cell);
        for (engine::Vector2Int offset : BoardGridMath::NeighbourCellOffsets(cell.y)) {
            const auto neighbour = state.tileIndexByCell.find(cell + offset);
            if (neighbour == state.tileIndexByCell.end())
                continue;
            const float distance
                = FlatDistance(tile.boardPosition, state.tiles[static_cast<size_t>(neighbour->second)].boardPosition);
            // Tiles that lie almost on top of each other are left out, as they would pull the
            // spacing towards zero.
            if (distance > 0.05f)
                best = std::min(best, distance);
        }
    }
    // Without a usable pair the general spacing applies. During a build Clear has already set the
    // old cell spacing to zero, so this comes from the layout or the builder's tile size.
    return best == std::numeric_limits<float>::max() ? GetCellSpacing() : best;
}

// One scale is worked out from the free space around the board and applied to all tiles, and then
// the cells are made from the tiles that are still active.
void BoardGridBuilder::BuildScaled(int width, int height)
{
    BuildState& state = m_state.value;
    if (!CollectTiles()) {
        engine::Debug::LogError(TextConstants::BoardLayoutMissing);
        return;
    }
    ShowLayoutRoots();
    engine::Vector2Int origin;
    int covered = 0;
    if (!FindRegionOrLog(width, height, origin, covered))
        return;
    const std::vector<int> chosen = ChosenTiles(origin, width, height);
    if (chosen.empty()) {
        engine::Debug::LogWarning(CompositeFormat::Format(
            TextConstants::BoardRegionEmptyFormat, { TextConstants::BoardLogPrefix, Text(width), Text(height) }));
        return;
    }
    const std::set<int> chosenSet(chosen.begin(), chosen.end());
    // The ring holds the tiles that border on the block without being part of it. The set keeps a
    // tile that touches several block tiles from being added twice.
    std::vector<int> ring;
    std::set<int> ringSet;
    for (int index : chosen) {
        const engine::Vector2Int cell = BoardGridMath::Unpack(state.tiles[static_cast<size_t>(index)].cell);
        for (engine::Vector2Int offset : BoardGridMath::NeighbourCellOffsets(cell.y)) {
            const auto neighbour = state.tileIndexByCell.find(cell + offset);
            if (neighbour != state.tileIndexByCell.end() && !chosenSet.contains(neighbour->second)
                && ringSet.insert(neighbour->second).second)
                ring.push_back(neighbour->second);
        }
    }
    const float spacing = MeasureSpacing();

    std::vector<engine::Vector3> authored;
    for (const PlacedObjectRecord& tile : state.tiles) {
        if (tile.gameObject && tile.active)
            authored.push_back(tile.localPosition);
    }
    const engine::Vector3 centre = BoardGridMath::Centroid(authored);
    FlatExtent extent;
    for (const engine::Vector3& position : authored)
        extent.Add(position);
    // Positions are tile centres, so half a tile is missing on each side. Centres from 0 to 8 with
    // a spacing of 2 give a width of 10.
    const float layoutWidth = authored.empty() ? spacing : extent.Width() + spacing;
    const float layoutDepth = authored.empty() ? spacing : extent.Depth() + spacing;

    const std::vector<engine::BoxCollider*> clipBoxes = FindClipBoxes();
    const engine::Transform& boardRoot = GetBoardRoot();
    const engine::Vector3 rootPosition = boardRoot.position();
    const engine::Vector3 rootScaleVector = boardRoot.lossyScale();
    // The larger of the two flat scales is used, without its sign, so a mirrored root still gives
    // a positive value. The lower limit in the call below keeps it above zero.
    const float rootScale = std::max(std::abs(rootScaleVector.x), std::abs(rootScaleVector.z));

    std::vector<engine::Ref<engine::BoxCollider>> boxes(clipBoxes.begin(), clipBoxes.end());
    float freeRadius = 0.0f;
    // When no distance to a box can be found, half of the longer side of the layout serves as the
    // free radius.
    if (!BoxFootprintMath::TryNearestBoxDistance(boxes, rootPosition, std::max(rootScale, 0.0001f), freeRadius))
        freeRadius = std::max(layoutWidth, layoutDepth) * 0.5f;

    // The scale is worked out from the block together with its ring, so the bordering tiles are
    // allowed for as well.
    std::vector<engine::Vector3> reach;
    for (int index : chosen)
        reach.push_back(state.tiles[static_cast<size_t>(index)].localPosition);
    for (int index : ring)
        reach.push_back(state.tiles[static_cast<size_t>(index)].localPosition);
    const float farthest = BoxFootprintMath::FarthestFlatDistance(reach, centre);
    // The ratio moves the farthest of these tiles out or in to the free radius: 12 / 8 gives 1.5.
    // With a radius of 2 it would be 0.25, and a minScale of 0.5 then wins. The minimum itself is
    // held between 0.25 and 1, while the ratio has no upper limit.
    const float scale = std::max(std::clamp(minScale, 0.25f, 1.0f), freeRadius / farthest);
    state.tileScale = scale;
    state.cellSpacing = scale * spacing;

    for (const PlacedObjectRecord& tile : state.tiles) {
        if (!tile.gameObject)
            continue;
        engine::Transform& tileTransform = tile.gameObject->transform();
        const engine::Vector3 at = tile.localPosition;
        // Tiles move away from or towards the centre in the plane and keep their height. With the
        // centre at x 4 and a scale of 1.5, a tile at 6 goes to 4 + 2 * 1.5 = 7. Starting from the
        // recorded position keeps scales from adding up.
        tileTransform.SetLocalPosition(
            { centre.x + (at.x - centre.x) * scale, at.y, centre.z + (at.z - centre.z) * scale });
        tileTransform.SetLocalScale({ tile.localScale.x * scale, tile.localScale.y, tile.localScale.z * scale });
    }
    // Must come before the cell loop, which skips tiles that are not active.
    ApplyTileVisibility(chosen, clipBoxes);

    MakeCellRoot();
    state.tileRenderers.clear();
    CacheBaseColour();
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            const auto found = state.tileIndexByCell.find({ origin.x + j, origin.y + i });
            if (found == state.tileIndexByCell.end())
                continue;
            const PlacedObjectRecord& tile = state.tiles[static_cast<size_t>(found->second)];
            if (!tile.gameObject || !tile.gameObject->activeSelf())
                continue;
            // The cell number counts from the block's corner: with the origin at 3,2 the tile 5,3
            // becomes the cell 2,1. Renderer records and cells use the same number.
            RecordTileRenderers({ j, i }, tile.gameObject.get());
            // The position is read from the moved tile and not from its record, which still holds
            // the authored place.
            const engine::Vector3 position = boardRoot.InverseTransformPoint(tile.gameObject->transform().position());
            CreateCell(BoardCellRecord { { j, i }, position, 1 }, state.cellSpacing, true);
        }
    }
    engine::Debug::Log(CompositeFormat::Format(TextConstants::BoardScaledSummaryFormat,
        { TextConstants::BoardLogPrefix, Text(width), Text(height), Text(origin.x), Text(origin.y), Text(covered),
            Text(scale), Text(static_cast<int>(state.cells.size())) }));
}

// Tiles keep their size here, and the cells are placed at the measured spacing.
void BoardGridBuilder::BuildOffsetRows(int width, int height)
{
    BuildState& state = m_state.value;
    if (!CollectTiles()) {
        engine::Debug::LogError(TextConstants::BoardOffsetLayoutMissing);
        // No offset-row tiles: the board stays a scaled grid from now on.
        m_gridKind = ScaledGrid;
        // Kept in step with the kind that was just changed, before the scaled build runs.
        m_offsetRows = false;
        BuildScaled(width, height);
        return;
    }
    ShowLayoutRoots();
    engine::Vector2Int origin;
    int covered = 0;
    if (!FindRegionOrLog(width, height, origin, covered))
        return;
    // A block with gaps is still built; the places without a tile simply get no cell.
    if (covered < width * height) {
        engine::Debug::LogWarning(CompositeFormat::Format(TextConstants::BoardRegionShortFormat,
            { TextConstants::BoardLogPrefix, Text(covered), Text(width * height), Text(origin.x), Text(origin.y) }));
    }
    ApplyTileMaterials(ChosenTiles(origin, width, height));

    MakeCellRoot();
    const float spacing = MeasureSpacing();
    const float rowShift = spacing * 0.5f;
    state.tileRenderers.clear();
    CacheBaseColour();
    for (int j = 0; j < height; ++j) {
        const float shift = BoardGridMath::OddRowShift(j, origin.y, rowShift);
        for (int k = 0; k < width; ++k) {
            const auto found = state.tileIndexByCell.find({ origin.x + k, origin.y + j });
            if (found == state.tileIndexByCell.end())
                continue;
            const PlacedObjectRecord& tile = state.tiles[static_cast<size_t>(found->second)];
            if (!tile.gameObject)
                continue;
            if (std::abs(shift) > 0.0001f) {
                // Set from the record and not added to the present position, so the shift cannot
                // pile up.
                tile.gameObject->transform().SetLocalPosition(
                    { tile.localPosition.x + shift, tile.localPosition.y, tile.localPosition.z });
            }
            RecordTileRenderers({ k, j }, tile.gameObject.get());
            // The cell takes the same shift as its tile, so the two stay together.
            const engine::Vector3 position { tile.boardPosition.x + shift, tile.boardPosition.y, tile.boardPosition.z };
            CreateCell(BoardCellRecord { { k, j }, position, 1 }, spacing, true);
        }
    }
    if (state.cells.empty()) {
        engine::Debug::LogWarning(CompositeFormat::Format(
            TextConstants::BoardNoCellsFormat, { TextConstants::BoardLogPrefix, Text(width), Text(height) }));
    }
    engine::Debug::Log(CompositeFormat::Format(TextConstants::BoardOffsetSummaryFormat,
        { TextConstants::BoardLogPrefix, Text(width), Text(height), Text(origin.x), Text(origin.y), Text(covered),
            Text(width * height), Text(static_cast<int>(state.cells.size())),
            (origin.y & 1) != 0 ? "true" : "false" }));
}

// The root has an identity transform below the board root, so a position in board space can be
// used directly as a cell's local position. It must exist before CreateCell, which makes nothing
// without it.
void BoardGridBuilder::MakeCellRoot()
{
    engine::GameObject& root = engine::GameObject::Create(std::string(TextConstants::CellRootName));
    root.transform().SetParent(&GetBoardRoot(), false);
    root.transform().SetLocalRotation(engine::Quaternion::identity());
    root.transform().SetLocalScale(engine::Vector3::one());
    root.transform().SetLocalPosition(engine::Vector3::zero());
    root.SetLayer(LayerUtility::BoardLayer);
    m_state->cellRoot = root.transform();
}

// A plain cell is finished once it is set up and entered in the map; both tile builds ask for
// these. The others also get a plate, an outline when that is switched on, and an overlay if they
// belong to the block. A tag other than 0 marks a cell of the block.
BoardCell* BoardGridBuilder::CreateCell(const BoardCellRecord& record, float scale, bool plain)
{
    BuildState& state = m_state.value;
    if (!cellPrefab || !state.cellRoot)
        return nullptr;
    BoardCell& cell = engine::GameObject::Instantiate(*cellPrefab, state.cellRoot.get());
    cell.gameObject().SetName(
        CompositeFormat::Format(TextConstants::CellNameFormat, { Text(record.cell.x), Text(record.cell.y) }));
    cell.Setup(record.cell, record.tag != 0);
    engine::Transform& cellTransform = cell.transform();
    // The prefab's own scale is kept as a factor, so a prefab at 0.5 with a cell size of 2 ends up
    // at 1.
    cellTransform.SetLocalScale(cellPrefab->transform().localScale() * scale);
    cellTransform.SetLocalPosition(record.position);
    LayerUtility::SetLayerRecursive(cell.gameObject(), LayerUtility::BoardLayer);
    if (cell.tileRenderer) {
        // The tint is applied just when the renderer is shown; SetGridKind hides it.
        cell.tileRenderer->SetEnabled(!hideCellRenderer);
        if (tintCellRenderer && !hideCellRenderer)
            SetRendererColour(*cell.tileRenderer, tileTint);
    }
    // Cells outside the block are for show, so they must not catch hits.
    if (!cell.inBlock)
        DisableCollidersIn(cell.gameObject());
    state.cells[record.cell] = cell;
    if (plain)
        return &cell;

    const engine::Color colour = cell.inBlock ? insideColour : outsideColour;
    // A negative margin counts as zero, so the plate does not get smaller than the outline radius.
    CreateHexPlate(cell,
        CompositeFormat::Format(TextConstants::PlateNameFormat, { Text(record.cell.x), Text(record.cell.y) }),
        plateLift, std::max(0.0f, plateMargin) + outlineRadius, scale, colour, true);
    if (drawOutline) {
        if (ringOutline)
            CreateRingOutline(cell, scale);
        else
            CreateLineOutline(cell, scale);
    }
    if (cell.inBlock) {
        engine::MeshRenderer* overlay = CreateHexPlate(cell,
            CompositeFormat::Format(TextConstants::OverlayNameFormat, { Text(record.cell.x), Text(record.cell.y) }),
            overlayLift, overlayScale, scale, engine::Color::white(), false);
        // The overlay is found again by its cell number, so just the cells of the block appear in
        // this map.
        if (overlay)
            state.overlayRenderers[record.cell] = overlay;
    }
    return &cell;
}

// Takes down what a build made and puts the tiles back. The tile records and the layout roots are
// kept, so calling it twice does no harm. The board size also stays.
void BoardGridBuilder::Clear()
{
    BuildState& state = m_state.value;
    for (auto& [cell, object] : state.cells) {
        if (object)
            DestroySafe(&object->gameObject());
    }
    state.cells.clear();
    state.overlayRenderers.clear();
    state.tileRenderers.clear();
    state.baseColourCached = false;
    ringParent = nullptr;
    // Zero means that no spacing has been measured, which makes GetCellSpacing fall back to the
    // tile size.
    state.cellSpacing = 0.0f;
    state.tileScale = 1.0f;
    if (state.clipMaterial)
        DestroySafe(state.clipMaterial.get());
    state.clipMaterial.reset();
    ClearCombined();
    RestoreTiles();
    // The root goes last, after the cells below it were destroyed one by one and the map was
    // emptied.
    if (state.cellRoot)
        DestroySafe(&state.cellRoot->gameObject());
    state.cellRoot = nullptr;
}

// The reverse of what the builds do to a tile: position, scale, active flag and material.
// Colliders that CollectTiles switched off stay off.
void BoardGridBuilder::RestoreTiles()
{
    const std::shared_ptr<engine::Material> inside = GetInsideMaterial();
    for (const PlacedObjectRecord& tile : m_state->tiles) {
        if (!tile.gameObject)
            continue;
        engine::Transform& tileTransform = tile.gameObject->transform();
        tileTransform.SetLocalPosition(tile.localPosition);
        tileTransform.SetLocalScale(tile.localScale);
        tile.gameObject->SetActive(tile.active);
        // Without an inside material the tiles keep the one they have.
        if (inside)
            SetRendererMaterial(tile.gameObject.get(), inside);
    }
    // Also undoes an earlier SetTilesVisible(false).
    ShowLayoutRoots();
}

// Gives the world position of a cell of the block. Unknown cells and those outside the block give
// false and a zero position, so the result has to be tested before the position is used.
bool BoardGridBuilder::TryGetCellPosition(CellKey cell, engine::Vector3& position) const
{
    position = engine::Vector3::zero();
    const auto found = m_state->cells.find(BoardGridMath::Unpack(cell));
    if (found == m_state->cells.end() || !found->second || !found->second->inBlock)
        return false;
    position = found->second->transform().position();
    return true;
}

bool BoardGridBuilder::IsCellInBlock(CellKey cell) const
{
    const auto found = m_state->cells.find(BoardGridMath::Unpack(cell));
    return found != m_state->cells.end() && found->second && found->second->inBlock;
}

// Covers the cells outside the block too. With a spacing of 2 each cell counts as a box 2.2 wide
// and deep and 1 high, a little more than its share. With no cells the result is false.
bool BoardGridBuilder::GetCellsBounds(engine::Bounds& bounds) const
{
    bounds = engine::Bounds();
    const float spacing = GetCellSpacing();
    const engine::Vector3 size { spacing * 1.1f, 1.0f, spacing * 1.1f };
    bool any = false;
    for (const auto& [cell, object] : m_state->cells) {
        if (object)
            Grow(bounds, any, engine::Bounds(object->transform().position(), size));
    }
    return any;
}

// A measured spacing comes first, then the layout's tile size, which is at least 0.1, and last the
// builder's own value.
float BoardGridBuilder::GetCellSpacing() const
{
    if (m_state->cellSpacing > 0.0001f)
        return m_state->cellSpacing;
    if (m_layout)
        return std::max(m_layout->tileSize, 0.1f);
    return tileSize;
}

// Null and dead objects are accepted, so callers need no test of their own. Outside play mode the
// object is destroyed immediately.
void BoardGridBuilder::DestroySafe(engine::Object* object)
{
    if (!object || !object->IsAlive())
        return;
    if (engine::Application::isPlaying())
        engine::Object::Destroy(object);
    else
        engine::Object::DestroyImmediate(object);
}

// Finds the cell size at which a grid of this many cells fits the available area. That area comes
// from the layout's clip areas or, when they give none, from the active tiles.
float BoardGridBuilder::FitScale(int width, int height)
{
    const float fallback = std::max(m_layout ? m_layout->tileSize : tileSize, 0.1f);
    const engine::Transform& boardRoot = GetBoardRoot();
    engine::Bounds area;
    bool haveArea = m_layout && ClipAreaBounds(m_layout->ClipAreas(), area);
    if (!haveArea) {
        for (const PlacedObjectRecord& tile : m_state->tiles) {
            // A tile adds just a tiny box around its centre, so the area reaches from the
            // outermost centre to the opposite one.
            if (tile.active)
                Grow(area, haveArea, engine::Bounds(boardRoot.TransformPoint(tile.boardPosition), engine::Vector3::one() * 0.01f));
        }
    }
    float spanX = 0.0f;
    float spanZ = 0.0f;
    if (haveArea) {
        FlatExtent extent;
        const engine::Vector3 low = area.min();
        const engine::Vector3 high = area.max();
        // Four corners at one height are enough for the footprint. Taking them into board space
        // allows for a board that is turned or scaled.
        for (const engine::Vector3 corner : { low, engine::Vector3 { high.x, low.y, low.z },
                 engine::Vector3 { low.x, low.y, high.z }, engine::Vector3 { high.x, low.y, high.z } })
            extent.Add(boardRoot.InverseTransformPoint(corner));
        spanX = extent.Width();
        spanZ = extent.Depth();
    }
    // Written as a negation so that a span that is not a number also ends up at the fallback.
    if (!(spanX > 0.01f && spanZ > 0.01f)) {
        engine::Debug::LogWarning(CompositeFormat::Format(
            TextConstants::FitScaleFailedFormat, { TextConstants::BoardLogPrefix, Text(fallback) }));
        return fallback;
    }
    const float shiftWidth = BoardGridMath::ScaleByTileWidth(MeasureTile(), 1.0f);
    FlatExtent cells;
    // The grid is measured at a cell size of 1, with at least one row and one column, so the
    // extent has a point to start from.
    for (int row = 0; row < std::max(height, 1); ++row) {
        for (int column = 0; column < std::max(width, 1); ++column)
            cells.Add(BoardGridMath::CellToLocal(column, row, shiftWidth, 1.0f));
    }
    // The extent runs between cell centres, so one cell is added in each direction. If spans of 20
    // and 10 meet a grid of 8 by 5 cells, the ratios are 2.5 and 2, and the smaller one fits both
    // ways.
    const float scale = std::min(
        spanX / std::max(0.001f, cells.Width() + shiftWidth), spanZ / std::max(0.001f, cells.Depth() + 1.0f));
    return std::max(scale, 0.1f);
}

// Adds cells around the block wherever a clip area covers their centre. It needs a layout, and the
// cell root must have been made already.
void BoardGridBuilder::FillOutsideCells(int width, int height, float rowShiftWidth, float cellSize)
{
    BuildState& state = m_state.value;
    if (!m_layout || !state.cellRoot)
        return;
    const std::vector<ColliderBoundsHelper*> clips = m_layout->ClipAreas();
    engine::Bounds area;
    if (!ClipAreaBounds(clips, area))
        return;
    int minColumn = 0;
    int maxColumn = width - 1;
    int minRow = 0;
    int maxRow = height - 1;
    // Negative, because higher rows lie further towards negative z. With a cell size of 2 the step
    // is -1.75, so a point at z -3.5 falls in row 2.
    float rowStep = -0.875f * cellSize;
    if (std::abs(rowStep) < 0.0001f)
        rowStep = -cellSize;
    const engine::Transform& root = *state.cellRoot;
    const engine::Vector3 low = area.min();
    const engine::Vector3 high = area.max();
    const float y = area.center.y;
    // The corners and the centre of the area are turned into cell numbers, and the range grows to
    // hold them. It starts from the block itself, so it cannot become smaller than that.
    for (const engine::Vector3 corner : { engine::Vector3 { low.x, y, low.z }, engine::Vector3 { high.x, y, low.z },
             engine::Vector3 { low.x, y, high.z }, engine::Vector3 { high.x, y, high.z }, area.center }) {
        const engine::Vector3 local = root.InverseTransformPoint(corner);
        const int row = engine::Mathf::RoundToInt(local.z / rowStep);
        // The row has to be known before the column, because odd rows are shifted by half a cell.
        const float shift = BoardGridMath::IsOddRow(row) ? rowShiftWidth * 0.5f : 0.0f;
        const int column = engine::Mathf::RoundToInt((local.x - shift) * (1.0f / std::max(cellSize, 0.0001f)));
        minColumn = std::min(minColumn, column);
        maxColumn = std::max(maxColumn, column);
        minRow = std::min(minRow, row);
        maxRow = std::max(maxRow, row);
    }
    // Two more cells on each side make up for the rounding and for the shifted rows. The test
    // against the clip areas then decides about each cell.
    for (int row = minRow - 2; row <= maxRow + 2; ++row) {
        for (int column = minColumn - 2; column <= maxColumn + 2; ++column) {
            const engine::Vector2Int cell { column, row };
            const bool inBlock = column >= 0 && column < width && row >= 0 && row < height;
            // A cell that exists already is left alone, since CreateCell would replace its entry
            // in the map and the old object would no longer be reached by Clear.
            if (inBlock || state.cells.contains(cell))
                continue;
            const engine::Vector3 local = BoardGridMath::CellToLocal(column, row, rowShiftWidth, cellSize);
            const engine::Vector3 world = root.TransformPoint(local);
            const bool covered = std::any_of(
                clips.begin(), clips.end(), [&world](ColliderBoundsHelper* clip) { return clip->ContainsPointFlat(world); });
            // Tag 0 marks the cell as outside the block, which switches off its colliders and
            // gives its plate the outside colour.
            if (covered)
                CreateCell(BoardCellRecord { cell, local, 0 }, cellSize, false);
        }
    }
}

// Lists the cells row by row from computed positions, all marked as part of the block. No tiles
// are needed for this.
std::vector<BoardCellRecord> BoardGridBuilder::MakeCellRecords(int width, int height, float rowShiftWidth, float cellSize) const
{
    std::vector<BoardCellRecord> records;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            records.push_back({ { column, row }, BoardGridMath::CellToLocal(column, row, rowShiftWidth, cellSize), 1 });
    }
    return records;
}

// Places the tiles from their records, so a second call with the same amount changes nothing. Rows
// with practically no shift are not touched and keep their present position.
void BoardGridBuilder::ShiftOddRows(engine::Vector2Int origin, int width, int height, float amount)
{
    for (int j = 0; j < height; ++j) {
        const float shift = BoardGridMath::OddRowShift(j, origin.y, amount);
        if (std::abs(shift) <= 0.0001f)
            continue;
        for (int k = 0; k < width; ++k) {
            const auto found = m_state->tileIndexByCell.find({ origin.x + k, origin.y + j });
            if (found == m_state->tileIndexByCell.end())
                continue;
            const PlacedObjectRecord& tile = m_state->tiles[static_cast<size_t>(found->second)];
            if (tile.gameObject) {
                tile.gameObject->transform().SetLocalPosition(
                    { tile.localPosition.x + shift, tile.localPosition.y, tile.localPosition.z });
            }
        }
    }
}

// Uses the recorded positions in board space, so tiles that were shifted or scaled since do not
// change the result.
bool BoardGridBuilder::MeasureRegion(engine::Vector2Int origin, int width, int height, float pad, engine::Vector3& centre,
    float& regionWidth, float& depth) const
{
    std::vector<engine::Vector3> points;
    for (int j = 0; j < height; ++j) {
        for (int k = 0; k < width; ++k) {
            const auto found = m_state->tileIndexByCell.find({ origin.x + k, origin.y + j });
            if (found != m_state->tileIndexByCell.end())
                points.push_back(m_state->tiles[static_cast<size_t>(found->second)].boardPosition);
        }
    }
    centre = BoardGridMath::Centroid(points);
    regionWidth = 0.0f;
    depth = 0.0f;
    // Without tiles both sizes are zero, and the centre is whatever Centroid gives for an empty
    // list, so callers must test the result.
    if (points.empty())
        return false;
    FlatExtent extent;
    for (const engine::Vector3& point : points)
        extent.Add(point);
    // The padding makes up for measuring between centres: three tiles at 0, 2 and 4 with a pad of
    // 2 give a width of 6.
    regionWidth = extent.Width() + pad;
    depth = extent.Depth() + pad;
    if (regionWidth < pad * 0.5f)
        regionWidth = pad;
    if (depth < pad * 0.5f)
        depth = pad;
    return true;
}

engine::Vector3 BoardGridBuilder::GetLayoutOrigin() const
{
    return m_layout ? m_layout->origin : engine::Vector3::zero();
}

} // namespace board
