#include "world/WorldController.h"

#include "world/MapCellGrid.h"
#include "world/MapCoordinates.h"
#include "world/ModeGauge.h"
#include "world/TextConstantsWorld.h"
#include "world/UnitCommandController.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/behaviours/DialogCloser.h"
#include "foundation/FrameTimer.h"
#include "foundation/logging/ILogSink.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/placement/PositionKey.h"
#include "net/ConnectionFlowController.h"
#include "net/IDialogService.h"
#include "net/INoticePopup.h"
#include "net/JsonHelper.h"
#include "net/ServerConnection.h"
#include "net/ServerMessageHandler.h"
#include "net/requests/KeepAliveRequest.h"
#include "net/requests/WorldButtonRequest.h"
#include "net/requests/WorldPositionRequest.h"
#include "ui/panels/LoginScreen.h"
#include "ui/panels/MapPanel.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/panels/TimedFillBar.h"
#include "ui/panels/WorldHud.h"
#include "ui/model/WorldSettings.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace world {

namespace {

// An empty point list still fills the bar, so that the loading screen is left.
constexpr float MinimumFillSeconds = 1.0f;

} // namespace

template<typename Request>
void WorldController::Send(const Request& request)
{
    m_connection.Send(net::JsonHelper::Serialize(request));
}

WorldController::WorldController(net::ServerConnection& connection, MapCellGrid& mapGrid,
    const ui::WorldSettings& settings, UnitCommandController& commands, foundation::ILogSink& log, WorldScreens screens)
    : m_connection(connection)
    , m_mapGrid(mapGrid)
    , m_settings(settings)
    , m_commands(commands)
    , m_log(log)
    , m_screens(screens)
{
}

void WorldController::Construct(net::ServerMessageHandler& messageHandler, ui::ScreenSwitcher& screens,
    net::IDialogService& dialogs, ui::TimedFillBar& fillBar, ui::LoginScreen& loginForm, net::INoticePopup& notice,
    net::ConnectionFlowController& flow, ModeGauge* modeGauge)
{
    m_messageHandler = &messageHandler;
    m_switcher = &screens;
    m_dialogs = &dialogs;
    m_fillBar = &fillBar;
    m_loginForm = &loginForm;
    m_notice = &notice;
    m_flow = &flow;
    m_modeGauge = modeGauge;
}

void WorldController::InjectHud(ui::WorldHud& hud, ui::MapPanel& map)
{
    m_hudSubscriptions.Clear();
    m_hud = &hud;
    m_mapPanel = &map;
    m_hudSubscriptions += hud.FirstActionRequested.Add([this] { ToggleAutoWalk(); });
    m_hudSubscriptions += hud.SecondActionRequested.Add([this] { SendAvatarPosition(); });
}

