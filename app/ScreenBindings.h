#pragma once

namespace engine {
class Container;
}

namespace app {

// The eighteen panel screens and the chat window toggle, in their binding order. Each screen is
// given the scene's panels; which panel is which generic panel of a screen is decided here, in one
// place (see PanelSet in the source).
void BindPanelScreens(engine::Container& container);

} // namespace app
