/*
 * Lays out one button clone per sprite, left to right and then downwards, and gives each a
 * listener that reports the sprite's index.
 */
#include "ui/widgets/SpriteGrid.h"

#include "engine/content/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/widgets/RowPlacement.h"

namespace ui {

void SpriteGrid::Build(engine::Transform& parent, const engine::Button& prefab,
    const std::vector<std::shared_ptr<engine::Sprite>>& sprites, const std::function<void(int)>& clicked)
{
    int row = 0;
    int column = 0;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // Index 8 opens the second row, so index 9 lands in row 1, column 1, at (150, -150). The
        // test for 0 keeps the first row from being skipped.
        if (i > 0 && i % PerRow == 0) {
            ++row;
            column = 0;
        }
        engine::Button& button = engine::GameObject::Instantiate(prefab, &parent);
        if (auto* image = button.GetComponent<engine::Image>())
            image->SetSprite(sprites[i]);
        RowPlacement::SetTop(button, {static_cast<float>(column) * Spacing, static_cast<float>(row) * -Spacing});
        // The function and index are captured by value because clicks come after Build has
        // returned. The function must not be empty, as it is called unchecked.
        button.onClick.AddListener([clicked, index = static_cast<int>(i)] { clicked(index); });
        ++column;
    }
}

} // namespace ui