void WorldController::Start()
{
    if (m_started)
        return;
    m_started = true;
    m_subscriptions += m_connection.Opened.Add([this] { OnConnectionOpened(); });
    m_subscriptions += m_connection.OnAny(
        [this](const net::ServerMessage& message, const std::string& text) { OnServerMessage(message, text); });
    m_subscriptions += m_connection.On(TextConstants::MessageTypeWorld2, [this](const net::ServerMessage& message, const std::string& text) {
        if (net::ServerMessage::IsOk(message))
            BeginPoints(text);
    });
    m_subscriptions += m_connection.On(TextConstants::MessageTypeWorld4, [this](const net::ServerMessage& message, const std::string&) {
        if (net::ServerMessage::IsOk(message))
            ReportRegion(m_commands.AvatarPosition());
    });
    m_subscriptions += m_connection.On(TextConstants::MessageTypeWorld3, [this](const net::ServerMessage& message, const std::string&) {
        if (!net::ServerMessage::IsOk(message))
            return;
        // The answer re-arms the keep-alive, counted from now.
        m_heartbeatAt = engine::Time::time();
        m_keepAliveSentAt = m_heartbeatAt;
        m_keepAlives = 0;
    });
    m_subscriptions += m_connection.Error.Add([this](const std::string& text) { OnConnectionError(text); });
    if (m_loginForm) {
        m_loginSubmitted = m_loginForm->Submitted.Add(
            [this](const std::string& userName, const std::string& password, const std::string& code) {
                OnLoginSubmitted(userName, password, code);
            });
    }
    engine::Debug::Log(TextConstants::WorldConnectingLog);
    try {
        m_connection.Connect();
    } catch (const std::exception& error) {
        // A refused connect leaves the scene up; the error path tells the player.
        OnConnectionError(error.what());
    }
    if (m_switcher) {
        m_subscriptions += m_switcher->ScreenChanged.Add([this](ui::IScreen* screen) { OnScreenChanged(screen); });
        m_switcher->Show(m_screens.first);
    }
    if (m_fillBar)
        m_subscriptions += m_fillBar->Completed.Add([this] { OnFillBarCompleted(); });
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

void WorldController::Update()
{
    foundation::FrameTimer::Advance();
    if (!IsCurrent(m_screens.error))
        KeepAlive();
    const engine::Vector3 position = m_commands.AvatarPosition();
    if (m_regionsStarted && engine::Vector3::Distance(m_lastReported, position) > m_settings.ReportDistance)
        ReportRegion(position);
    if (m_hud && IsCurrent(m_screens.world))
        m_hud->ShowLocation(position, m_mapGrid.Coordinates().WorldToCell(position));
}

void WorldController::ReportRegion(engine::Vector3 position)
{
    m_lastReported = position;
    const bool first = !m_regionsStarted;
    m_regionsStarted = true;
    if (first)
        m_mapGrid.LoadMap(m_commands.Area());
    m_mapGrid.SetCentre(MapCoordinates::WorldToGridCell(position));
    if (first) {
        engine::Debug::Log(foundation::CompositeFormat::Format(TextConstants::WorldMapLoadedLog,
            {std::to_string(m_commands.Area()), std::to_string(m_mapGrid.Placed().size())}));
    }
}

void WorldController::KeepAlive()
{
    const float now = engine::Time::time();
    if (m_keepAlives < 1) {
        if (now - m_keepAliveSentAt > KeepAliveSeconds) {
            m_keepAliveSentAt = now;
            Send(net::KeepAliveRequest {});
            ++m_keepAlives;
        }
        return;
    }
    if (!m_connectionLost && m_heartbeatAt < m_keepAliveSentAt && now - m_keepAliveSentAt > HeartbeatTimeoutSeconds)
        OnConnectionLost();
}

void WorldController::OnConnectionLost()
{
    m_connectionLost = true;
    m_log.Log(TextConstants::ConnectionLostText);
    OnConnectionError(std::string(TextConstants::ConnectionLostText));
}

void WorldController::OnConnectionOpened()
{
    engine::Debug::Log(TextConstants::WorldConnectedLog);
    if (std::exchange(m_loginAwaitsOpen, false) && m_pendingLogin)
        SendLogin();
}

void WorldController::OnLoginSubmitted(const std::string& userName, const std::string& password, const std::string& code)
{
    net::LoginRequest login;
    login.UserName = userName;
    login.Password = password;
    login.Code = code;
    login.Variant = std::string(TextConstants::MessageTypeUnit);
    login.ClientVersion = engine::Application::version();
    if (net::ServerConnection::IsClientNewerThanStored())
        login.NewerClient = std::string(TextConstants::LoginNewerClientFlag);
    m_pendingLogin = login;
    if (m_connection.IsOpen())
        return SendLogin();
    if (!m_connection.IsConnecting())
        return OnConnectionError(std::string(TextConstants::ConnectionClosedNotice));
    // Sent when the connection opens; a failed connect ends the wait with the connection error.
    m_loginAwaitsOpen = true;
    if (m_flow)
        m_flow->ShowWaitDialog(login, net::ConnectionFlowController::WaitReason::Connecting);
}

void WorldController::SendLogin()
{
    if (m_flow)
        m_flow->HideWaitDialog();
    Send(*m_pendingLogin);
    engine::Debug::Log(TextConstants::WorldLoginSentLog);
}

void WorldController::OnConnectionError(const std::string& text)
{
    engine::Debug::Log(std::string(TextConstants::WorldConnectionErrorLog) + text);
    if (std::exchange(m_loginAwaitsOpen, false) && m_flow)
        m_flow->HideWaitDialog();
    if (m_switcher)
        m_switcher->Show(m_screens.error);
    if (!m_dialogs)
        return;
    foundation::DialogCloser(m_errorDialog).Close();
    std::vector<foundation::DialogChoice> buttons;
    buttons.push_back({std::string(TextConstants::QuitLabel), [] { engine::Application::Quit(); }});
    m_errorDialog = m_dialogs->Show(text, std::move(buttons));
}

void WorldController::OnScreenChanged(ui::IScreen* screen)
{
    if (screen && (screen == m_screens.requestA || screen == m_screens.requestB))
        Send(net::WorldButtonRequest {});
}

void WorldController::OnServerMessage(const net::ServerMessage& message, const std::string& text)
{
    const bool ok = net::ServerMessage::IsOk(message);
    if (ok && !message.Text.empty() && m_notice)
        m_notice->Show(message.Text);
    if (m_flow)
        m_flow->OnLoginReply(message, text, m_pendingLogin.value_or(net::LoginRequest {}));
    if (m_messageHandler)
        m_messageHandler->Handle(message, text);
}

void WorldController::BeginPoints(std::string_view text)
{
    auto points = foundation::JsonExtensions::FromJson<net::PointListReply>(text);
    if (!points) {
        engine::Debug::LogError(std::string(TextConstants::WorldPointsUnreadableLog) + points.Error());
        return;
    }
    const foundation::JsonValue* table = points->Table.Get();
    const std::size_t count = table && table->IsArray() ? table->Size() : 0;
    m_pendingPoints = std::move(*points);
    engine::Debug::Log(std::string(TextConstants::WorldPointsLoadingLog) + std::to_string(count));
    if (m_switcher)
        m_switcher->Show(m_screens.loading);
    if (!m_fillBar)
        return;
    m_fillBar->ResetFill();
    m_fillBar->Begin(std::string(TextConstants::LoadingCaption), std::max(static_cast<float>(count), MinimumFillSeconds));
}

void WorldController::OnFillBarCompleted()
{
    if (!m_pendingPoints)
        return;
    const net::PointListReply points = std::move(*m_pendingPoints);
    m_pendingPoints.reset();
    auto rows = net::MessageRows::ReadPointRows(points);
    int handed = 0;
    while (rows.MoveNext()) {
        const std::int64_t key = foundation::PositionKey::Of(rows.Current().X, rows.Current().Y);
        if (std::find(m_placedKeys.begin(), m_placedKeys.end(), key) == m_placedKeys.end())
            m_placedKeys.push_back(key);
        ++handed;
    }
    if (rows.Failed())
        engine::Debug::LogError(std::string(TextConstants::WorldPointsUnreadableLog) + rows.Error());
    engine::Debug::Log(std::string(TextConstants::WorldPointsPlacedLog) + std::to_string(handed));
}

void WorldController::SendAvatarPosition()
{
    const engine::Vector3 position = m_commands.AvatarPosition();
    net::WorldPositionRequest request;
    request.Position = std::array<float, 3> {position.x, position.y, position.z};
    request.Heading = m_commands.AvatarRotation().eulerAngles().y;
    request.State = m_commands.Area();
    Send(request);
}

void WorldController::GoBack()
{
    if (m_switcher)
        m_switcher->Show(m_switcher->Previous());
}

ui::IUnitCommandController& WorldController::Units() { return m_commands; }

engine::Vector3 WorldController::TargetPosition() const { return m_commands.WorkSpot(); }

void WorldController::CommandAvatar(int, engine::Vector3) { }

void WorldController::SyncMirroredValue()
{
    if (m_modeGauge)
        m_modeGauge->SetValue(m_commands.CurrentWorkState().value);
}

bool WorldController::IsCurrent(const ui::IScreen* screen) const
{
    return screen && m_switcher && m_switcher->IsShown(screen);
}

} // namespace world
