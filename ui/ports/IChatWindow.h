#pragma once

namespace ui {

// Opens and closes the chat screen over whatever screen is current (see PanelScreenToggle).
class IChatWindow {
public:
    virtual ~IChatWindow() = default;

    // Remembers the current screen and shows the chat screen; nothing when the chat is current.
    virtual void Open() = 0;
    // Shows the screen that was current before Open (or the default screen); nothing when the
    // chat screen is not current.
    virtual void Close() = 0;
    // The chat screen is the current screen.
    virtual bool IsOpen() const = 0;
};

} // namespace ui
