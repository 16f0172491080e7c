#pragma once

#include "ui/widgets/TextBlockRow.h"

#include <string>

namespace engine {
class GameObject;
}

namespace ui {

// A row that shows one line of text, as it stands (no rich text: log lines carry what servers and
// players sent). Main thread only.
class LineRow : public TextBlockRow {
public:
    static constexpr float RowPadding = 8.0f;

    // A full-width row at its parent's top with the text filling it.
    static engine::GameObject& CreatePrefab();

    void SetText(std::string text);
};

} // namespace ui
