#pragma once

#include "net/IScreenNavigator.h"
#include "net/requests/LoginRequest.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace net {

class ConnectionFlowController;

// The small actions that the connection flow's dialog buttons run. Each is a callable without
// arguments that keeps what it needs from the moment the flow made it. Main thread only.
struct ExternalLinkButtons {
    // An http or https address (the scheme in any case) with something after "//".
    static bool IsWebAddress(std::string_view address);

    // Opens the web address in the browser; any other text is logged and ignored.
    struct OpenLink {
        std::string address;
        void operator()() const;
    };
    // Quits the game with exit code 0.
    struct Quit {
        void operator()() const;
    };
    // Goes back to the previous screen.
    struct ShowPreviousScreen {
        IScreenNavigator* screens;
        void operator()() const;
    };
    // Shows the kept screen.
    struct ShowCapturedScreen {
        IScreenNavigator* screens;
        ScreenRole screen;
        void operator()() const;
    };
    // Sends the login again with the retry flag set, behind the flow's wait dialog (whose
    // countdown goes on sending it every 5 s without the flag).
    struct ResendWithWait {
        ConnectionFlowController* flow;
        LoginRequest request;
        void operator()() const;
    };
    // Closes the kept dialog, unless the flow is busy closing or replacing its dialogs itself;
    // the flow forgets it when it is still the flow's current dialog.
    struct CloseDialog {
        ConnectionFlowController* flow;
        engine::Ref<engine::Component> dialog;
        void operator()() const;
    };
};

} // namespace net
