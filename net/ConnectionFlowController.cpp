/*
 * Takes the server's login reply through to a started session, or to a dialog that says why the
 * login failed. OnLoginReply lets HandleFailure deal with a bad reply first and then applies a
 * good one step by step. Dialogs opened through ShowDialog and the wait dialog share m_openDialog,
 * so opening one replaces the other, and CloseDialog and Reset take it down. During a wait, the
 * Countdown coroutine reads the pending login, the reason and the seconds from the members at each
 * tick, so changing those members changes the running wait. Steps that close or replace dialogs
 * hold a BusyScope.
 */
#include "net/ConnectionFlowController.h"

#include "net/PlayerSession.h"

#include "net/ExternalLinkButtons.h"
#include "net/IConnectionScreen.h"
#include "net/IPlayerStartState.h"
#include "net/IScreenNavigator.h"
#include "net/JsonHelper.h"
#include "net/ServerConnection.h"
#include "net/TextConstantsGate.h"
#include "net/VersionString.h"
#include "net/requests/BattleStateRequest.h"
#include "net/requests/ConfigAckRequest.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/behaviours/DialogCloser.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/TextSubstitutionTable.h"
#include "foundation/TextConstantsFoundation.h"
#include "foundation/text/Utf8Text.h"

#include <utility>

