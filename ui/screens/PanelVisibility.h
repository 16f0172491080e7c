#pragma once

namespace engine {
class Component;
}

namespace ui {

// The visibility of an interface panel: its own game object on or off, nothing else.
class PanelVisibility {
public:
    PanelVisibility() = delete;

    static void SetVisible(engine::Component& panel, bool visible);
};

} // namespace ui
