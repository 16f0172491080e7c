#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"
#include "world/IBoardTile.h"

namespace engine {
class GameObject;
class Renderer;
} // namespace engine

namespace board {

// One pickable cell of the board, made from the cell prefab by the grid builder. Its cell is
// relative to the played block (0 .. width - 1, 0 .. height - 1); inBlock is false for the
// decorated cells outside the block.
class BoardCell : public engine::Behaviour, public world::IBoardTile {
public:
    engine::Vector2Int cell;
    bool inBlock = false;
    engine::Ref<engine::Renderer> tileRenderer;

    void Setup(engine::Vector2Int value, bool isInBlock)
    {
        cell = value;
        inBlock = isInBlock;
    }

    engine::Renderer* TileRenderer() const override;

    // A cell prefab: a flat box collider on the board layer and a renderer for the tile.
    static BoardCell& CreatePrefab();
};

} // namespace board
