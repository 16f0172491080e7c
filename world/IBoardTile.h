#pragma once

namespace engine {
class Renderer;
}

namespace world {

// One cell of the battle board as the board's dressing sees it: the renderer it shows, if any.
// The battle board's cells implement it.
class IBoardTile {
public:
    virtual ~IBoardTile() = default;
    virtual engine::Renderer* TileRenderer() const = 0;
};

} // namespace world
