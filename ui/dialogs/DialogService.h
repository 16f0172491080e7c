#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Factory.h"
#include "net/IDialogService.h"
#include "ui/widgets/DialogButton.h"
#include "ui/dialogs/DialogWindow.h"

#include <string_view>
#include <vector>

namespace ui {

// The one way to ask the player something: every Show makes a new, independent window with the
// message above one button per entry, and returns it. The service keeps no list of windows and
// closes none; the caller keeps the window and closes it, as a rule from a button callback:
//
//   auto ok = std::make_shared<DialogButton>(std::string(TextConstants::ButtonLabelA));
//   engine::Ref<DialogWindow> window = dialogs.Show(message, {ok});
//   ok->Callback = [window] { DialogWindow::Close(window); /* then act on the choice */ };
//
// Bound as the container's factory: BindFactory<DialogService>().FromFactory<DialogWindowFactory>().
// It also stands behind the foundation's and the protocol layer's dialog interfaces
// (foundation::IDialogPresenter, net::IDialogService).
class DialogService : public engine::Factory<DialogWindow, std::string_view, const DialogButtons&>,
                      public net::IDialogService {
public:
    // The new window; an empty handle, with a logged error, when the dialog set-up is incomplete
    // (nothing is left on screen then).
    virtual engine::Ref<DialogWindow> Show(std::string_view message, const DialogButtons& buttons);

    // The foundation's form: each choice becomes a button whose callback is the choice's action.
    engine::Ref<engine::Component> Show(std::string_view message, std::vector<foundation::DialogChoice> choices) override;
    // Replaces the message of a window that is still up; anything else is left alone.
    void SetMessage(const engine::Ref<engine::Component>& window, std::string_view message) override;
};

} // namespace ui