namespace net {

namespace {

using foundation::Utf8Text;

// The start position the server sends when it has none for the player.
constexpr float NoPositionZ = 140.0f;
constexpr int ResendEverySeconds = 5;

void AddPart(std::string& result, std::string_view part)
{
    if (!result.empty())
        result += TextConstants::TextSeparator;
    result += part;
}

void Close(const engine::Ref<engine::Component>& window) { foundation::DialogCloser(window).Close(); }

// Raises the flow's busy flag for a scope (nested scopes keep it raised).
class BusyScope {
public:
    // The old value is saved and put back instead of the flag being cleared. When ShowDialog calls
    // CloseDialog, the inner scope saves true and restores true, and only the end of ShowDialog
    // brings back false.
    explicit BusyScope(bool& busy)
        : m_busy(busy)
        , m_was(std::exchange(busy, true))
    {
    }
    ~BusyScope() { m_busy = m_was; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& m_busy;
    bool m_was;
};

} // namespace

ConnectionFlowController::ConnectionFlowController(ServerConnection& connection, IScreenNavigator& screens,
    IConnectionScreen& connectionScreen, IPlayerStartState& playerState, IDialogService& dialogs,
    PlayerSession& session, foundation::ArgumentTuple addressChoice,
    const foundation::TextSubstitutionTable& textLookup, ConnectionSettings settings,
    engine::Ref<engine::Behaviour> coroutineHost)
    : m_connection(connection)
    , m_screens(screens)
    , m_connectionScreen(connectionScreen)
    , m_playerState(playerState)
    , m_dialogs(dialogs)
    , m_session(session)
    , m_addressChoice(addressChoice)
    , m_textLookup(textLookup)
    , m_settings(std::move(settings))
    , m_coroutineHost(std::move(coroutineHost))
{
}

ConnectionFlowController::~ConnectionFlowController() { StopCountdown(); }

void ConnectionFlowController::OnLoginReply(const ServerMessage& reply, std::string_view text, const LoginRequest& login)
{
    if (reply.Type != TextConstants::LoginType)
        return;
    // True means that the failure has been dealt with, so everything below runs for good replies
    // only.
    if (HandleFailure(reply, login))
        return;
    // Ends a wait before any new dialog opens. Reset also destroys m_pendingLogin, and login is
    // read again below, so callers must not pass a reference to that member.
    Reset();
    const auto loginReply = foundation::JsonExtensions::FromJson<LoginReply>(text);
    if (!loginReply) {
        // The player would otherwise stay on the connection screen with nothing to press.
        engine::Debug::LogError(std::string(TextConstants::LoginReplyUnreadableLog) + loginReply.Error());
        ShowErrorDialog(ComposeText(std::string(TextConstants::LoginReplyUnreadableText) + loginReply.Error(), reply));
        return;
    }
    if (login.UserName)
        m_session.Name = *login.UserName;
    // When the update dialog is up, its continue button leads to the next screen instead. The
    // steps below run in both cases.
    if (!CheckMinimumVersion(*loginReply))
        m_screens.Show(ScreenRole::Next);
    ApplyProfile(*loginReply);
    ApplyStartPlacement(*loginReply);
    ApplyExtraPlacement(*loginReply);
    // This request goes out before ApplyVersionAndKey, so unlike the acknowledgement it is sent
    // before a key from this reply is set.
    RequestActiveBattle(*loginReply);
    ApplyVersionAndKey(*loginReply);
    m_connection.Send(JsonHelper::Serialize(ConfigAckRequest {}));
}

bool ConnectionFlowController::HandleFailure(const ServerMessage& reply, const LoginRequest& login)
{
    if (ServerMessage::IsOk(reply))
        return false;
    // The order of the tests matters. The update code is looked at before the wait, and queue
    // replies before the general waiting case, which would otherwise end the wait with an error
    // dialog.
    if (TryUpdateRequiredDialog(reply))
        return true;
    if (IsQueueReply(reply)) {
        // A queue reply during the wait changes nothing: the countdown and the seconds go on.
        if (!m_waiting)
            ShowWaitDialog(login, WaitReason::Queue);
        return true;
    }
    // During a wait the account and detail dialogs are skipped: any other failure gets the plain
    // error dialog, whose Reset ends the wait.
    if (m_waiting) {
        ShowErrorDialog(BuildFailureText(reply));
        return true;
    }
    if (TryAccountDialog(reply, login) || TryDetailDialog(reply))
        return true;
    // What gets this far has Extra1, Extra2 and Extra3 empty and a code that none of the tests
    // above took, so the text comes from the lookup table and the reply's own lines.
    std::vector<foundation::DialogChoice> buttons;
    buttons.push_back({ std::string(TextConstants::ButtonLabelBack), ExternalLinkButtons::ShowPreviousScreen { &m_screens } });
    ShowDialog(Show(BuildFailureText(reply), std::move(buttons)));
    return true;
}

bool ConnectionFlowController::IsQueueCode(std::string_view code)
{
    if (Utf8Text::IsNullOrWhiteSpace(code))
        return false;
    const std::string_view trimmed = Utf8Text::Trim(code);
    return Utf8Text::EqualsIgnoreCase(trimmed, TextConstants::QueueCodeA)
        || Utf8Text::EqualsIgnoreCase(trimmed, TextConstants::QueueCodeB);
}

bool ConnectionFlowController::IsQueueReply(const ServerMessage& reply)
{
    // A queue code that comes with Extra2 or Extra3 is not a queue reply; outside a wait it goes
    // on to the account dialog.
    return IsQueueCode(reply.Code) && reply.Extra2.empty() && reply.Extra3.empty();
}

bool ConnectionFlowController::TryUpdateRequiredDialog(const ServerMessage& reply)
{
    // This comparison is exact, whereas the queue codes are trimmed and compared without regard to
    // case.
    if (reply.Code != TextConstants::HttpFieldNameA)
        return false;
    std::vector<foundation::DialogChoice> buttons;
    buttons.push_back({ std::string(TextConstants::ButtonLabelQuit), ExternalLinkButtons::Quit {} });
    AddUpdateButton(buttons);
    ShowDialog(Show(m_textLookup.GetText(reply.Code), std::move(buttons)));
    return true;
}

bool ConnectionFlowController::TryAccountDialog(const ServerMessage& reply, const LoginRequest& login)
{
    // Either the code or one filled extra is enough. A reply with another code and only Extra3 set
    // still opens this dialog, but without the link button, which needs both extras.
    if (reply.Code != TextConstants::HttpFieldNameB && reply.Extra2.empty() && reply.Extra3.empty())
        return false;
    // The heading is looked up under this fixed code even when the reply carries a different one.
    const std::string text = ComposeText(m_textLookup.GetText(TextConstants::HttpFieldNameB), reply);
    std::vector<foundation::DialogChoice> buttons;
    buttons.push_back({ std::string(TextConstants::ButtonLabelBack), ExternalLinkButtons::ShowPreviousScreen { &m_screens } });
    // A link without an address would be a button that does nothing.
    if (!reply.Extra2.empty() && !reply.Extra3.empty()) {
        buttons.push_back({ std::string(TextConstants::LinkButtonPrefix) + reply.Extra2,
            ExternalLinkButtons::OpenLink { reply.Extra3 } });
    }
    buttons.push_back({ std::string(TextConstants::ButtonLabelRetry), ExternalLinkButtons::ResendWithWait { this, login } });
    ShowDialog(Show(text, std::move(buttons)));
    return true;
}

bool ConnectionFlowController::TryDetailDialog(const ServerMessage& reply)
{
    if (IsQueueCode(reply.Code))
        return false;
    if (reply.Extra1.empty() && reply.Code != TextConstants::DetailDialogCode)
        return false;
    ShowErrorDialog(BuildFailureText(reply));
    return true;
}

void ConnectionFlowController::ShowErrorDialog(const std::string& text)
{
    // The countdown has to stop before the new dialog becomes m_openDialog, or its next tick would
    // write the wait text over the error message.
    Reset();
    std::vector<foundation::DialogChoice> buttons;
    buttons.push_back({ std::string(TextConstants::ButtonLabelOk),
        ExternalLinkButtons::ShowCapturedScreen { &m_screens, ScreenRole::Fallback } });
    ShowDialog(Show(text, std::move(buttons)));
}

std::string ConnectionFlowController::BuildFailureText(const ServerMessage& reply) const
{
    if (!reply.Extra1.empty())
        return ComposeText(reply.Extra1, reply);
    // Queue codes and empty codes get no heading, so the text is made of the reply's own text and
    // lines and may be empty.
    if (IsQueueCode(reply.Code) || reply.Code.empty())
        return ComposeText({}, reply);
    return ComposeText(m_textLookup.GetText(reply.Code), reply);
}

std::string ConnectionFlowController::ComposeText(std::string_view head, const ServerMessage& reply)
{
    std::string result(head);
    const auto add = [&result](std::string_view part) {
        // The search covers the whole result, so a part that occurs inside an earlier one is
        // dropped too. With head "A B", text "B" and lines "B" and "C", the result is "A B", the
        // separator and "C".
        if (!Utf8Text::IsNullOrWhiteSpace(part) && result.find(part) == std::string::npos)
            AddPart(result, part);
    };
    add(reply.Text);
    for (const std::string& line : reply.Lines)
        add(line);
    return result;
}

void ConnectionFlowController::ShowDialog(const engine::Ref<engine::Component>& window)
{
    const BusyScope busy(m_busy);
    // The new window is already open at this point, so the old one is closed after it. Showing the
    // current window again must not close it.
    if (m_openDialog && !(m_openDialog == window))
        CloseDialog();
    // The window and its close action are set after CloseDialog, which clears both.
    m_openDialog = window;
    m_connectionScreen.SetCloseAction(ExternalLinkButtons::CloseDialog { this, window });
    ShowConnectionScreen();
}

void ConnectionFlowController::CloseDialog()
{
    const BusyScope busy(m_busy);
    // The member is emptied before the window closes, so code that runs during the close finds no
    // current dialog. The window may be empty, because Reset and ShowWaitDialog call this whether
    // or not a dialog is up.
    const auto window = std::exchange(m_openDialog, nullptr);
    m_connectionScreen.SetCloseAction({});
    Close(window);
}

void ConnectionFlowController::ShowConnectionScreen()
{
    if (!m_screens.IsShown(ScreenRole::Connection))
        m_screens.Show(ScreenRole::Connection);
}

void ConnectionFlowController::ShowWaitDialog(const LoginRequest& login, WaitReason reason)
{
    const BusyScope busy(m_busy);
    // The login is copied before CloseDialog, so the wait does not depend on the caller's object
    // outliving the dialog that closes.
    m_pendingLogin = login;
    m_waitReason = reason;
    m_waiting = true;
    CloseDialog();
    // Set to zero before the text is built, so that a new wait starts at 0 even when the countdown
    // is already running.
    m_waitSeconds = 0;
    // No buttons, and the connection screen's close action stays cleared: only the flow ends it.
    m_openDialog = Show(FormatWaitText(), {});
    ShowConnectionScreen();
    // A running countdown is kept, as a second one would count each second twice. Without a host
    // the dialog still opens, but nothing counts or sends the login again.
    if (!m_countdown.IsRunning() && m_coroutineHost)
        m_countdown = m_coroutineHost->StartCoroutine(Countdown());
}

std::string ConnectionFlowController::FormatWaitText() const
{
    // The parts are plain numbers without padding: 125 seconds give "2" and "5".
    const std::string minutes = std::to_string(m_waitSeconds / 60);
    const std::string seconds = std::to_string(m_waitSeconds % 60);
    const std::string_view label = m_waitReason == WaitReason::Retry ? TextConstants::WaitLabelRetry
        : m_waitReason == WaitReason::Connecting                  ? TextConstants::WaitLabelConnecting
                                                                  : TextConstants::WaitLabelQueue;
    return foundation::CompositeFormat::Format(TextConstants::WaitFormat, { label, minutes, seconds });
}

// The loop has no exit of its own and runs until StopCountdown ends it.
engine::Routine ConnectionFlowController::Countdown()
{
    for (;;) {
        co_await engine::WaitForSecondsRealtime(1.0f);
        ++m_waitSeconds;
        if (m_openDialog)
            m_dialogs.SetMessage(m_openDialog, FormatWaitText());
        // Sends at 5, 10, 15 seconds and so on. The retry flag is removed from the stored copy, so
        // no timed send carries it.
        if (m_waitSeconds % ResendEverySeconds == 0 && m_pendingLogin && m_waitReason != WaitReason::Connecting) {
            m_pendingLogin->RetryFlag.reset();
            SendLogin(*m_pendingLogin);
        }
    }
}

void ConnectionFlowController::StopCountdown()
{
    if (m_coroutineHost)
        foundation::CoroutineUtil::StopIfRunning(*m_coroutineHost, m_countdown);
    // Dropping the handle lets the next ShowWaitDialog start a new countdown.
    m_countdown = {};
}

void ConnectionFlowController::Reset()
{
    const BusyScope busy(m_busy);
    m_waiting = false;
    m_waitReason = WaitReason::Queue;
    StopCountdown();
    m_pendingLogin.reset();
    m_waitSeconds = 0;
    CloseDialog();
}

bool ConnectionFlowController::CheckMinimumVersion(const LoginReply& reply)
{
    if (Utf8Text::IsNullOrWhiteSpace(reply.ServerVersion))
        return false;
    // An equal or newer client passes; only an older one gets the dialog.
    if (VersionString::Compare(engine::Application::version(), reply.ServerVersion) >= 0)
        return false;
    // Neither button closes the dialog: the first shows the next screen, the connection screen's
    // close action then takes the dialog away.
    std::vector<foundation::DialogChoice> buttons;
    buttons.push_back({ std::string(TextConstants::UpdateContinueLabel),
        ExternalLinkButtons::ShowCapturedScreen { &m_screens, ScreenRole::Next } });
    AddUpdateButton(buttons);
    ShowDialog(Show(TextConstants::UpdateAvailableText, std::move(buttons)));
    return true;
}

void ConnectionFlowController::ApplyProfile(const LoginReply& reply)
{
    // Both numbers depend on the list having at least two entries, so a list of one yields
    // neither, and the profile is then skipped as a whole.
    const auto numberA = reply.ProfileNumbers.size() >= 2
        ? foundation::NumberText::ParseFloat(reply.ProfileNumbers[0]) : std::nullopt;
    const auto numberB = reply.ProfileNumbers.size() >= 2
        ? foundation::NumberText::ParseFloat(reply.ProfileNumbers[1]) : std::nullopt;
    if (!reply.Profile || !numberA || !numberB) {
        engine::Debug::LogWarning(TextConstants::LoginProfileMissingLog);
        return;
    }
    ProfileState state;
    state.Key = reply.ProfileKey;
    state.ValueA = reply.Profile->ValueA;
    state.IsVariant = reply.Profile->Variant == TextConstants::ProfileVariantValue;
    state.ValueB = reply.Profile->ValueB;
    state.NumberA = *numberA;
    state.NumberB = *numberB;
    m_playerState.SetProfileState(state);
}

void ConnectionFlowController::ApplyStartPlacement(const LoginReply& reply)
{
    const auto& point = reply.StartPoint;
    std::optional<int> index;
    std::optional<float> x, y, z;
    // Entry 0 is the index and entries 1 to 3 are x, y and z; further entries are ignored. A short
    // list leaves all four empty, so the test below covers it together with unparseable text.
    if (point.size() >= 4) {
        index = foundation::NumberText::ParseInt(point[0]);
        x = foundation::NumberText::ParseFloat(point[1]);
        y = foundation::NumberText::ParseFloat(point[2]);
        z = foundation::NumberText::ParseFloat(point[3]);
    }
    if (!index || !x || !y || !z) {
        engine::Debug::LogWarning(TextConstants::LoginStartPointMissingLog);
        return;
    }
    Placement placement { *index, *x, *y, *z };
    // All three values must match exactly: 0, 0, 140 takes the configured start, while 0, 0, 139
    // is used as sent. The index from the reply is kept either way.
    if (*x == 0.0f && *y == 0.0f && *z == NoPositionZ) {
        placement.X = m_settings.DefaultStartX;
        placement.Y = m_settings.DefaultStartY;
        placement.Z = m_settings.DefaultStartZ;
    }
    m_playerState.SetStartPlacement(placement);
}

void ConnectionFlowController::ApplyExtraPlacement(const LoginReply& reply)
{
    if (reply.ExtraPlacement)
        m_playerState.SetExtraPlacement(*reply.ExtraPlacement);
}

void ConnectionFlowController::RequestActiveBattle(const LoginReply& reply)
{
    if (!reply.ActiveBattle)
        return;
    BattleStateRequest request;
    request.Value = reply.ActiveBattle;
    m_connection.Send(JsonHelper::Serialize(request));
}

void ConnectionFlowController::ApplyVersionAndKey(const LoginReply& reply)
{
    m_connection.CheckClientVersion(reply.ServerVersion);
    // A key is taken only while the connection says it awaits one; otherwise the key in the reply
    // is ignored.
    if (m_connection.IsAwaitingKey() && ServerMessage::IsOk(reply) && !reply.ServerKey.empty())
        m_connection.SetServerKey(reply.ServerKey);
}

void ConnectionFlowController::AddUpdateButton(std::vector<foundation::DialogChoice>& buttons) const
{
    std::string address = m_addressChoice.GetItem(m_settings.Address1, m_settings.Address2, m_settings.Address3,
        m_settings.Address4, m_settings.Address5);
    if (address.empty())
        return;
    buttons.push_back({ std::string(TextConstants::ButtonLabelUpdate),
        ExternalLinkButtons::OpenLink { std::move(address) } });
}

engine::Ref<engine::Component> ConnectionFlowController::Show(std::string_view message,
    std::vector<foundation::DialogChoice> buttons)
{
    // This only opens the window. The caller has to record it in m_openDialog, through ShowDialog
    // or directly as ShowWaitDialog does, or CloseDialog will not find it.
    return m_dialogs.Show(message, std::move(buttons));
}

void ConnectionFlowController::SendLogin(const LoginRequest& login) { m_connection.Send(JsonHelper::Serialize(login)); }

} // namespace net
