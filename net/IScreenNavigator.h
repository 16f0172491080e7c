#pragma once

namespace net {

// The screens that the protocol layer shows. The interface shell maps each role to one of its
// screens; which screen plays which role is the composition root's choice.
enum class ScreenRole {
    // Shown when a battle state arrives.
    Battle,
    // Screens that some battle states do not take the player away from.
    KeepA,
    KeepB,
    KeepC,
    // Shown after a good login.
    Next,
    // Shown by the OK button of the connection flow's error dialog.
    Fallback,
    // Shown behind the connection flow's dialogs.
    Connection,
};

// How the protocol layer switches screens: the interface shell's screen switcher stands behind
// it. Main thread only.
class IScreenNavigator {
public:
    virtual ~IScreenNavigator() = default;

    // The role's screen is the switcher's current one.
    virtual bool IsShown(ScreenRole role) const = 0;
    virtual void Show(ScreenRole role) = 0;
    // Shows the switcher's previous screen (going back).
    virtual void ShowPrevious() = 0;
};

} // namespace net
