/*
 * Runs the world scene between the server connection and the screens, the avatar and the placed
 * objects. Server messages arrive in OnServerMessage, which enters the world, loads points, keeps
 * the other characters' views in step with the server's list and stages or removes placed objects;
 * clicks and avatar events go out as requests. Update does the work of the frame: keep-alive, area
 * borders, region reports, the guide and the automatic walk. Placed objects are found by a place
 * key, in m_worldObjects or in the maps of m_parts. Construct and SetParts have to run before
 * Start, which subscribes to what they handed over.
 */
#include "world/WorldController.h"

#include "world/AreaFollower.h"
#include "world/CharacterView.h"
#include "world/CharacterViewFactory.h"
#include "world/ClickableObject.h"
#include "world/EnvelopeEntry.h"
#include "world/ExitMarker.h"
#include "world/GroundProbe.h"
#include "world/IWorldObjectViewFactory.h"
#include "world/IWorldPath.h"
#include "world/MapCellGrid.h"
#include "world/MapCellObject.h"
#include "world/MapCoordinates.h"
#include "world/ModeGauge.h"
#include "world/PlacementList.h"
#include "world/TextConstantsWorld.h"
#include "world/ToggleObjectManager.h"
#include "world/CameraRig.h"
#include "world/UnitCommandController.h"
#include "world/WorldInput.h"
#include "world/WorldObjectH.h"
#include "world/WorldObjectM.h"
#include "world/WorldObjectView.h"
#include "world/WorldObjectW.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/loop/Player.h"
#include "engine/physics/Collider.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/NumberText.h"
#include "foundation/behaviours/DialogCloser.h"
#include "foundation/FrameTimer.h"
#include "foundation/logging/ILogSink.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/placement/PositionKey.h"
#include "net/ConnectionFlowController.h"
#include "net/IDialogService.h"
#include "net/INoticePopup.h"
#include "net/IConnectionScreen.h"
#include "net/JsonHelper.h"
#include "net/ListValue.h"
#include "net/ServerConnection.h"
#include "net/ServerMessageHandler.h"
#include "net/requests/AvatarSpawnEnvelope.h"
#include "net/requests/CellCommandEnvelope.h"
#include "net/requests/ChatHistoryRequest.h"
#include "net/requests/KeepAliveRequest.h"
#include "net/requests/SimpleWorldRequest.h"
#include "net/requests/SpawnEnvelope.h"
#include "net/requests/ToggleEnvelope.h"
#include "net/requests/WorldChoiceRequest.h"
#include "net/requests/WorldCommandRequest.h"
#include "net/requests/WorldIdleRequest.h"
#include "ui/TextConstantsUi.h"
#include "net/requests/RegionRequest.h"
#include "net/requests/WorldButtonRequest.h"
#include "net/requests/WorldPositionRequest.h"
#include "ui/panels/LoginScreen.h"
#include "ui/ports/IScreen.h"
#include "ui/panels/MapPanel.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/panels/TimedFillBar.h"
#include "ui/panels/WorldActionPanel.h"
#include "ui/panels/WorldHud.h"
#include "ui/model/WorldRoutines.h"
#include "ui/widgets/HudToggleButton.h"
#include "world/ModePanel.h"
#include "world/WorldRoutineHost.h"
#include "ui/model/WorldSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <utility>

