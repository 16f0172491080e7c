#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
class Sprite;
class Transform;
} // namespace engine

namespace ui {

// The sprite buttons of a chat input: one clone of the button per sprite under the parent, eight
// in a row, 150 apart, rows growing downwards; a click hands its index on.
class SpriteGrid {
public:
    SpriteGrid() = delete;

    static constexpr int PerRow = 8;
    static constexpr float Spacing = 150.0f;

    static void Build(engine::Transform& parent, const engine::Button& prefab,
        const std::vector<std::shared_ptr<engine::Sprite>>& sprites, const std::function<void(int)>& clicked);
};

} // namespace ui
