#pragma once

namespace engine {
class GameObject;
}

namespace ui {

// The prefabs of the panels, built in code: each function makes a new prefab (outside every
// scene) with its behaviour on the root and the behaviour's fields wired into the prefab's own
// tree, so that an instance points at its own parts. The composition root instantiates them
// through the container, which gives the behaviours their services.
class PanelPrefabs {
public:
    PanelPrefabs() = delete;

    // MapPanel on the root; the picture (a ClickableImage) holds the marker, the cursor and the
    // overlay, anchored at its lower-left corner. The cursor, the choose button and the overlay
    // start hidden.
    static engine::GameObject& BuildMapPanel();
    // ChatPanel on the root, its own coroutine host. Side panel A holds the partner rows, side
    // panel B the sprite grid (drawn at half size, so that a row of 8 fits); both start hidden.
    // The row and sprite button templates are prefabs of their own; the sprites and the kind
    // icons are content that the composition root sets.
    static engine::GameObject& BuildChatPanel();
    // ContactRow on the root: a full-width button with the contact's name.
    static engine::GameObject& BuildContactRow();
    // A button with an image, anchored at its parent's top-left corner: a sprite button.
    static engine::GameObject& BuildSpriteButton();
    // ChatScreenPanel on the root with its close button; the message list is set by the
    // composition root.
    static engine::GameObject& BuildChatScreenPanel();
    // LoginScreen on the root: name and password fields, the reveal button, the two remember
    // switches, the code display (read only) and the pad, a grid of three columns whose digit
    // buttons 0 to 9 are shuffled when the form starts.
    static engine::GameObject& BuildLoginScreen();
};

} // namespace ui
