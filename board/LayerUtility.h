#pragma once

namespace engine {
class GameObject;
}

namespace board {

// The layers the battle board draws on: everything of the board is on BoardLayer, which only
// the board camera renders; world interface overlays are on OverlayLayer.
class LayerUtility {
public:
    LayerUtility() = delete;

    static constexpr int BoardLayer = 11;
    static constexpr int BoardLayerMask = 1 << BoardLayer;
    static constexpr int OverlayLayer = 10;
    static constexpr int OverlayLayerMask = 1 << OverlayLayer;

    // The object and every descendant, at any depth.
    static void SetLayerRecursive(engine::GameObject& object, int layer);
};

} // namespace board
