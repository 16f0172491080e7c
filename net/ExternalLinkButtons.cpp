/*
 * Carries out dialog button actions as small callables that work on the values they captured when
 * they were made. An action that holds a flow or screens pointer does nothing when it is null, and
 * a link has to pass IsWebAddress before it reaches the browser.
 */
#include "net/ExternalLinkButtons.h"

#include "net/ConnectionFlowController.h"
#include "net/JsonHelper.h"
#include "net/ServerConnection.h"
#include "net/TextConstantsGate.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "foundation/behaviours/DialogCloser.h"
#include "foundation/text/Utf8Text.h"

#include <string>

namespace net {

bool ExternalLinkButtons::IsWebAddress(std::string_view address)
{
    for (const std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (address.size() > scheme.size()
            && foundation::Utf8Text::EqualsIgnoreCase(address.substr(0, scheme.size()), scheme))
            return true;
    }
    return false;
}

void ExternalLinkButtons::OpenLink::operator()() const
{
    if (!IsWebAddress(address)) {
        engine::Debug::LogWarning(std::string(TextConstants::LinkNotOpenedLog) + address);
        return;
    }
    engine::Application::OpenURL(address);
}

void ExternalLinkButtons::Quit::operator()() const { engine::Application::Quit(); }

void ExternalLinkButtons::ShowPreviousScreen::operator()() const
{
    if (screens)
        screens->ShowPrevious();
}

void ExternalLinkButtons::ShowCapturedScreen::operator()() const
{
    if (screens)
        screens->Show(screen);
}

void ExternalLinkButtons::ResendWithWait::operator()() const
{
    if (!flow)
        return;
    // The call is const and works on a copy, so the kept request stays without the flag.
    LoginRequest retried = request;
    retried.RetryFlag = 1;
    flow->ShowWaitDialog(retried, ConnectionFlowController::WaitReason::Retry);
    flow->Connection().Send(JsonHelper::Serialize(retried));
}

void ExternalLinkButtons::CloseDialog::operator()() const
{
    if (!flow || flow->IsBusy())
        return;
    // Another dialog may have become the current one meanwhile; without this test the flow would
    // forget that one instead.
    if (flow->CurrentDialog() == dialog)
        flow->ForgetDialog();
    foundation::DialogCloser(dialog).Close();
}

} // namespace net
