#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Lifecycle.h"
#include "engine/loop/Coroutine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/physics/RaycastHit.h"
#include "foundation/IDialogPresenter.h"
#include "net/MessageRows.h"
#include "net/requests/LoginRequest.h"
#include "ui/ports/IWorldController.h"
#include "world/CharacterCommand.h"
#include "world/WorldParts.h"
#include "world/WorldScreens.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {
class ILogSink;
}

namespace net {
class ConnectionFlowController;
class IDialogService;
class INoticePopup;
class ServerConnection;
class ServerMessageHandler;
} // namespace net

namespace ui {
class IScreen;
class LoginScreen;
class MapPanel;
class ScreenSwitcher;
class HudToggleButton;
class TimedFillBar;
class WorldHud;
struct WorldSettings;
} // namespace ui

namespace world {

class CharacterView;
class MapCellGrid;
class ModeGauge;
class UnitCommandController;
class WorldObject;
class WorldObjectView;

// The spine of the world scene: it connects to the server, hands the login over, keeps the
// connection alive, routes every server message to the services that read it, loads the server's
// points behind the fill bar and shows the avatar's location on the HUD. Made by the container:
// Initialize is its start, Tick its per-frame update. Main thread only.
//
// Keep-alive: one request 20 s after the start (never while the error screen is current). A good
// heartbeat reply re-arms it for 20 s later; without one within 30 s of the request the
// connection counts as lost (once): the lost text goes to the log, then the connection error path.
class WorldController final : public ui::IWorldController, public engine::IInitializable, public engine::ITickable {
public:
    static constexpr float KeepAliveSeconds = 20.0f;
    static constexpr float HeartbeatTimeoutSeconds = 30.0f;

    WorldController(net::ServerConnection& connection, MapCellGrid& mapGrid, const ui::WorldSettings& settings,
        UnitCommandController& commands, foundation::ILogSink& log, WorldScreens screens);
    // Destroys the views it made.
    ~WorldController() override;
    // Leaves the events of the services that may outlive it.
    WorldController(const WorldController&) = delete;
    WorldController& operator=(const WorldController&) = delete;

    // The scene services it drives; the mode gauge is optional.
    void Construct(net::ServerMessageHandler& messageHandler, ui::ScreenSwitcher& screens, net::IDialogService& dialogs,
        ui::TimedFillBar& fillBar, ui::LoginScreen& loginForm, net::INoticePopup& notice,
        net::ConnectionFlowController& flow, ModeGauge* modeGauge);
    // Screens that are built from the world controller itself (the world screen stops its walk)
    // are given once both exist, before Start.
    void SetScreens(WorldScreens screens) { m_screens = screens; }
    // The scene objects and factories, given once before Start.
    void SetParts(const WorldParts& parts);
    // The HUD's actions: the first toggles the automatic walk, the second reports the avatar's
    // position; its run toggle switches running (a HUD without one runs without it). A click on
    // the map panel puts the avatar there.
    void InjectHud(ui::WorldHud& hud, ui::MapPanel& map);

    // Subscribes to the connection and connects, shows the first screen, listens to the fill bar
    // and keeps the screen awake. Runs once.
    void Start();
    void Update();
    void Initialize() override { Start(); }
    void Tick() override { Update(); }

    // Sends the login submitted while the connection was not open yet.
    void OnConnectionOpened();
    // Builds the login request from (user name, password, code) and keeps it for the connection
    // flow. On an open connection it ends the flow's wait and sends it; while the connection is
    // still opening the flow's wait dialog shows until it opens (then it is sent) or fails (then
    // the connection error shows); without a connection the connection error shows at once.
    void OnLoginSubmitted(const std::string& userName, const std::string& password, const std::string& code);
    // The error screen with one dialog (replacing the previous error dialog) whose button quits;
    // a login waiting for the connection is given up.
    void OnConnectionError(const std::string& text);
    void OnScreenChanged(ui::IScreen* screen);
    void OnServerMessage(const net::ServerMessage& message, const std::string& text);
    // Hands the waiting points over once the fill bar is full; without waiting points, nothing.
    void OnFillBarCompleted();
    void SendAvatarPosition();
    void GoBack();

    // The four areas lie two by two: area 1 beyond the -z edge of area 0, area 2 beyond its +x
    // edge, area 3 beyond the -z edge of area 2 and the +x edge of area 1. A position beyond the
    // border of its area crosses into the neighbour there (first match of the eight rules).
    static constexpr float AreaBorder = 2480.0f;
    static constexpr float AreaArrivalEdge = 2450.0f;
    static constexpr int AreaCount = 4;
    static std::optional<int> CrossedArea(int area, engine::Vector3 position);
    // Where the avatar at `position` in area `from` lands on entering area `to`: the edge it came
    // through moves to the arrival edge on the other side, the rest stays.
    static engine::Vector3 ArrivalPosition(int to, int from, engine::Vector3 position);

