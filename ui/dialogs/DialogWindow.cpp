/*
 * Fills a window instance with its message and cloned buttons, and closes it at most once. Setup
 * dereferences MessageText, and ButtonTemplate once there are buttons, without testing them, so
 * both must be set beforehand. It adds to what the container already holds: a second call would
 * append a second set of buttons.
 */
#include "ui/dialogs/DialogWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/behaviours/DialogCloser.h"
#include "ui/widgets/DialogButtonView.h"

#include <string>

namespace ui {

void DialogWindow::Setup(std::string_view message, const DialogButtons& buttons)
{
    MessageText->SetText(std::string(message));
    const bool hasButtons = !buttons.empty();
    if (ButtonContainer)
        ButtonContainer->gameObject().SetActive(hasButtons);
    if (!hasButtons)
        return;
    engine::Transform* parent = ButtonContainer ? ButtonContainer.get() : nullptr;
    for (const auto& button : buttons) {
        DialogButtonView& view = engine::GameObject::Instantiate(*ButtonTemplate, parent);
        // A template may be kept inactive; its buttons are shown.
        view.gameObject().SetActive(true);
        view.Bind(button);
    }
}

// Destruction can be requested for this component or for its whole game object, so both are asked.
bool DialogWindow::IsClosing() const { return IsDestroyRequested() || gameObject().IsDestroyRequested(); }

void DialogWindow::Close()
{
    if (IsClosing())
        return;
    foundation::DialogCloser(engine::Ref<engine::Component>(this)).Close();
}

void DialogWindow::Close(const engine::Ref<DialogWindow>& window)
{
    if (window)
        window->Close();
}

} // namespace ui
