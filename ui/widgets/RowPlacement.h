#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {
class Component;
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

private:
    // Null is skipped.
    static void DestroyRow(engine::Component* row);
};

} // namespace ui
