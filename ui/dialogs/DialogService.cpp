/*
 * Builds dialog windows through the factory's Create, turning any std::exception on the way into a
 * logged error and an empty handle. The form that takes choices converts them to buttons and joins
 * the same path, so callers of either form must test the handle.
 */
#include "ui/dialogs/DialogService.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/TextConstantsUi.h"

#include <exception>
#include <memory>
#include <string>

namespace ui {

engine::Ref<DialogWindow> DialogService::Show(std::string_view message, const DialogButtons& buttons)
{
    try {
        return engine::Ref<DialogWindow>(&Create(message, buttons));
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string(TextConstants::DialogFailedLog) + error.what());
        return {};
    }
}

engine::Ref<engine::Component> DialogService::Show(std::string_view message, std::vector<foundation::DialogChoice> choices)
{
    DialogButtons buttons;
    buttons.reserve(choices.size());
    for (auto& choice : choices)
        buttons.push_back(std::make_shared<DialogButton>(std::move(choice.label), std::move(choice.action)));
    return Show(message, buttons);
}

void DialogService::SetMessage(const engine::Ref<engine::Component>& window, std::string_view message)
{
    const engine::Ref<DialogWindow> dialog = window.As<DialogWindow>();
    // A closing window can still be reached through its handle until the frame ends, so the handle
    // alone is not enough.
    if (dialog && !dialog->IsClosing() && dialog->MessageText)
        dialog->MessageText->SetText(std::string(message));
}

} // namespace ui
