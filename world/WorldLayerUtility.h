#pragma once

namespace engine {
class GameObject;
}

namespace world {

// The layers the world's objects live on.
class WorldLayerUtility {
public:
    WorldLayerUtility() = delete;

    // Whatever carries a collider on this layer is ground.
    static constexpr int GroundLayer = 8;
    // Character models and their nameplates.
    static constexpr int CharacterLayer = 6;
    // The minimap's heading marker: only the minimap camera draws it.
    static constexpr int MinimapMarkerLayer = 7;
    // The culling masks of the two: the world camera draws characters and not the marker, the
    // minimap camera the other way round.
    static constexpr int CharacterMask = 1 << CharacterLayer;
    static constexpr int MinimapMarkerMask = 1 << MinimapMarkerLayer;
    // The overlay layer: the camera rig's overlay camera draws it, and the sky behind the board.
    static constexpr int OverlayLayer = 10;
    static constexpr int OverlayMask = 1 << OverlayLayer;
    // The battle board's layer: only the board camera draws it.
    static constexpr int BoardLayer = 11;
    static constexpr int BoardMask = 1 << BoardLayer;

    // Puts the object and everything under it on the layer.
    static void SetLayerRecursive(engine::GameObject& object, int layer);
};

} // namespace world
