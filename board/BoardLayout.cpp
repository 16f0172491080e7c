/*
 * Finds a layout's clip areas, poses its board model and creates an authored layout with two sets
 * of tiles. CreatePrefab passes AddTiles a placing function for each grid, so both sets share
 * their naming, centring and tile scale. The clip area list doubles as a cache that ClipAreas
 * refills.
 */
#include "board/BoardLayout.h"

#include "board/BoardGridMath.h"
#include "board/ColliderBoundsHelper.h"
#include "board/LayerUtility.h"
#include "board/TextConstantsBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/PrimitiveFactory.h"

#include <algorithm>
#include <functional>
#include <string>

namespace board {

std::vector<ColliderBoundsHelper*> BoardLayout::ClipAreas()
{
    std::vector<ColliderBoundsHelper*> live;
    for (const auto& area : clipAreas) {
        if (area)
            live.push_back(area.get());
    }
    // One live entry is enough to skip the search, so children added later stay unnoticed until
    // the cached areas are all gone. If the search finds none, the next call searches again.
    if (!live.empty())
        return live;
    live = gameObject().GetComponentsInChildren<ColliderBoundsHelper>(true);
    clipAreas.assign(live.begin(), live.end());
    return live;
}

void BoardLayout::ApplyPose()
{
    engine::Transform* posed = target.get();
    if (!posed && transform().childCount() > 0)
        posed = &transform().GetChild(0);
    if (!posed)
        return;
    posed->SetLocalRotation(engine::Quaternion::Euler(localEuler));
    const float scale = std::max(uniformScale, 0.001f);
    posed->SetLocalScale({ scale, scale, scale });
}

namespace {

void AddTiles(engine::Transform& parent, int columns, int rows, float tileSize,
    const std::function<engine::Vector3(int, int)>& place)
{
    // The midpoint of the first and last cells becomes the origin, so both counts must be at least
    // 1. For 3 x 2 offset-row tiles of size 2 the last cell is (5, 0, -1.75) and the centre (2.5,
    // 0, -0.875).
    engine::Vector3 centre = (place(0, 0) + place(columns - 1, rows - 1)) * 0.5f;
    centre.y = 0.0f;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            engine::GameObject& tile = engine::PrimitiveFactory::CreatePrimitive(engine::PrimitiveType::Cube, &parent);
            tile.SetName(std::string(TextConstants::TilePrefixA) + std::to_string(x) + "_" + std::to_string(y));
            tile.transform().SetLocalPosition(place(x, y) - centre);
            tile.transform().SetLocalScale({ tileSize * 0.95f, 0.2f, tileSize * 0.95f });
        }
    }
}

} // namespace

BoardLayout& BoardLayout::CreatePrefab(int columns, int rows, float tileSize)
{
    engine::GameObject& root = engine::GameObject::CreatePrefab(std::string(TextConstants::BoardLayoutName));
    auto& layout = root.AddComponent<BoardLayout>();
    layout.tileSize = tileSize;
    // Raised to 1 before AddTiles takes columns - 1 and rows - 1 as its last cell.
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    engine::GameObject& offset
        = engine::GameObject::Create(std::string(TextConstants::OffsetLayoutRootName), &root.transform());
    AddTiles(offset.transform(), columns, rows, tileSize,
        [tileSize](int x, int y) { return BoardGridMath::CellToLocal(x, y, tileSize, tileSize); });
    engine::GameObject& scaled
        = engine::GameObject::Create(std::string(TextConstants::ScaledLayoutRootName), &root.transform());
    AddTiles(scaled.transform(), columns, rows, tileSize, [tileSize](int x, int y) {
        return engine::Vector3 { static_cast<float>(x) * tileSize, 0.0f, -static_cast<float>(y) * tileSize };
    });
    // Comes after both roots are filled, so the tiles are already there for the recursion to
    // reach.
    LayerUtility::SetLayerRecursive(root, LayerUtility::BoardLayer);
    return layout;
}

} // namespace board
