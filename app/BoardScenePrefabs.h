#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace app {

// The client's three-dimensional board: the board controller's prefab dressed with what the
// scene gives it: the board model (a tile layout that serves both grid kinds), the selection
// marker, the default board object and cell mark, the equipment table and the parent of the unit
// markers.
class BoardScenePrefabs {
public:
    // The board model: a layout of this many tiles of this size (the largest board the grid
    // builder makes).
    static constexpr int ModelColumns = 20;
    static constexpr int ModelRows = 20;
    static constexpr float ModelTileSize = 2.0f;
    // The board camera's default view: 8 from the board's plane, looking down at 64 degrees.
    static constexpr engine::Vector3 CameraDefaultPosition { 0.0f, 7.7f, -3.5f };
    static constexpr engine::Vector3 CameraDefaultAngles { 64.0f, 0.0f, 0.0f };

    static engine::GameObject& BuildBoardController();
    // A flat disc whose collider carries the action target: a click on it sends the cell.
    static engine::GameObject& BuildSelectionMarker();
};

} // namespace app
