#pragma once

#include "net/ConnectionSettings.h"
#include "net/IDialogService.h"
#include "net/LoginReply.h"
#include "net/requests/LoginRequest.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/settings/ArgumentTuple.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {
class TextSubstitutionTable;
}

namespace net {

class IConnectionScreen;
class IDialogService;
class IPlayerStartState;
class IScreenNavigator;
class ServerConnection;
struct ServerMessage;

// Handles the server's reply to the login request; the world controller passes it every reply.
//
// A failed login ends in exactly one dialog of the flow, or keeps a running wait: the queue codes
// open a wait dialog that counts the seconds (in real time) and sends the login again every 5 s
// until a good reply, another failure or the world ends the wait. A good reply is applied in
// order: the minimum version check (with the update dialog when the server's version is newer),
// the start records, the running battle's state request, the server's version and key, and the
// acknowledgement, which therefore already goes out under the server's key when one was set.
// While a dialog of the flow is up, the connection screen is shown behind it. Main thread only.
struct PlayerSession;

class ConnectionFlowController {
public:
    // Why the login waits: the queue codes, the retry button, or a connection that is not open
    // yet; it picks the wait label. Only the first two send the login again: a connection that
    // opens sends the waiting login itself.
    enum class WaitReason { Queue, Retry, Connecting };

    ConnectionFlowController(ServerConnection& connection, IScreenNavigator& screens,
        IConnectionScreen& connectionScreen, IPlayerStartState& playerState, IDialogService& dialogs,
        PlayerSession& session, foundation::ArgumentTuple addressChoice,
        const foundation::TextSubstitutionTable& textLookup, ConnectionSettings settings,
        engine::Ref<engine::Behaviour> coroutineHost);
    // Stops the countdown: the routine refers to the controller.
    ~ConnectionFlowController();
    ConnectionFlowController(const ConnectionFlowController&) = delete;
    ConnectionFlowController& operator=(const ConnectionFlowController&) = delete;

    // Acts on replies of the login type only; `login` is the request that the world sent (the
    // flow keeps its own copy to send again).
    void OnLoginReply(const ServerMessage& reply, std::string_view text, const LoginRequest& login);
    // Ends a wait and closes the flow's dialog.
    void HideWaitDialog() { Reset(); }
    // Opens the wait dialog (closing the flow's other dialog) and starts the countdown unless it
    // runs already.
    void ShowWaitDialog(const LoginRequest& login, WaitReason reason);
    // True when the reply failed and has been shown.
    bool HandleFailure(const ServerMessage& reply, const LoginRequest& login);

    // A wait dialog is up.
    bool IsWaiting() const { return m_waiting; }
    // True while the flow itself closes or replaces its dialogs: a dialog's close action that
    // runs meanwhile (from a screen the flow's own steps leave) does nothing.
    bool IsBusy() const { return m_busy; }
    // The flow's dialog that is up; empty when none.
    const engine::Ref<engine::Component>& CurrentDialog() const { return m_openDialog; }
    // The current dialog is no longer the flow's (its closer takes it away).
    void ForgetDialog() { m_openDialog = nullptr; }
    ServerConnection& Connection() { return m_connection; }

    // The codes that put the login in the queue (trimmed, ignoring case).
    static bool IsQueueCode(std::string_view code);
    // "head", then the reply's text and each line not already in the result, separated by
    // TextConstants::TextSeparator.
    static std::string ComposeText(std::string_view head, const ServerMessage& reply);

private:
    bool TryUpdateRequiredDialog(const ServerMessage& reply);
    bool TryAccountDialog(const ServerMessage& reply, const LoginRequest& login);
    bool TryDetailDialog(const ServerMessage& reply);
    void ShowErrorDialog(const std::string& text);
    void ShowDialog(const engine::Ref<engine::Component>& window);
    void CloseDialog();
    bool CheckMinimumVersion(const LoginReply& reply);
    std::string BuildFailureText(const ServerMessage& reply) const;
    static bool IsQueueReply(const ServerMessage& reply);
    std::string FormatWaitText() const;
    void Reset();
    void ApplyProfile(const LoginReply& reply);
    void ApplyStartPlacement(const LoginReply& reply);
    void ApplyExtraPlacement(const LoginReply& reply);
    void RequestActiveBattle(const LoginReply& reply);
    void ApplyVersionAndKey(const LoginReply& reply);
    void ShowConnectionScreen();
    // The Update button for the chosen address; none when that address is empty.
    void AddUpdateButton(std::vector<foundation::DialogChoice>& buttons) const;
    engine::Ref<engine::Component> Show(std::string_view message, std::vector<foundation::DialogChoice> buttons);
    void SendLogin(const LoginRequest& login);
    engine::Routine Countdown();
    void StopCountdown();

    ServerConnection& m_connection;
    IScreenNavigator& m_screens;
    IConnectionScreen& m_connectionScreen;
    IPlayerStartState& m_playerState;
    IDialogService& m_dialogs;
    // A good login reply names the signed-in player here by the login's user name.
    PlayerSession& m_session;
    foundation::ArgumentTuple m_addressChoice;
    const foundation::TextSubstitutionTable& m_textLookup;
    ConnectionSettings m_settings;
    engine::Ref<engine::Behaviour> m_coroutineHost;
    bool m_waiting = false;
    bool m_busy = false;
    WaitReason m_waitReason = WaitReason::Queue;
    engine::Ref<engine::Component> m_openDialog;
    engine::Coroutine m_countdown;
    int m_waitSeconds = 0;
    std::optional<LoginRequest> m_pendingLogin;
};

} // namespace net