    // Loads the area's map, puts the avatar at its arrival position and tells the server.
    void EnterArea(int area);
    void CheckAreaBorder();
    // The first report enters the start area. Every report centres the map on the position and
    // asks the server for the (2R+1) squared cells around it, row by row (R the region radius).
    void ReportRegion(engine::Vector3 position);
    // Shows the views of the avatar's area within the view distance, hides the others.
    void UpdateNearbyViews();
    void UpdateAreaFollowers();
    int Area() const { return m_area; }

    // A click in the world at a screen point: ignored in the first second in the world and off
    // the world screen; it ends the automatic walk. The first hit that means something wins, in
    // this order: the exit marker (the leave dialog, while no guide walks), a clickable object
    // (its Clicked), a placed object (the avatar goes to work at it), a character (the action
    // popup for another one within 10), a walkable map cell (the avatar walks there).
    void OnWorldClick(engine::Vector3 screenPoint);
    // The hits of a click, nearest first, as the click handles them.
    void OnWorldHits(const std::vector<engine::RaycastHit>& hits);
    // What a click on a placed object has the avatar do: act on the objects an act takes (kinds
    // C, D, E), hold the first state at a usable kind-A structure, the second at an enterable
    // kind-B one, stopping half the larger of its box's x and z sizes away. Nothing for the rest.
    struct PlacedObjectCommand {
        CharacterCommand kind;
        float stopDistance;
    };
    static std::optional<PlacedObjectCommand> CommandFor(const WorldObject& object);

    // The objects placed from the current region, by place key (foundation::PositionKey); the
    // next region report destroys them.
    void AddWorldObject(std::int64_t key, WorldObject& object);
    WorldObject* FindWorldObject(std::int64_t key) const;
    void ClearWorldObjects();
    // Takes the object at the key away: from the first of maps C, D and E that holds it, else
    // out of the region's objects (destroyed). A positive delay waits that many seconds first.
    void RemovePlacedObject(std::int64_t key, float delay);
    // Gives the region's kind-A object at the key the server's stage; anything else is left.
    void ApplyObjectStage(std::int64_t key, int stage);
    // The avatar acts on the object at the target: the server's reply takes it away.
    void OnAvatarTargetSet(engine::Vector3 target);
    // An activity at the object at the position ended: the server is told; a used-up object
    // leaves maps A and B, another takes the value as its stage.
    void OnObjectToggled(engine::Vector3 position, int value, bool removed);
    // The place key of the object the avatar acts on, while the server's reply is awaited.
    std::optional<std::int64_t> PendingKey() const { return m_pendingKey; }
    // On: the gauge takes the value, the mode panel shows and the HUD's section hides; off the
    // other way round.
    void OnCommandModeChanged(bool on, float value);
    // The run toggle flips back and stays locked for the command cooldown.
    void OnCommandCancelled();
    void OnRunToggled(bool on);
    void OnMapCellClicked(engine::Vector2Int cell);
    void OnMapPointClicked(engine::Vector2 point);
    // The confirmation dialog: quitting tells the server that the player leaves.
    void OnQuitRequested();
    void OnActionConfirmed(const std::string& key);
    void LeaveAndQuit();

    // Scene buttons. Reloading tells the server the player leaves and loads the scene again;
    // leaving with a code sends the code (none for -1), tells the server and quits.
    void ReloadScene();
    void LeaveWithCode(int code);

    // The first area's guide: coming within 15 of the settings' trigger point makes it at the
    // settings' start point (once per approach, and only while there is none); it runs to the
    // avatar and goes once within 1 of it, telling the server.
    static constexpr float GuideTriggerRange = 15.0f;
    static constexpr float GuideReach = 1.0f;
    void UpdateGuide();
    // The guide while there is one; null otherwise.
    CharacterView* Guide() const;
    // Replaces the points of interest with those of the placement list nearer than 80 to the avatar.
    static constexpr float PointOfInterestRange = 80.0f;
    void RefreshPointsOfInterest();
    std::size_t PointsOfInterestCount() const { return m_placedPoints.size(); }
    // The view of another player or object by id; null when there is none.
    WorldObjectView* FindView(const std::string& id) const;
    std::size_t ViewCount() const { return m_views.size(); }
    const std::map<std::string, std::unique_ptr<WorldObjectView>>& Views() const { return m_views; }

