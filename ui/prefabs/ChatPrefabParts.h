#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
} // namespace engine

namespace ui {

// The parts the chat views share: a row of tabs and a scrolling text of lines.
class ChatPrefabParts {
public:
    ChatPrefabParts() = delete;

    // Lines the object's children up left to right at their preferred widths, 4 apart.
    static void TabRow(engine::GameObject& object);
    // A vertical scroll view (from its parent's top left) whose content is one text across it.
    static engine::Text& ScrollingText(
        engine::GameObject& parent, engine::Vector2 size, engine::Vector2 offset, engine::ScrollRect*& scroll);
};

} // namespace ui
