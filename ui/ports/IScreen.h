#pragma once

namespace ui {

// One screen of the client: a fixed set of interface panels shown together. ScreenSwitcher calls
// Exit on the screen that stops being current, then Enter on the one that becomes current.
class IScreen {
public:
    virtual ~IScreen() = default;

    // Shows this screen's panels and hides the others it knows.
    virtual void Enter() = 0;
    // Undoes what must not outlast the screen being current.
    virtual void Exit() = 0;
};

} // namespace ui
