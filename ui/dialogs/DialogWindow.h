#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/widgets/DialogButton.h"

#include <string_view>

namespace engine {
class Text;
class Transform;
}

namespace ui {

class DialogButtonView;

// The root behaviour of a dialog window: a message above one button per DialogButton. A window
// stays until its owner closes it: no timeout, no default button, no closing from outside.
class DialogWindow : public engine::Behaviour {
public:
    engine::Ref<engine::Text> MessageText;
    // Cloned once per button; kept where it is not shown itself.
    engine::Ref<DialogButtonView> ButtonTemplate;
    // The parent of the buttons, whose own layout arranges them in creation order. Active only
    // while the window has buttons.
    engine::Ref<engine::Transform> ButtonContainer;

    // Shows the message and makes one button view per entry, in order. Entries must not be null.
    void Setup(std::string_view message, const DialogButtons& buttons);

    // Destroys the window's game object (at the end of the frame); a window that is already
    // closing is left alone.
    void Close();
    // The same for a window that may be gone already.
    static void Close(const engine::Ref<DialogWindow>& window);
    // Close was called (or the object is otherwise being destroyed): it goes at the end of the frame.
    bool IsClosing() const;
};

} // namespace ui
