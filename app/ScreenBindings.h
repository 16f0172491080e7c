#pragma once

namespace engine {
class Container;
}

namespace app {

// The panel registry, the eighteen panel screens and the chat window toggle, in their binding
// order. Each screen is given the registry and names the panels it switches.
void BindPanelScreens(engine::Container& container);

// Registers the scene's panels in the registry, once, when the scene is wired. A new panel is
// registered here; it is a main panel only where every full screen must hide it.
void RegisterScreenPanels(engine::Container& container);

} // namespace app
