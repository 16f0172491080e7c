#pragma once

#include "net/IScreenNavigator.h"

#include <map>

namespace ui {

class IScreen;
class ScreenSwitcher;

// The protocol layer's view of the screen switcher: each screen role it names is one of the
// shell's screens, assigned by the composition root. Main thread only.
class ScreenNavigator final : public net::IScreenNavigator {
public:
    explicit ScreenNavigator(ScreenSwitcher& switcher)
        : m_switcher(switcher)
    {
    }

    // Null takes the role's screen away.
    void SetScreen(net::ScreenRole role, IScreen* screen);
    IScreen* ScreenFor(net::ScreenRole role) const;

    // False for a role without a screen.
    bool IsShown(net::ScreenRole role) const override;
    // A role without a screen is a logged error and changes nothing.
    void Show(net::ScreenRole role) override;
    void ShowPrevious() override;

private:
    ScreenSwitcher& m_switcher;
    std::map<net::ScreenRole, IScreen*> m_screens;
};

} // namespace ui
