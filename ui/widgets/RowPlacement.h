#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {
class Component;
class RectTransform;
}

namespace ui {

// Places the rows that panels stack under a content rectangle. A row whose transform is not a
// rectangle transform is a logged error: it is not moved and has no size.
class RowPlacement {
public:
    RowPlacement() = delete;

    static void SetTop(engine::Component& row, engine::Vector2 position);
    static engine::Vector2 GetSize(const engine::Component& row);

    // Destroys the game object of every row still alive, then empties the list.
    template<typename Row>
    static void DestroyAll(std::vector<engine::Ref<Row>>& rows)
    {
        for (const auto& row : rows)
            DestroyRow(row.get());
        rows.clear();
    }

    // Stacks text block rows from the top of their parent: each row's top at minus the running
    // height, fitted to its text, the running height growing by the row's content height and
    // `gap`; the parent (when set) keeps its width and takes the total as its height.
    template<typename Row>
    static float Stack(const std::vector<engine::Ref<Row>>& rows, engine::RectTransform* parent, float gap)
    {
        float y = 0.0f;
        for (const auto& row : rows) {
            if (!row)
                continue;
            row->SetTop(-y);
            row->FitHeight();
            y += row->ContentHeight() + gap;
        }
        SetHeight(parent, y);
        return y;
    }

private:
    static void SetHeight(engine::RectTransform* parent, float height);
    // Null is skipped.
    static void DestroyRow(engine::Component* row);
};

} // namespace ui
