#pragma once

#include <string_view>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace ui {

class ServerMenuBase;

// The parts of the server-driven menus' prefabs: a root without a background of its own, a row
// of tabs along its top (each with its accent strip), the back button at its upper right and the
// content the buttons go under.
class MenuPrefabParts {
public:
    MenuPrefabParts() = delete;

    static engine::GameObject& Root(std::string_view name);
    // The tab at place `index` of the row.
    static engine::Button& Tab(engine::GameObject& root, std::string_view name, std::string_view label, int index);
    // The back button, the content and a new button template for the menu.
    static void Fill(engine::GameObject& root, ServerMenuBase& menu);
};

} // namespace ui