    void StopAutoWalk() override { m_autoWalk = false; }
    void ToggleAutoWalk() { m_autoWalk = !m_autoWalk; }
    bool AutoWalk() const { return m_autoWalk; }

    ui::IUnitCommandController& Units() override;
    // Maps C, D and E.
    std::array<ui::ICellObjectMap*, 3> CellMaps() override { return m_parts.removable; }
    engine::Vector3 TargetPosition() const override;
    // Without an avatar to command there is nothing to do.
    void CommandAvatar(ui::CharacterCommand command, engine::Vector3 target) override;
    void SyncMirroredValue() override;
    engine::Ref<ui::HudToggleButton> CooldownButton() override;

    // The login request last built, while there is one.
    const std::optional<net::LoginRequest>& PendingLogin() const { return m_pendingLogin; }
    bool HasPendingPoints() const { return m_pendingPoints.has_value(); }
    // The place keys of the points handed over so far, each once.
    const std::vector<std::int64_t>& PlacedKeys() const { return m_placedKeys; }

private:
    template<typename Request>
    void Send(const Request& request);
    bool IsCurrent(const ui::IScreen* screen) const;
    void KeepAlive();
    void OnConnectionLost();
    void SendLogin();
    void BeginPoints(std::string_view text);
    void EnterWorld();
    void ApplyObjectList(std::string_view text);
    void SetMarkerIcon(int icon);
    void ApplySubCommand(const net::ServerMessage& message, std::string_view text);
    void ShowWorldDialog(const std::string& text, std::vector<foundation::DialogChoice> buttons);
    // Start's two toggle objects of the first area.
    void SpawnToggles();
    void SpawnGuide();
    void OnUnitReply(const net::ServerMessage& message);
    void ApplyPlacedSubCommand(const std::string& sub, const nlohmann::json& values);
    void RemoveFromRemovableMaps(std::int64_t key);
    void StartRoutine(engine::Routine routine);
    bool OpenExitDialog(const std::vector<engine::RaycastHit>& hits);
    bool ClickPlacedObject(const std::vector<engine::RaycastHit>& hits);

    net::ServerConnection& m_connection;
    MapCellGrid& m_mapGrid;
    const ui::WorldSettings& m_settings;
    UnitCommandController& m_commands;
    foundation::ILogSink& m_log;
    WorldScreens m_screens;
    WorldParts m_parts;

    engine::Ref<net::ServerMessageHandler> m_messageHandler;
    ui::ScreenSwitcher* m_switcher = nullptr;
    net::IDialogService* m_dialogs = nullptr;
    engine::Ref<ui::TimedFillBar> m_fillBar;
    engine::Ref<ui::LoginScreen> m_loginForm;
    net::INoticePopup* m_notice = nullptr;
    net::ConnectionFlowController* m_flow = nullptr;
    engine::Ref<ModeGauge> m_modeGauge;
    engine::Ref<ui::WorldHud> m_hud;
    engine::Ref<ui::MapPanel> m_mapPanel;
    engine::Ref<ui::HudToggleButton> m_runToggle;

    std::optional<net::LoginRequest> m_pendingLogin;
    std::optional<net::PointListReply> m_pendingPoints;
    std::vector<std::int64_t> m_placedKeys;
    engine::Ref<engine::Component> m_errorDialog;
    engine::Ref<engine::Component> m_worldDialog;
    bool m_started = false;
    bool m_autoWalk = false;
    bool m_connectionLost = false;
    bool m_loginAwaitsOpen = false;
    bool m_regionsStarted = false;
    int m_area = 0;
    int m_markerIcon = -1;
    float m_enteredAt = 0.0f;
    std::map<std::string, std::unique_ptr<WorldObjectView>> m_views;
    std::map<std::int64_t, engine::Ref<WorldObject>> m_worldObjects;
    std::optional<std::int64_t> m_pendingKey;
    // The guide of the first area while it walks with the avatar.
    engine::Ref<CharacterView> m_guide;
    bool m_nearGuideSpot = false;
    std::vector<engine::Ref<engine::Component>> m_placedPoints;
    engine::Vector3 m_lastReported;
    float m_keepAliveSentAt = 0.0f;
    float m_heartbeatAt = 0.0f;
    int m_keepAlives = 0;

    engine::Subscriptions m_subscriptions;
    engine::Subscription m_loginSubmitted;
    // Replaced when another HUD is injected.
    engine::Subscriptions m_hudSubscriptions;
};

} // namespace world
