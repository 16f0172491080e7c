#pragma once

#include "engine/di/Lifecycle.h"
#include "ui/ports/IInputShortcuts.h"

namespace ui {

class IScreen;
class ScreenSwitcher;

// Turns the frame's raw input into the IInputShortcuts events, but only while one of its two
// screens is current, so that clicks made on a menu screen never reach the world. Escape counts
// even over the interface; a click counts only when the pointer is not over an interface object
// (without an event system every click counts). Each click is reported on its own. The container
// ticks it once per frame; the switcher and the screens are borrowed and outlive it.
class InputShortcutService final : public IInputShortcuts, public engine::ITickable {
public:
    InputShortcutService(ScreenSwitcher& switcher, IScreen& firstScreen, IScreen& secondScreen);

    engine::Event<engine::Vector3>& Clicked() override { return m_clicked; }
    engine::Event<>& Cancelled() override { return m_cancelled; }

    // Escape first, then the click, so both of one frame arrive in that order.
    void Tick() override;

private:
    engine::Event<engine::Vector3> m_clicked;
    engine::Event<> m_cancelled;
    ScreenSwitcher& m_switcher;
    IScreen& m_firstScreen;
    IScreen& m_secondScreen;
};

} // namespace ui
