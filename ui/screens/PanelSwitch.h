#pragma once

#include "engine/core/Ref.h"

#include <type_traits>

namespace engine {
class Component;
class Object;
} // namespace engine

namespace ui {

class IPanelView;

// One panel as a screen switches it: a generic panel (its game object on or off, see
// PanelVisibility) or a panel view with its own show and hide. A panel that is a scene object is
// held by its liveness: switching one that was destroyed is a logged error and is skipped.
class PanelSwitch {
public:
    static PanelSwitch Generic(engine::Component& panel);
    static PanelSwitch View(IPanelView& view);

    // A panel view where the type is one, else a generic panel.
    template<typename T>
    static PanelSwitch Of(T& panel)
    {
        if constexpr (std::is_base_of_v<IPanelView, T>)
            return View(panel);
        else
            return Generic(panel);
    }

    void Set(bool visible) const;

private:
    PanelSwitch() = default;

    engine::Ref<engine::Object> m_object;
    IPanelView* m_view = nullptr;
    bool m_isObject = false;
};

} // namespace ui
