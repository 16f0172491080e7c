#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/loop/Coroutine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace net {
class ServerConnection;
}

namespace ui {

class HudToggleButton;
class IChatService;
class IChatWindow;
class IScreen;
class ScreenSwitcher;

// The heads-up layer of the world scene: a row of menu buttons (most switch screens), a status
// line, a location line with the client version, the avatar's position and its map cell, a
// compass that turns with the world camera, and a chat button that flashes red and white when
// chat activity arrives while the chat window is closed. The world controller drives it.
// Main thread only.
class WorldHud : public engine::Behaviour {
public:
    // The screens the seven screen buttons show; decided by the scene set-up.
    struct ScreenTargets {
        IScreen* screen1 = nullptr;
        IScreen* screen2 = nullptr;
        IScreen* screen3 = nullptr;
        IScreen* screen4 = nullptr;
        IScreen* screen5 = nullptr;
        IScreen* screen6 = nullptr;
        IScreen* screen7 = nullptr;
    };

    static constexpr float FlashStepSeconds = 0.1f;
    static constexpr int FlashSteps = 6;

    // Raised by the first-action and second-action buttons; the world controller gives them
    // their meaning.
    engine::Event<> FirstActionRequested;
    engine::Event<> SecondActionRequested;

    engine::Ref<engine::Button> ScreenButton1;
    // Opens the chat window; the Image on its object flashes.
    engine::Ref<engine::Button> ChatButton;
    engine::Ref<engine::Button> ScreenButton2;
    engine::Ref<engine::Button> FirstActionButton;
    // Sends the map request.
    engine::Ref<engine::Button> MapButton;
    engine::Ref<engine::Button> ScreenButton3;
    engine::Ref<engine::Button> ScreenButton4;
    engine::Ref<engine::Button> ScreenButton5;
    engine::Ref<engine::Button> SecondActionButton;
    engine::Ref<engine::Text> StatusText;
    engine::Ref<engine::Text> LocationText;
    engine::Ref<engine::Component> CompassDial;
    engine::Ref<engine::Transform> CompassNeedle;
    engine::Ref<engine::Button> ScreenButton6;
    engine::Ref<engine::Button> ScreenButton7;
    // The run toggle: the world controller listens to it and flips and locks it from code.
    engine::Ref<HudToggleButton> RunToggle;
    // The world camera: the yaw of its transform drives the compass.
    engine::Ref<engine::Component> CompassSource;
    // Runs the flash.
    engine::Ref<engine::Behaviour> CoroutineHost;
    ScreenTargets Screens;
    // The application version, kept by Start.
    std::string VersionText;
    // Entry 0 white, entry 1 red.
    std::array<engine::Color, 2> FlashColours {engine::Color::white(), engine::Color::red()};

    // WorldHud on a root that fills its parent, its own coroutine host. The compass source is the
    // scene's world camera, which the composition root sets. The run toggle's sprites are the
    // shipped resources at TextConstants::HudRunOnSpritePath and HudRunOffSpritePath.
    static engine::GameObject& CreatePrefab();

    // The chat service and the chat window may be absent: the HUD then does without them.
    void Construct(
        ScreenSwitcher& switcher, net::ServerConnection& connection, IChatService* chat, IChatWindow* chatWindow);

    // Wires the buttons and the chat, hides the buttons the client configuration hides and keeps
    // the version.
    void Start() override;
    // The compass.
    void Update() override;
    void OnDestroy() override;

    // The location line: TextConstants::LocationFormat with the version, the position's x and z
    // (the height is not shown) and the cell's x and y.
    void ShowLocation(engine::Vector3 position, engine::Vector2Int cell);
    void SetStatusText(std::string_view text);
    // Shows or hides the map button, whatever the configuration said.
    void SetPanelVisible(bool visible);
    void SetLocationVisible(bool visible);
    // Shows or hides the second-action button.
    void SetSectionVisible(bool visible);

    // New chat activity: starts a flash unless one runs, the chat window is open or the HUD is
    // not active. A message during a flash neither restarts nor extends it.
    void OnChatMessage();
    bool IsFlashing() const { return m_flash.IsRunning(); }

private:
    void ShowScreen(IScreen* screen);
    void OpenChat();
    // An event without listeners is not raised.
    void RaiseFirstAction();
    void RaiseSecondAction();
    void SendMapRequest();
    engine::Routine Flash();

    ScreenSwitcher* m_switcher = nullptr;
    net::ServerConnection* m_connection = nullptr;
    IChatService* m_chat = nullptr;
    IChatWindow* m_chatWindow = nullptr;
    engine::Subscriptions m_subscriptions;
    engine::Coroutine m_flash;
    bool m_compassFaultLogged = false;
};

} // namespace ui
