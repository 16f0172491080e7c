#pragma once

namespace ui {

// An interface panel that the panel screens switch on and off. Showing may do more than
// activating (a map places its marker, a login form clears its code); hiding deactivates.
class IPanelView {
public:
    virtual ~IPanelView() = default;

    virtual void SetVisible(bool visible) = 0;
};

} // namespace ui