namespace world {

namespace {

// An empty point list still fills the bar, so that the loading screen is left.
constexpr float MinimumFillSeconds = 1.0f;
// The unit type of the guide, whatever the server says.
constexpr int GuideUnitType = 99;
// Above this level the HUD shows the map overlay and the location.
constexpr int MapLevel = 7;
// The map marker picture of a cell of kind 4.
constexpr int MarkerOverKind4 = 4;
// Clicks right after entering the world are the login's own.
constexpr float ClickGraceSeconds = 1.0f;
// Another character farther away than this gets no action popup.
constexpr float ActionReach = 10.0f;
// An object the avatar acted on goes once the server agreed, after the act's own moment.
constexpr float TakenObjectDelay = 0.7f;

// OnWorldHits takes a ground click for these cell kinds alone; another kind is passed over, so a
// walkable cell further on in the hit list still receives the click.
bool IsWalkable(int kind) { return kind == 1 || kind == 2 || kind == 4; }

// Reads a JSON integer or a text that ParseInt accepts. A missing member gives nullopt, and so do
// other types such as 2.5 or true; an entry that is no object has no members and reads the same
// way. Place keys need 64 bits and go through KeyMember instead.
std::optional<int> IntMember(const nlohmann::json& entry, std::string_view name)
{
    const auto found = entry.find(name);
    if (found == entry.end())
        return std::nullopt;
    if (found->is_number_integer())
        return found->get<int>();
    if (found->is_string())
        return foundation::NumberText::ParseInt(found->get<std::string>());
    return std::nullopt;
}

// A place key: an integer, or a decimal text of one.
std::optional<std::int64_t> KeyMember(const nlohmann::json& entry, std::string_view name)
{
    const auto found = entry.find(name);
    if (found == entry.end())
        return std::nullopt;
    if (found->is_number_integer())
        return found->get<std::int64_t>();
    if (!found->is_string())
        return std::nullopt;
    const std::string& text = found->get_ref<const std::string&>();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so the end has to be checked too:
    // "12a" yields 12 but stops before the "a" and is refused. An empty text is refused by the
    // error code.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A flag: true or false, or 1 for true and any other number for false; missing is false.
std::optional<bool> FlagMember(const nlohmann::json& entry, std::string_view name)
{
    const auto found = entry.find(name);
    if (found == entry.end())
        return false;
    if (found->is_boolean())
        return found->get<bool>();
    if (const std::optional<int> number = IntMember(entry, name))
        return *number == 1;
    // A member that is present but unreadable gives nullopt, unlike a missing one, which is false;
    // ApplyPlacedSubCommand relies on the difference to report a broken message.
    return std::nullopt;
}

// For log texts: the fraction is cut towards zero, so -489.7 is written as -489.
std::string Number(float value) { return std::to_string(static_cast<int>(value)); }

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
    // The command events are connected here and not in Start, so acts and mode changes are handled
    // from construction on. The handlers hold the bare this pointer, as do those added later, so
    // the subscriptions must not outlive the controller.
    m_subscriptions += commands.ActRequested.Add([this](engine::Vector3 target) { OnAvatarTargetSet(target); });
    m_subscriptions += commands.ActivityEnded.Add(
        [this](engine::Vector3 position, int value, bool removed) { OnObjectToggled(position, value, removed); });
    m_subscriptions += commands.CommandModeChanged.Add([this](bool on, float value) { OnCommandModeChanged(on, value); });
}

WorldController::~WorldController()
{
    // A view is told to destroy itself before the map frees it, the same order ApplyObjectList
    // uses for a character that left the list.
    for (auto& [id, view] : m_views)
        view->Destroy();
    ClearWorldObjects();
}

// Stores addresses and subscribes to nothing; Start makes the connections. The objects passed in
// have to outlive the controller's use of them. Only the gauge may be passed as null, though the
// later uses test the other pointers as well.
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

// Replaces the whole set of parts. The action panel, the input and the toggles are read once in
// Start for their subscriptions and spawning, so new ones set after that are not connected.
void WorldController::SetParts(const WorldParts& parts) { m_parts = parts; }

void WorldController::InjectHud(ui::WorldHud& hud, ui::MapPanel& map)
{
    // A second HUD replaces the first: without clearing, the old HUD and map would go on calling
    // the handlers, and injecting the same pair again would run each handler twice per click.
    m_hudSubscriptions.Clear();
    m_hud = &hud;
    m_mapPanel = &map;
    m_runToggle = hud.RunToggle;
    if (m_runToggle)
        m_hudSubscriptions += m_runToggle->Toggled.Add([this](bool on) { OnRunToggled(on); });
    m_hudSubscriptions += map.CellClicked.Add([this](engine::Vector2Int cell) { OnMapCellClicked(cell); });
    m_hudSubscriptions += map.PointClicked.Add([this](engine::Vector2 point) { OnMapPointClicked(point); });
    m_hudSubscriptions += hud.FirstActionRequested.Add([this] { ToggleAutoWalk(); });
    m_hudSubscriptions += hud.SecondActionRequested.Add([this] { SendAvatarPosition(); });
}

void WorldController::Start()
{
    // A second run would subscribe again, and a server message would then be handled twice.
    if (m_started)
        return;
    m_started = true;
    // The connection's events are subscribed before Connect, so that an opening or an error raised
    // during that call already finds its handler.
    m_subscriptions += m_connection.Opened.Add([this] { OnConnectionOpened(); });
    m_subscriptions += m_connection.OnAny(
        [this](const net::ServerMessage& message, const std::string& text) { OnServerMessage(message, text); });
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
        // Subscribed ahead of the first Show, so that OnScreenChanged can hear of the first screen
        // as well.
        m_subscriptions += m_switcher->ScreenChanged.Add([this](ui::IScreen* screen) { OnScreenChanged(screen); });
        m_switcher->Show(m_screens.first);
    }
    if (m_fillBar)
        m_subscriptions += m_fillBar->Completed.Add([this] { OnFillBarCompleted(); });
    if (m_parts.actionPanel)
        m_subscriptions += m_parts.actionPanel->Confirmed.Add([this](const std::string& key) { OnActionConfirmed(key); });
    if (m_parts.input) {
        m_subscriptions += m_parts.input->Clicked.Add([this](engine::Vector3 point) { OnWorldClick(point); });
        m_subscriptions += m_parts.input->QuitRequested.Add([this] { OnQuitRequested(); });
    }
    SpawnToggles();
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

void WorldController::Update()
{
    foundation::FrameTimer::Advance();
    // While the error screen is up, no keep-alive goes out and no timeout is looked for.
    if (!IsCurrent(m_screens.error))
        KeepAlive();
    // The border check comes first because it can move the avatar into another area; the view
    // distances and the position read below then already belong to the new area.
    CheckAreaBorder();
    UpdateNearbyViews();
    const engine::Vector3 position = m_commands.AvatarPosition();
    // Nothing is reported until EnterWorld has made the first report. The distance is measured in
    // a straight line from the last reported spot, which moves only with a report, so small steps
    // add up while walking in a circle does not.
    if (m_regionsStarted && engine::Vector3::Distance(m_lastReported, position) > m_settings.ReportDistance) {
        m_lastReported = position;
        ReportRegion(position);
        if (m_commands.Area() == 3)
            RefreshPointsOfInterest();
    }
    UpdateAreaFollowers();
    if (IsCurrent(m_screens.world)) {
        // The guide gets new targets in area 0 and on the world screen only; elsewhere it is left
        // with its last command.
        if (m_commands.Area() == 0)
            UpdateGuide();
        if (m_hud)
            m_hud->ShowLocation(position, m_mapGrid.Coordinates().WorldToCell(position));
    }
    // The automatic walk gives the next point only once the avatar stands.
    if (m_autoWalk && m_commands.Avatar() && m_commands.AvatarCommand() == CharacterCommand::Idle) {
        // Having no path object and having no further point both come out as nullopt, and either
        // one ends the automatic walk.
        const std::optional<engine::Vector3> next
            = m_parts.path ? m_parts.path->TryGetNext(position, m_commands.AvatarForward()) : std::nullopt;
        if (next)
            m_commands.CommandAvatar(*next, CharacterCommand::Walk, false, 0.0f);
        else
            m_autoWalk = false;
    }
}

std::optional<int> WorldController::CrossedArea(int area, engine::Vector3 p)
{
    struct Rule {
        int from;
        bool alongZ;
        bool beyondPlus;
        int to;
    };
    // The four areas form a square: 0 and 2 on the +z side with 1 and 3 below them, and 2 and 3 on
    // the +x side. Each shared border has two rules, one per direction; the outer borders have
    // none, so nothing is crossed there.
    static constexpr Rule Rules[] = {{0, true, false, 1}, {1, true, true, 0}, {0, false, true, 2},
        {2, false, false, 0}, {2, true, false, 3}, {3, true, true, 2}, {1, false, true, 3}, {3, false, false, 1}};
    // The first matching rule wins. An avatar in area 0 that is past both the -z and the +x border
    // goes to area 1; since ArrivalPosition keeps its x, a later check can lead it on from 1 to 3.
    // Standing exactly on the border is not a crossing.
    for (const Rule& rule : Rules) {
        if (rule.from != area)
            continue;
        const float value = rule.alongZ ? p.z : p.x;
        if (rule.beyondPlus ? value > AreaBorder : value < -AreaBorder)
            return rule.to;
    }
    return std::nullopt;
}

// The avatar comes in at the side opposite to the one it left, with the other axis kept: from 0 to
// 2 it goes out at +x and arrives at x = -edge. AreaArrivalEdge must not exceed AreaBorder, or the
// arrival would count at once as a crossing back. When the two areas share no border, as when the
// start area is entered from itself, the position stays as it is.
engine::Vector3 WorldController::ArrivalPosition(int to, int from, engine::Vector3 p)
{
    const float edge = AreaArrivalEdge;
    switch (to) {
    case 0:
        return {from == 2 ? edge : p.x, p.y, from == 1 ? -edge : p.z};
    case 1:
        return {from == 3 ? edge : p.x, p.y, from == 0 ? edge : p.z};
    case 2:
        return {from == 0 ? -edge : p.x, p.y, from == 3 ? -edge : p.z};
    case 3:
        return {from == 1 ? -edge : p.x, p.y, from == 2 ? edge : p.z};
    default:
        return p;
    }
}

void WorldController::EnterArea(int area)
{
    if (area < 0 || area >= AreaCount)
        return;
    // Worked out before SetArea below, because it needs the area being left; afterwards both areas
    // would be the same and the avatar would stay at the border it had crossed.
    const engine::Vector3 target = ArrivalPosition(area, m_commands.Area(), m_commands.AvatarPosition());
    m_mapGrid.LoadMap(area);
    m_commands.PlaceAvatar(target);
    // A walk that crossed the border aimed at a point of the area left behind: it ends on arrival.
    m_commands.StopAvatar();
    // m_area drives the border check and the followers, while other steps ask m_commands for the
    // area. Both have to change together, which is why SetArea follows in this method.
    m_area = area;
    if (m_hud) {
        const std::optional<std::int64_t> id = m_mapGrid.GetMapId(area);
        m_hud->SetStatusText(id ? std::to_string(*id) : std::string());
    }
    // Followers and toggles belong to area 0: they are switched off on leaving it and on again on
    // return, and UpdateAreaFollowers skips the other areas to match.
    const bool first = area == 0;
    for (AreaFollower* follower : m_parts.followers) {
        if (follower)
            follower->gameObject().SetActive(first);
    }
    if (m_parts.toggles) {
        m_parts.toggles->SetEnabled(first);
        m_parts.toggles->SetAllActive(first);
    }
    m_commands.SetArea(area);
    SetMarkerIcon(area);
    // Read back from the commands instead of reusing the target, so that the log tells where the
    // avatar really stands.
    const engine::Vector3 landed = m_commands.AvatarPosition();
    engine::Debug::Log(foundation::CompositeFormat::Format(
        TextConstants::WorldAreaEnteredLog, {std::to_string(area), Number(landed.x), Number(landed.z)}));
}

void WorldController::CheckAreaBorder()
{
    if (!m_commands.Avatar())
        return;
    // At most one border is crossed per frame, even when the avatar is past two of them.
    if (const std::optional<int> next = CrossedArea(m_area, m_commands.AvatarPosition()))
        EnterArea(*next);
    if (IsCurrent(m_screens.first))
        return;
    // Runs each frame after the first screen. The icons 0 to 3 are the area numbers and 4 is free
    // for the cell kind, so an avatar in area 2 shows icon 2, icon 4 while it stands on a kind 4
    // cell, and icon 2 again afterwards.
    const MapCellObject* cell = GroundProbe::FindTopmost(m_commands.AvatarPosition());
    SetMarkerIcon(cell && cell->CellKind() == MarkerOverKind4 ? MarkerOverKind4 : m_commands.Area());
}

void WorldController::SetMarkerIcon(int icon)
{
    // The border check calls this every frame, so an unchanged icon must not set the map image
    // again.
    if (icon == m_markerIcon)
        return;
    m_markerIcon = icon;
    if (m_mapPanel)
        m_mapPanel->SetMapImage(icon);
}

void WorldController::ReportRegion(engine::Vector3 position)
{
    // Remembered before the flag changes, because the first report also enters the start area here
    // and logs the loaded map further down.
    const bool first = !m_regionsStarted;
    if (first) {
        m_regionsStarted = true;
        const int start = m_commands.StartPlacement().Index;
        if (start >= 0 && start < AreaCount) {
            EnterArea(start);
            // Entering the world reports before the avatar exists: it places the points once the
            // avatar stands at its start.
            if (m_commands.Area() == 3 && m_commands.Avatar())
                RefreshPointsOfInterest();
        } else
            engine::Debug::LogError(std::string(TextConstants::WorldStartAreaUnknownLog) + std::to_string(start));
    }
    // The clearing precedes SetCentre, so that objects registered through AddWorldObject from here
    // on are kept. Doing it later would destroy newcomers along with the old ones.
    ClearWorldObjects();
    m_mapGrid.SetCentre(MapCoordinates::WorldToGridCell(position));
    if (first) {
        engine::Debug::Log(foundation::CompositeFormat::Format(TextConstants::WorldMapLoadedLog,
            {std::to_string(m_commands.Area()), std::to_string(m_mapGrid.Placed().size())}));
    }
    const MapCoordinates& coordinates = m_mapGrid.Coordinates();
    const engine::Vector2Int cell = coordinates.WorldToCell(position);
    // The requests cover a square around the avatar's cell with 2 * radius + 1 cells on a side:
    // radius 0 sends 1 request, radius 1 sends 9 and radius 2 sends 25. A negative setting counts
    // as 0, so the avatar's own cell is still asked for.
    const int radius = std::max(0, m_settings.RegionRadius);
    for (int i = -radius; i <= radius; ++i) {
        for (int j = -radius; j <= radius; ++j) {
            // A region is named by the world position of its cell with the height set to 0, not by
            // the cell's indices; the area travels beside it, since the same coordinates occur in
            // each area.
            const engine::Vector3 w = coordinates.CellToWorld({cell.x + i, cell.y + j});
            net::RegionRequest request;
            request.State = m_commands.Area();
            request.Region = std::array<float, 3> {w.x, 0.0f, w.z};
            Send(request);
        }
    }
}

void WorldController::UpdateNearbyViews()
{
    const engine::Vector3 avatar = m_commands.AvatarPosition();
    for (auto& [id, view] : m_views) {
        const CharacterView* model = view->View();
        if (!model)
            continue;
        // The areas reuse the same coordinates, so a character in another area can seem close by.
        // The area has to match as well as the distance.
        const bool near = view->Area() == m_commands.Area()
            && engine::Vector3::Distance(avatar, model->transform().position()) <= m_settings.ValueB;
        // A near view is set every frame, which lets a change of its hidden flag show without
        // further calls. A far one is switched off once and then left alone.
        if (near)
            view->SetVisible(!view->Hidden());
        else if (view->IsActive())
            view->SetVisible(false);
    }
}

void WorldController::UpdateAreaFollowers()
{
    if (m_area != 0 || !m_commands.Avatar())
        return;
    const engine::Vector3 avatar = m_commands.AvatarPosition();
    for (AreaFollower* follower : m_parts.followers) {
        if (follower)
            follower->FollowTarget(avatar);
    }
    if (m_parts.toggles)
        m_parts.toggles->UpdateVisibility(avatar);
}

// The map keeps ownership: the pointer is good until ApplyObjectList drops the id. An unknown id
// gives null.
WorldObjectView* WorldController::FindView(const std::string& id) const
{
    const auto found = m_views.find(id);
    return found == m_views.end() ? nullptr : found->second.get();
}

void WorldController::KeepAlive()
{
    const float now = engine::Time::time();
    // One request at a time is under way. With none outstanding, the next goes out once
    // KeepAliveSeconds have passed since the last mark; the count then stays at 1 until the answer
    // sets it back to 0. For a request sent at 100 s and answered at 102 s, the next wait runs
    // from 102 s.
    if (m_keepAlives < 1) {
        if (now - m_keepAliveSentAt > KeepAliveSeconds) {
            m_keepAliveSentAt = now;
            Send(net::KeepAliveRequest {});
            ++m_keepAlives;
        }
        return;
    }
    // A heartbeat older than the last request means that the answer is still due. m_connectionLost
    // keeps the loss from being reported again in the following frames.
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
    // The flag is taken and cleared in one step, so a later opening does not send the same login
    // again by itself.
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
    // Kept after sending too: OnServerMessage passes it to the flow controller together with each
    // server message.
    m_pendingLogin = login;
    // Three cases: an open connection sends at once, one that is neither open nor connecting ends
    // in the error path, and one still connecting leaves the login waiting behind a dialog.
    if (m_connection.IsOpen())
        return SendLogin();
    if (!m_connection.IsConnecting())
        return OnConnectionError(std::string(TextConstants::ConnectionClosedNotice));
    // Sent when the connection opens; a failed connect ends the wait with the connection error.
    m_loginAwaitsOpen = true;
    if (m_flow)
        m_flow->ShowWaitDialog(login, net::ConnectionFlowController::WaitReason::Connecting);
}

// Needs m_pendingLogin to hold a value. OnLoginSubmitted fills it just before, and
// OnConnectionOpened tests it first.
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
    // A waiting login is given up: its dialog makes room for the error, and a later opening will
    // not send it.
    if (std::exchange(m_loginAwaitsOpen, false) && m_flow)
        m_flow->HideWaitDialog();
    if (m_switcher)
        m_switcher->Show(m_screens.error);
    if (!m_dialogs)
        return;
    // Closes the dialog of an earlier error, so that several errors in a row do not pile up
    // windows.
    foundation::DialogCloser(m_errorDialog).Close();
    std::vector<foundation::DialogChoice> buttons;
    buttons.push_back({std::string(TextConstants::QuitLabel), [] { engine::Application::Quit(); }});
    m_errorDialog = m_dialogs->Show(text, std::move(buttons));
}

void WorldController::OnScreenChanged(ui::IScreen* screen)
{
    // The null test matters because either request screen may be unset: without it, a change to no
    // screen would equal an unset one and send the request.
    if (screen && (screen == m_screens.requestA || screen == m_screens.requestB))
        Send(net::WorldButtonRequest {});
}

// The steps are not exclusive. Type and Kind are separate members, so one message can pass several
// tests, and the order of the steps decides what the later ones find; the world is entered, for
// example, before the general handler sees the message.
void WorldController::OnServerMessage(const net::ServerMessage& message, const std::string& text)
{
    const bool ok = net::ServerMessage::IsOk(message);
    if (ok && !message.Text.empty() && m_notice)
        m_notice->Show(message.Text);
    // Refused messages are passed on as well. When no login was submitted, an empty one takes its
    // place.
    if (m_flow)
        m_flow->OnLoginReply(message, text, m_pendingLogin.value_or(net::LoginRequest {}));
    if (ok && message.Type == TextConstants::MessageTypeWorld4)
        EnterWorld();
    // Called for a refusal too, because OnUnitReply has to clear the pending key in either case.
    if (message.Type == TextConstants::MessageTypeReply)
        OnUnitReply(message);
    if (m_messageHandler)
        m_messageHandler->Handle(message, text);
    if (ok && message.Type == TextConstants::MessageTypeWorld2)
        BeginPoints(text);
    if (message.Kind == TextConstants::MessageTypeChat)
        ApplyObjectList(text);
    if (ok && message.Type == TextConstants::MessageTypeWorld3) {
        // The answer re-arms the keep-alive, counted from now.
        m_heartbeatAt = engine::Time::time();
        // Equal times mean answered: the loss test in KeepAlive needs the heartbeat to be older
        // than the request.
        m_keepAliveSentAt = m_heartbeatAt;
        m_keepAlives = 0;
    }
    if (message.Kind == TextConstants::MessageType)
        ApplySubCommand(message, text);
    if (message.Kind == TextConstants::MessageTypeDialog && !message.Text.empty()) {
        std::vector<foundation::DialogChoice> buttons;
        buttons.push_back({std::string(TextConstants::ButtonLabelB), [this] { GoBack(); }});
        ShowWorldDialog(message.Text, std::move(buttons));
    }
}

void WorldController::ApplySubCommand(const net::ServerMessage& message, std::string_view text)
{
    const std::optional<EnvelopeEntry> entry = EnvelopeEntry::Read(text);
    if (!entry)
        return;
    const std::string& sub = entry->subCommand;
    // These two name a place by its key and not a character, so they branch off before TargetId is
    // looked up.
    if (sub == TextConstants::MessageTypeWorld7 || sub == TextConstants::MessageTypeWorld6) {
        ApplyPlacedSubCommand(sub, entry->values);
        return;
    }
    if (sub == TextConstants::MessageTypeWorld1) {
        Send(net::ChatHistoryRequest {});
        return;
    }
    // Other sub commands end here quietly, so that the error below is kept for the two that need
    // both a view and a value.
    if (sub != TextConstants::MessageTypeWorld8 && sub != TextConstants::MessageTypeWorld5)
        return;
    WorldObjectView* view = FindView(message.TargetId);
    const std::optional<int> value = IntMember(entry->values, TextConstants::MemberValue);
    if (!view || !value) {
        engine::Debug::LogError(std::string(TextConstants::WorldSubCommandSkippedLog) + sub + " " + message.TargetId);
        return;
    }
    if (sub == TextConstants::MessageTypeWorld8) {
        // The value 1 hides the character and any other number shows it again. UpdateNearbyViews
        // reads the flag in each frame for the views within range.
        view->SetHidden(*value == 1);
        return;
    }
    view->SetLevel(*value);
    m_log.Log(foundation::CompositeFormat::Format(TextConstants::LevelFormat, {view->DisplayName(), std::to_string(*value)}));
}

void WorldController::ShowWorldDialog(const std::string& text, std::vector<foundation::DialogChoice> buttons)
{
    if (!m_dialogs)
        return;
    foundation::DialogCloser(m_worldDialog).Close();
    m_worldDialog = m_dialogs->Show(text, std::move(buttons));
    // The cast gives null both for an unset screen and for one of another type; the dialog is then
    // shown without a close action on the screen.
    if (auto* screen = dynamic_cast<net::IConnectionScreen*>(m_screens.dialog)) {
        // The action captures its own copy of the reference, so it closes the dialog it was made
        // for even after m_worldDialog has moved on to another. The capture is const inside the
        // lambda, hence the local copy.
        screen->SetCloseAction([dialog = m_worldDialog] {
            engine::Ref<engine::Component> window = dialog;
            foundation::DialogCloser(window).Close();
        });
    }
    if (m_switcher)
        m_switcher->Show(m_screens.dialog);
}

void WorldController::OnWorldClick(engine::Vector3 screenPoint)
{
    // A click that fails one of these tests leaves the automatic walk running. An accepted one
    // ends the walk, even when there is no camera to cast a ray with.
    if (!m_commands.Avatar() || engine::Time::time() - m_enteredAt < ClickGraceSeconds || !IsCurrent(m_screens.world))
        return;
    m_autoWalk = false;
    if (!m_parts.camera)
        return;
    OnWorldHits(engine::Physics::RaycastAll(m_parts.camera->ScreenPointToRay({screenPoint.x, screenPoint.y})));
}

// Goes by the kind of object: exit marker, clickable object, placed object, character, ground.
// Each step searches the whole hit list before the next one starts, so a placed object wins over
// ground that comes earlier in the list. Moving a step changes what a click on overlapping objects
// does.
void WorldController::OnWorldHits(const std::vector<engine::RaycastHit>& hits)
{
    // While a guide is under way, the exit markers do not open their dialog and the click falls
    // through to the steps below.
    if (!m_guide && OpenExitDialog(hits))
        return;
    for (const engine::RaycastHit& hit : hits) {
        const engine::Transform* transform = hit.transform();
        if (ClickableObject* clickable = transform ? transform->gameObject().GetComponentInParent<ClickableObject>() : nullptr) {
            clickable->Clicked.Raise();
            return;
        }
    }
    if (ClickPlacedObject(hits))
        return;
    const std::string& ownId = m_commands.ProfileState().Key;
    for (const engine::RaycastHit& hit : hits) {
        const engine::Transform* transform = hit.transform();
        if (!transform)
            continue;
        const CharacterView* character = transform->gameObject().GetComponentInParent<CharacterView>();
        if (!character)
            continue;
        // A click on the own avatar is used up here; otherwise it would reach the ground behind
        // and make the avatar walk.
        if (character->Id() == ownId)
            return;
        WorldObjectView* view = FindView(character->Id());
        // The first other character takes the click even if it is too far away or has no view: no
        // popup opens, and the avatar does not walk either. At a distance of 9.9 the popup opens,
        // at exactly 10 it does not.
        if (view && m_parts.actionPanel
            && engine::Vector3::Distance(character->transform().position(), m_commands.AvatarPosition()) < ActionReach) {
            // The target is a local passed by address, so the panel must copy what it needs after
            // Show returns.
            const ui::WorldActionTarget target {view->DisplayName(), view->Id()};
            m_parts.actionPanel->Show(&target);
        }
        return;
    }
    for (const engine::RaycastHit& hit : hits) {
        const engine::Transform* transform = hit.transform();
        const MapCellObject* cell = transform ? transform->gameObject().GetComponentInParent<MapCellObject>() : nullptr;
        if (cell && IsWalkable(cell->CellKind())) {
            m_commands.CommandAvatar(hit.point, CharacterCommand::Walk, false, 0.0f);
            return;
        }
    }
}

bool WorldController::OpenExitDialog(const std::vector<engine::RaycastHit>& hits)
{
    for (const engine::RaycastHit& hit : hits) {
        const engine::Transform* transform = hit.transform();
        if (!transform || !transform->gameObject().GetComponentInParent<ExitMarker>())
            continue;
        std::vector<foundation::DialogChoice> buttons;
        buttons.push_back({std::string(TextConstants::ExitLabelA), [this] { LeaveAndQuit(); }});
        buttons.push_back({std::string(TextConstants::ExitLabelB), [this] { LeaveAndQuit(); }});
        buttons.push_back({std::string(TextConstants::ButtonLabelA), [this] { GoBack(); }});
        ShowWorldDialog(std::string(TextConstants::ExitMessage), std::move(buttons));
        return true;
    }
    return false;
}

// Chooses the command by the object's type. An object of an unlisted type, or one that is not
// usable or enterable at the moment, gives nullopt; ClickPlacedObject then goes on to the next hit
// instead of ending the search.
std::optional<WorldController::PlacedObjectCommand> WorldController::CommandFor(const WorldObject& object)
{
    if (dynamic_cast<const WorldObjectW*>(&object) || dynamic_cast<const WorldObjectH*>(&object)
        || dynamic_cast<const WorldObjectM*>(&object))
        return PlacedObjectCommand {CharacterCommand::Act, 0.0f};
    if (const auto* structure = dynamic_cast<const WorldObjectK*>(&object); structure && structure->Usable())
        return PlacedObjectCommand {CharacterCommand::HoldFirst, 0.0f};
    if (const auto* structure = dynamic_cast<const WorldObjectS*>(&object); structure && structure->Enterable()) {
        const auto* box = structure->gameObject().GetComponent<engine::BoxCollider>();
        // Half of the longer horizontal side, so the avatar halts about where the box ends: a box
        // of 4 by 6 gives a stop distance of 3. Without a box the distance is 0.
        const float stop = box ? 0.5f * std::max(std::abs(box->size().x), std::abs(box->size().z)) : 0.0f;
        return PlacedObjectCommand {CharacterCommand::HoldSecond, stop};
    }
    return std::nullopt;
}

bool WorldController::ClickPlacedObject(const std::vector<engine::RaycastHit>& hits)
{
    for (const engine::RaycastHit& hit : hits) {
        const engine::Transform* transform = hit.transform();
        const WorldObject* object = transform ? transform->gameObject().GetComponentInParent<WorldObject>() : nullptr;
        if (!object)
            continue;
        const std::optional<PlacedObjectCommand> command = CommandFor(*object);
        if (!command)
            continue;
        // Aims at the transform's position and not at the point hit, so a click on either side of
        // the object leads to the same target.
        m_commands.CommandAvatar(transform->position(), command->kind, false, command->stopDistance);
        return true;
    }
    return false;
}

void WorldController::OnActionConfirmed(const std::string& key)
{
    net::WorldChoiceRequest request;
    request.Choice = key;
    Send(request);
}

void WorldController::OnQuitRequested()
{
    std::vector<foundation::DialogChoice> buttons;
    buttons.push_back({std::string(TextConstants::QuitLabel), [this] {
                           // The request is handed to the connection before Quit, since the
                           // program may not come back to this code afterwards.
                           Send(net::SimpleWorldRequest {});
                           engine::Application::Quit();
                       }});
    buttons.push_back({std::string(TextConstants::CancelLabel), [this] { GoBack(); }});
    ShowWorldDialog(std::string(TextConstants::QuitMessage), std::move(buttons));
}

void WorldController::LeaveAndQuit()
{
    Send(net::WorldCommandRequest {});
    Send(net::SimpleWorldRequest {});
    engine::Application::Quit();
}

void WorldController::ReloadScene()
{
    Send(net::SimpleWorldRequest {});
    engine::Debug::Log(TextConstants::WorldSceneReloadLog);
    // Loads the active scene again by its build index. Without a current player the request has
    // still gone out, but no scene is loaded.
    if (engine::Player* player = engine::Player::TryCurrent())
        player->scenes().LoadScene(player->scenes().GetActiveScene().buildIndex());
}

void WorldController::LeaveWithCode(int code)
{
    net::WorldCommandRequest request;
    // -1 means that there is no code and leaves the argument unset; any other value, 0 included,
    // is sent as text.
    if (code != -1)
        request.Argument = std::to_string(code);
    Send(request);
    Send(net::SimpleWorldRequest {});
    engine::Application::Quit();
}

void WorldController::SpawnToggles()
{
    if (!m_parts.toggles)
        return;
    m_parts.toggles->Spawn(1, {-490.0f, 0.0f, -395.0f}, 90.0f);
    m_parts.toggles->Spawn(2, {-493.0f, 0.0f, -447.0f}, 90.0f);
}

CharacterView* WorldController::Guide() const { return m_guide.get(); }

void WorldController::UpdateGuide()
{
    if (!m_commands.Avatar())
        return;
    const engine::Vector3 avatar = m_commands.AvatarPosition();
    const float distance = engine::Vector3::Distance(avatar, m_settings.SpecialPoint);
    // One guide per approach. The flag stays set while the avatar remains in range, so after the
    // guide has arrived and gone no second one appears until the avatar has left the range and
    // come back. It is set before SpawnGuide, so a missing unit factory is logged once per
    // approach and not in every frame.
    if (distance < GuideTriggerRange && !m_nearGuideSpot && !m_guide) {
        m_nearGuideSpot = true;
        SpawnGuide();
    } else if (distance >= GuideTriggerRange) {
        m_nearGuideSpot = false;
    }
    if (!m_guide)
        return;
    // The target is renewed with the avatar's current position on each call, so the guide follows
    // an avatar that walks on.
    m_guide->SetCommand(avatar, CharacterCommand::Walk, true);
    m_guide->SetRunning(true);
    if (engine::Vector3::Distance(m_guide->transform().position(), avatar) < GuideReach) {
        engine::Object::Destroy(m_guide->gameObject());
        // Cleared at once, which lets the exit markers work again and a later approach call a new
        // guide.
        m_guide = nullptr;
        engine::Debug::Log(TextConstants::WorldGuideArrivedLog);
        Send(net::WorldIdleRequest {});
    }
}

void WorldController::SpawnGuide()
{
    if (!m_parts.units) {
        engine::Debug::LogError(TextConstants::WorldNoUnitFactoryLog);
        return;
    }
    CharacterView& guide = m_parts.units->Create(GuideUnitType, 1, m_commands.ProfileState().IsVariant);
    // The guide runs through the avatar and everything else.
    if (auto* collider = guide.GetComponent<engine::Collider>())
        collider->SetEnabled(false);
    guide.PlaceAt(m_settings.PointB);
    m_guide = &guide;
}

// Builds the set anew: the earlier points are destroyed, then each line nearer than
// PointOfInterestRange gets its prefab. Without a placement list the old points still go. The area
// is not tested here; the callers do so and call this for area 3.
void WorldController::RefreshPointsOfInterest()
{
    for (const engine::Ref<engine::Component>& point : m_placedPoints) {
        // A point can have been destroyed elsewhere in the meantime, in which case its reference
        // is empty.
        if (point)
            engine::Object::Destroy(point->gameObject());
    }
    m_placedPoints.clear();
    if (!m_parts.placements)
        return;
    const engine::Vector3 avatar = m_commands.AvatarPosition();
    for (const PlacementLine& line : m_parts.placements->Lines()) {
        if (engine::Vector3::Distance(avatar, line.position) >= PointOfInterestRange)
            continue;
        // A kind without a prefab is logged by the list.
        engine::Component* point = m_parts.placements->InstantiatePrefab(line.second);
        if (!point)
            continue;
        point->transform().SetPosition(line.position);
        m_placedPoints.emplace_back(point);
    }
}

void WorldController::EnterWorld()
{
    const engine::Vector3 start {m_settings.FirstValue[0], m_settings.FirstValue[1], m_settings.FirstValue[2]};
    // The first report also enters the start area, so the map is loaded before the avatar is
    // created. The start is then noted as last reported, which keeps Update from sending the same
    // region again.
    ReportRegion(start);
    m_lastReported = start;
    // A repeated world message renews the region report and stops here, so there is never a second
    // avatar.
    if (m_commands.Avatar())
        return;
    if (!m_parts.units) {
        engine::Debug::LogError(TextConstants::WorldNoUnitFactoryLog);
        return;
    }
    const net::ProfileState& profile = m_commands.ProfileState();
    // The guide's id overrides the profile's own type; ApplyObjectList applies the same rule to
    // the other characters.
    const int type = profile.Key == TextConstants::GuideId ? GuideUnitType : profile.ValueA;
    CharacterView& avatar = m_parts.units->Create(type, profile.ValueB, profile.IsVariant);
    avatar.SetIdentity(TextConstants::AvatarName, profile.Key, false);
    m_commands.SetAvatar(avatar);
    // Subscribed behind the avatar test above, so repeated world messages do not add further
    // handlers, which would flip the run toggle several times for one cancelled command.
    m_subscriptions += m_commands.CommandCancelled.Add([this] { OnCommandCancelled(); });
    const net::Placement& placement = m_commands.StartPlacement();
    // The avatar has to be made known to the commands before they can place it, and placed before
    // the points of interest are chosen by their distance from it.
    m_commands.PlaceAvatar({placement.X, placement.Y, placement.Z});
    m_commands.ApplyRunTickPeriod();
    if (m_commands.Area() == 3)
        RefreshPointsOfInterest();
    // After 2 s the avatar takes up the activity it was at (when any) and the gauge its value.
    StartRoutine(ui::WorldRoutines::DelayedAvatarAction(*this));
    Send(net::AvatarSpawnEnvelope {});
    Send(net::ChatHistoryRequest {});
    // The comparison is strict: 7 shows neither the overlay nor the location, 8 shows both.
    if (profile.ValueB > MapLevel) {
        if (m_hud) {
            m_hud->SetPanelVisible(true);
            m_hud->SetLocationVisible(true);
        }
        if (m_mapPanel)
            m_mapPanel->SetOverlayVisible(true);
    }
    // Starts the grace time in OnWorldClick: a click 0.5 s from now is dropped, one after 1 s
    // counts.
    m_enteredAt = engine::Time::time();
    engine::Debug::Log(std::string(TextConstants::WorldEnteredLog) + profile.Key);
}

// Brings m_views in line with the server's list in two passes: rows without a view get one, then
// views without a row are destroyed. A list read to its end without rows removes them all.
// Existing views are kept as they are; their rows do not update them.
void WorldController::ApplyObjectList(std::string_view text)
{
    auto list = foundation::JsonExtensions::FromJson<net::WorldListReply>(text);
    if (!list) {
        engine::Debug::LogError(std::string(TextConstants::WorldObjectListUnreadableLog) + list.Error());
        return;
    }
    const std::string& ownId = m_commands.ProfileState().Key;
    std::vector<std::string> listed;
    auto rows = net::MessageRows::ReadWorldRows(*list);
    while (rows.MoveNext()) {
        const net::WorldRow& row = rows.Current();
        // Noted before the skip below, so that known characters count as present and survive the
        // second pass.
        listed.push_back(row.Name);
        // The own avatar is in the list as well but is held by the commands, so it gets no view
        // here.
        if (row.Name == ownId || m_views.contains(row.Name) || !m_parts.views)
            continue;
        const int type = row.Name == TextConstants::GuideId ? GuideUnitType : row.Numbers[0];
        std::unique_ptr<WorldObjectView> view = m_parts.views->Create(row.Name, type, row.Numbers[1], row.Numbers[2] == 0);
        view->SetVisible(true);
        view->SetArea(m_commands.Area());
        view->SetIdentity(row.SecondText, row.Name);
        m_views.emplace(row.Name, std::move(view));
    }
    if (rows.Failed()) {
        // A list read only in part says nothing about the views it did not reach.
        engine::Debug::LogError(std::string(TextConstants::WorldObjectListUnreadableLog) + rows.Error());
        return;
    }
    for (auto it = m_views.begin(); it != m_views.end();) {
        if (std::find(listed.begin(), listed.end(), it->first) == listed.end()) {
            it->second->Destroy();
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns.
            it = m_views.erase(it);
        } else {
            ++it;
        }
    }
}

void WorldController::BeginPoints(std::string_view text)
{
    auto points = foundation::JsonExtensions::FromJson<net::PointListReply>(text);
    if (!points) {
        engine::Debug::LogError(std::string(TextConstants::WorldPointsUnreadableLog) + points.Error());
        return;
    }
    const foundation::JsonValue* table = points->Table.Get();
    // Counted before the move below takes the reply away. A missing table, or one that is no
    // array, counts as 0 points.
    const std::size_t count = table && table->IsArray() ? table->Size() : 0;
    // Kept until the fill bar completes; another reply arriving before then replaces this one.
    m_pendingPoints = std::move(*points);
    engine::Debug::Log(std::string(TextConstants::WorldPointsLoadingLog) + std::to_string(count));
    if (m_switcher)
        m_switcher->Show(m_screens.loading);
    if (!m_fillBar)
        return;
    m_fillBar->ResetFill();
    // One second for each point: 30 points fill the bar in 30 s, and none in 1 s.
    m_fillBar->Begin(std::string(TextConstants::LoadingCaption), std::max(static_cast<float>(count), MinimumFillSeconds));
}

void WorldController::OnFillBarCompleted()
{
    if (!m_pendingPoints)
        return;
    // Taken out and cleared first, so that another completion of the bar does not place the same
    // points twice. The rows below are read from this local, which has to live as long as they do.
    const net::PointListReply points = std::move(*m_pendingPoints);
    m_pendingPoints.reset();
    auto rows = net::MessageRows::ReadPointRows(points);
    int handed = 0;
    while (rows.MoveNext()) {
        const std::int64_t key = foundation::PositionKey::Of(rows.Current().X, rows.Current().Y);
        // Keeps each key once, even when a point comes again in a later reply. Attaching and
        // counting go on for a repeated key, so the logged number is that of rows read, not of
        // distinct places.
        if (std::find(m_placedKeys.begin(), m_placedKeys.end(), key) == m_placedKeys.end())
            m_placedKeys.push_back(key);
        // The point's structure takes the world's anchor: a kind-A one, else a kind-B one.
        const bool attached = m_parts.mapA && m_parts.mapA->TryAttach(key);
        if (!attached && m_parts.mapB)
            m_parts.mapB->TryAttach(key);
        ++handed;
    }
    // Points read before the bad row stay placed; the log then gives both the error and the number
    // handed out.
    if (rows.Failed())
        engine::Debug::LogError(std::string(TextConstants::WorldPointsUnreadableLog) + rows.Error());
    engine::Debug::Log(std::string(TextConstants::WorldPointsPlacedLog) + std::to_string(handed));
}

void WorldController::OnUnitReply(const net::ServerMessage& message)
{
    // Any reply uses up the key, a refusal included. If a refused act left it behind, the next
    // accepted reply would remove the wrong object. A reply without a pending key is ignored.
    const std::optional<std::int64_t> key = std::exchange(m_pendingKey, std::nullopt);
    if (!key || !net::ServerMessage::IsOk(message))
        return;
    net::SpawnEnvelope envelope;
    envelope.Payload = net::SpawnPayload {.Value = *key};
    Send(envelope);
    RemovePlacedObject(*key, TakenObjectDelay);
}

// The two messages put the key in different members: the first carries it as the value, the second
// as the cell index, with the value holding the stage. Unreadable members are logged and change
// nothing.
void WorldController::ApplyPlacedSubCommand(const std::string& sub, const nlohmann::json& values)
{
    if (sub == TextConstants::MessageTypeWorld7) {
        const std::optional<std::int64_t> key = KeyMember(values, TextConstants::MemberValue);
        if (!key)
            return engine::Debug::LogError(std::string(TextConstants::WorldPlacedMessageUnreadableLog) + sub);
        return RemovePlacedObject(*key, TakenObjectDelay);
    }
    const std::optional<std::int64_t> key = KeyMember(values, TextConstants::MemberCellIndex);
    const std::optional<int> stage = IntMember(values, TextConstants::MemberValue);
    const std::optional<bool> removed = FlagMember(values, TextConstants::MemberFlag);
    // A stage is needed only when the object stays. A missing flag reads as false, so a message
    // with neither flag nor stage is refused, while one with the flag 1 and no stage removes the
    // object.
    if (!key || !removed || (!*removed && !stage))
        return engine::Debug::LogError(std::string(TextConstants::WorldPlacedMessageUnreadableLog) + sub);
    if (*removed)
        RemovePlacedObject(*key, 0.0f);
    else
        ApplyObjectStage(*key, *stage);
}

// An object added under a key already in use takes over the entry, and lookups then find the newer
// one.
void WorldController::AddWorldObject(std::int64_t key, WorldObject& object) { m_worldObjects[key] = &object; }

WorldObject* WorldController::FindWorldObject(std::int64_t key) const
{
    const auto found = m_worldObjects.find(key);
    return found == m_worldObjects.end() ? nullptr : found->second.get();
}

void WorldController::ClearWorldObjects()
{
    // The map is emptied before the first object is destroyed, so code that runs during the
    // destruction and looks at the map finds it empty and cannot disturb this loop.
    for (auto& [key, object] : std::exchange(m_worldObjects, {})) {
        if (object)
            engine::Object::Destroy(object->gameObject());
    }
}

// Stops at the first map that gives up the key; the order of the maps decides when two hold the
// same one.
void WorldController::RemoveFromRemovableMaps(std::int64_t key)
{
    for (ui::ICellObjectMap* map : m_parts.removable) {
        if (map && map->Remove(key))
            return;
    }
}

void WorldController::RemovePlacedObject(std::int64_t key, float delay)
{
    // The removable maps come first; m_worldObjects is tried only when none of them holds the key.
    // A mapped object with a delay stays in its map until the routine runs.
    const bool mapped = std::any_of(m_parts.removable.begin(), m_parts.removable.end(),
        [key](const ui::ICellObjectMap* map) { return map && map->Holds(key); });
    if (mapped) {
        if (delay <= 0.0f)
            RemoveFromRemovableMaps(key);
        else
            StartRoutine(ui::WorldRoutines::RemoveCellAfterDelay(delay, *this, key));
        return;
    }
    const auto found = m_worldObjects.find(key);
    if (found == m_worldObjects.end()) {
        engine::Debug::LogError(std::string(TextConstants::WorldPlacedObjectUnknownLog) + std::to_string(key));
        return;
    }
    // Copied before the erase, which destroys the entry that holds the reference.
    const engine::Ref<WorldObject> object = found->second;
    // The entry goes at once even if the object stays visible for the delay, so the key is free
    // for a new object and a later message does not reach the one on its way out.
    m_worldObjects.erase(found);
    if (!object)
        return;
    if (delay <= 0.0f)
        engine::Object::Destroy(object->gameObject());
    else
        StartRoutine(ui::WorldRoutines::DestroyAfterDelay(delay, object));
}

void WorldController::ApplyObjectStage(std::int64_t key, int stage)
{
    // The cast of a null pointer is null again, so an unknown key and an object of another type
    // end in the same error.
    auto* structure = dynamic_cast<WorldObjectK*>(FindWorldObject(key));
    if (!structure) {
        engine::Debug::LogError(std::string(TextConstants::WorldPlacedObjectUnknownLog) + std::to_string(key));
        return;
    }
    structure->SetStage(stage);
}

void WorldController::OnAvatarTargetSet(engine::Vector3 target)
{
    // Remembers the place of the act until the server's reply reaches OnUnitReply. There is one
    // slot: a newer act replaces a key that is still waiting.
    m_pendingKey = foundation::PositionKey::Of(target.x, target.z);
}

void WorldController::OnObjectToggled(engine::Vector3 position, int value, bool removed)
{
    const std::int64_t key = foundation::PositionKey::Of(position.x, position.z);
    net::CellCommandEnvelope envelope;
    envelope.Payload = net::CellCommandPayload {.CellIndex = key, .SecondValue = value, .Flag = removed};
    Send(envelope);
    // The server has been told by now. A used up object is taken out of both maps, as either may
    // hold the key.
    if (removed) {
        engine::Debug::Log(std::string(TextConstants::WorldObjectUsedUpLog) + std::to_string(key));
        if (m_parts.mapA)
            m_parts.mapA->Remove(key);
        if (m_parts.mapB)
            m_parts.mapB->Remove(key);
        return;
    }
    // Tested first because a place without a registered object is normal here, while
    // ApplyObjectStage would log it as an error.
    if (m_worldObjects.contains(key))
        ApplyObjectStage(key, value);
}

void WorldController::OnCommandModeChanged(bool on, float value)
{
    // The gauge is set only when the mode begins; at the end it keeps its value. The mode panel
    // and the HUD section swap places, so one is shown while the other is hidden.
    if (on && m_modeGauge)
        m_modeGauge->SetValue(value);
    if (m_parts.modePanel)
        m_parts.modePanel->SetVisible(on);
    if (m_hud)
        m_hud->SetSectionVisible(!on);
}

void WorldController::OnCommandCancelled()
{
    engine::Debug::Log(TextConstants::WorldCommandCancelledLog);
    // Without a run toggle there is no button to flip or cool down, so the routine is not started.
    if (!m_runToggle)
        return;
    m_runToggle->Toggle();
    StartRoutine(ui::WorldRoutines::ButtonCooldown(*this));
}

engine::Ref<ui::HudToggleButton> WorldController::CooldownButton() { return m_runToggle; }

void WorldController::OnRunToggled(bool on)
{
    // The flag applies at once and the server is told afterwards; its reply is not awaited.
    m_commands.SetRunFlag(on);
    net::ToggleEnvelope envelope;
    envelope.Payload = net::TogglePayload {.Flag = on};
    Send(envelope);
}

void WorldController::OnMapCellClicked(engine::Vector2Int cell)
{
    if (m_switcher)
        m_switcher->Show(m_screens.world);
    m_commands.PlaceAvatar(m_mapGrid.Coordinates().CellToWorld(cell));
}

// The map's second axis is the world's z: a click at (12, 40) puts the avatar at (12, 0, 40).
void WorldController::OnMapPointClicked(engine::Vector2 point) { m_commands.PlaceAvatar({point.x, 0.0f, point.y}); }

void WorldController::StartRoutine(engine::Routine routine)
{
    // Without a host the routine is dropped and logged, so the delayed step it stands for, such as
    // removing an object, does not happen.
    if (!m_parts.routineHost) {
        engine::Debug::LogError(TextConstants::WorldNoRoutineHostLog);
        return;
    }
    m_parts.routineHost->StartCoroutine(std::move(routine));
}

void WorldController::SendAvatarPosition()
{
    const engine::Vector3 position = m_commands.AvatarPosition();
    net::WorldPositionRequest request;
    request.Position = std::array<float, 3> {position.x, position.y, position.z};
    // Only the turn about the vertical axis is sent.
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

void WorldController::CommandAvatar(ui::CharacterCommand command, engine::Vector3 target)
{
    // Goes straight to the avatar's view and not through the command controller, as clicks do.
    // Before the avatar exists the call does nothing.
    if (CharacterView* avatar = m_commands.Avatar())
        avatar->SetCommand(target, command, true);
}

void WorldController::SyncMirroredValue()
{
    if (m_modeGauge)
        m_modeGauge->SetValue(m_commands.CurrentWorkState().value);
}

bool WorldController::IsCurrent(const ui::IScreen* screen) const
{
    // An unset screen or a missing switcher counts as not shown. Without a switcher the keep-alive
    // therefore still runs, while clicks in the world are ignored.
    return screen && m_switcher && m_switcher->IsShown(screen);
}

} // namespace world
