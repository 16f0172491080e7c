/*
 * Builds the prefab for one board cell: a root that carries the cell component and the collider
 * for picking, with a thin cube below it as the visible tile.
 */
#include "board/BoardCell.h"

#include "board/LayerUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveFactory.h"

namespace board {

engine::Renderer* BoardCell::TileRenderer() const { return tileRenderer.get(); }

BoardCell& BoardCell::CreatePrefab()
{
    engine::GameObject& root = engine::GameObject::CreatePrefab("BoardCell");
    auto& cell = root.AddComponent<BoardCell>();
    root.AddComponent<engine::BoxCollider>().SetSize({ 1.0f, 0.1f, 1.0f });
    engine::GameObject& tile = engine::PrimitiveFactory::CreatePrimitive(engine::PrimitiveType::Cube, &root.transform());
    tile.SetName("Tile");
    tile.transform().SetLocalScale({ 1.0f, 0.05f, 1.0f });
    // The cube's own collider has to go: a click looks for BoardCell on the very object that was
    // hit, and only the root has it.
    if (auto* collider = tile.GetComponent<engine::BoxCollider>())
        engine::Object::DestroyImmediate(collider);
    cell.tileRenderer = tile.GetComponent<engine::MeshRenderer>();
    LayerUtility::SetLayerRecursive(root, LayerUtility::BoardLayer);
    return cell;
}

} // namespace board
