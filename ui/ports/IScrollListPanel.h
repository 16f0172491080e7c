#pragma once

namespace engine {
class Container;
}

namespace ui {

// The chat message list that the chat window's frame shows (the shell's scrolling chat list
// implements it).
class IScrollListPanel {
public:
    virtual ~IScrollListPanel() = default;

    // Shown while already active: rebuilds and refreshes the rows; otherwise only switches the
    // panel on or off.
    virtual void SetVisible(bool visible) = 0;
    // Receives the list's services from the container (its Construct, through Container::Inject).
    virtual void InjectFrom(engine::Container& container) = 0;
};

} // namespace ui
