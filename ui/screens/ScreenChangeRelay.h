#pragma once

#include "engine/core/Event.h"
#include "foundation/IScreenChanges.h"

#include <functional>

namespace ui {

class IScreen;
class ScreenSwitcher;

// Passes the screen switcher's changes on to the foundation, which only learns whether the screen
// now shown is the world screen. Bound as a service beside the switcher; it listens for its whole
// life and stops in its destructor.
class ScreenChangeRelay final : public foundation::IScreenChanges {
public:
    using WorldScreenTest = std::function<bool(const IScreen*)>;

    ScreenChangeRelay(ScreenSwitcher& switcher, WorldScreenTest isWorldScreen);
    ScreenChangeRelay(const ScreenChangeRelay&) = delete;
    ScreenChangeRelay& operator=(const ScreenChangeRelay&) = delete;

    // The test for a screen class: the world screen is any screen of that type.
    template <typename WorldScreen> static WorldScreenTest ScreensOfType()
    {
        return [](const IScreen* screen) { return dynamic_cast<const WorldScreen*>(screen) != nullptr; };
    }

    engine::Event<bool>& ScreenChanged() override { return m_changed; }

private:
    ScreenSwitcher& m_switcher;
    WorldScreenTest m_isWorldScreen;
    engine::Event<bool> m_changed;
    engine::Subscription m_screenChanged;
};

} // namespace ui
