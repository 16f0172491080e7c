/*
 * Connects the HUD's buttons, chat activity and compass to the rest of the client. CreatePrefab
 * fills in the widget references, Construct stores the services, and Start wires both together, so
 * the chat service has to be given before Start for messages to be heard. Clicks then lead to a
 * screen change, an event for outside listeners, the chat window or a server request. A chat
 * message starts Flash on CoroutineHost; m_flash is shared by the message handler, the coroutine
 * and OnDestroy, and keeps flashes from overlapping.
 */
#include "ui/panels/WorldHud.h"

#include "engine/content/Resources.h"
#include "engine/content/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/settings/ClientConfig.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/NumberText.h"
#include "net/JsonHelper.h"
#include "net/ServerConnection.h"
#include "net/requests/MapRequest.h"
#include "ui/AliveCall.h"
#include "ui/ports/IChatService.h"
#include "ui/ports/IChatWindow.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/TextConstantsSettings.h"
#include "ui/widgets/HudToggleButton.h"

#include <functional>
#include <utility>

namespace ui {

namespace {

using engine::Ref;

// An unset button is skipped, so a HUD with fewer buttons still starts.
void OnClick(const Ref<engine::Button>& button, std::function<void()> action)
{
    if (button)
        button->onClick.AddListener(std::move(action));
}

void SetShown(const Ref<engine::Button>& button, bool shown)
{
    if (button)
        button->gameObject().SetActive(shown);
}

} // namespace

void WorldHud::Construct(
    ScreenSwitcher& switcher, net::ServerConnection& connection, IChatService* chat, IChatWindow* chatWindow)
{
    m_switcher = &switcher;
    m_connection = &connection;
    m_chat = chat;
    m_chatWindow = chatWindow;
}

void WorldHud::Start()
{
    const Ref<WorldHud> self(this);
    // Every listener checks the HUD: a button may outlive it.
    const auto showing = [self](IScreen* ScreenTargets::*target) {
        // Captures which member of Screens to read, not the screen itself. The lookup happens at
        // each click, so targets assigned or changed after Start still take effect.
        return [self, target] {
            if (self)
                self->ShowScreen(self->Screens.*target);
        };
    };
    OnClick(ScreenButton1, showing(&ScreenTargets::screen1));
    OnClick(ChatButton, AliveCall(self, &WorldHud::OpenChat));
    OnClick(ScreenButton7, showing(&ScreenTargets::screen7));
    OnClick(ScreenButton2, showing(&ScreenTargets::screen2));
    OnClick(FirstActionButton, AliveCall(self, &WorldHud::RaiseFirstAction));
    OnClick(MapButton, AliveCall(self, &WorldHud::SendMapRequest));
    OnClick(ScreenButton3, showing(&ScreenTargets::screen3));
    OnClick(ScreenButton4, showing(&ScreenTargets::screen4));

    // The empty test keeps the message handler from being subscribed a second time, should Start
    // run again.
    if (m_chat && m_subscriptions.Empty())
        m_subscriptions += m_chat->MessageReceived().Add(AliveCall(self, &WorldHud::OnChatMessage));

    OnClick(SecondActionButton, AliveCall(self, &WorldHud::RaiseSecondAction));
    OnClick(ScreenButton5, showing(&ScreenTargets::screen5));
    OnClick(ScreenButton6, showing(&ScreenTargets::screen6));

    // Before the configuration is loaded every button shows.
    const foundation::ClientConfig defaults;
    const foundation::ClientConfig* loaded = foundation::ClientConfig::Current();
    const foundation::ClientConfig& config = loaded ? *loaded : defaults;
    // These four calls overwrite the buttons' current visibility. A SetPanelVisible or
    // SetSectionVisible call therefore has to come after Start to last.
    SetShown(ScreenButton2, !config.hideScreenButton2);
    SetShown(ScreenButton3, !config.hideScreenButton3);
    SetShown(SecondActionButton, !config.hideSecondActionButton);
    SetShown(MapButton, !config.hideMapButton);

    VersionText = engine::Application::version();
}

void WorldHud::Update()
{
    // The parts are tested every frame, so the compass starts working as soon as a late camera is
    // assigned. The flag limits the error to one log entry per HUD instead of one per frame.
    if (!CompassSource || !CompassDial || !CompassNeedle) {
        if (!m_compassFaultLogged)
            engine::Debug::LogError(std::string(TextConstants::CompassNotSetUpLog));
        m_compassFaultLogged = true;
        return;
    }
    // Euler angles read back in [0, 360). A positive z turns a screen element counter-clockwise,
    // so the dial turns against the camera.
    const float yaw = CompassSource->transform().eulerAngles().y;
    // Both parts get the absolute yaw, not a change since the last frame, so no error builds up.
    // At a yaw of 90 the dial's top mark has moved a quarter turn to the left.
    CompassDial->transform().SetEulerAngles({0.0f, 0.0f, yaw});
    CompassNeedle->SetEulerAngles({0.0f, 0.0f, yaw});
}

void WorldHud::OnDestroy()
{
    m_subscriptions.Clear();
    // Flash uses this HUD's members after each wait, and the host may be another object that lives
    // on, so the routine must be stopped here.
    if (m_flash && CoroutineHost)
        CoroutineHost->StopCoroutine(m_flash);
    m_flash = {};
}

void WorldHud::ShowLocation(engine::Vector3 position, engine::Vector2Int cell)
{
    if (!LocationText)
        return;
    // VersionText is empty until Start fills it, so a location shown earlier carries a blank
    // version.
    LocationText->SetText(foundation::CompositeFormat::Format(TextConstants::LocationFormat,
        {VersionText, foundation::NumberText::FormatFloat(position.x), foundation::NumberText::FormatFloat(position.z),
            std::to_string(cell.x), std::to_string(cell.y)}));
}

void WorldHud::SetStatusText(std::string_view text)
{
    if (StatusText)
        StatusText->SetText(std::string(text));
}

void WorldHud::SetPanelVisible(bool visible) { SetShown(MapButton, visible); }

void WorldHud::SetLocationVisible(bool visible)
{
    if (LocationText)
        LocationText->gameObject().SetActive(visible);
}

void WorldHud::SetSectionVisible(bool visible) { SetShown(SecondActionButton, visible); }

void WorldHud::OnChatMessage()
{
    if (m_flash.IsRunning())
        return;
    if (m_chatWindow && m_chatWindow->IsOpen())
        return;
    // A message that arrives while the HUD is inactive is not remembered: showing the HUD later
    // starts no flash for it.
    if (!gameObject().activeInHierarchy() || !CoroutineHost)
        return;
    // Flash waits before its first colour change, so the handle is stored here before the routine
    // can clear it at its end.
    m_flash = CoroutineHost->StartCoroutine(Flash());
}

void WorldHud::ShowScreen(IScreen* screen)
{
    if (m_switcher)
        m_switcher->Show(screen);
}

void WorldHud::OpenChat()
{
    if (m_chatWindow)
        m_chatWindow->Open();
}

void WorldHud::RaiseFirstAction()
{
    if (!FirstActionRequested.Empty())
        FirstActionRequested.Raise();
}

void WorldHud::RaiseSecondAction()
{
    if (!SecondActionRequested.Empty())
        SecondActionRequested.Raise();
}

void WorldHud::SendMapRequest()
{
    if (m_connection)
        m_connection->Send(net::JsonHelper::Serialize(net::MapRequest {}));
}

// Changes the colour after each wait, at about 0.1, 0.2 and so on up to 0.6 seconds. The sixth
// change uses entry 0, so an even FlashSteps ends on white; with 5 steps the button would stay
// red.
engine::Routine WorldHud::Flash()
{
    // Starts on red, then alternates: red, white, red, white, red, white.
    int colourIndex = 1;
    for (int step = 0; step < FlashSteps; ++step) {
        co_await engine::WaitForSeconds(FlashStepSeconds);
        // The button may have been destroyed during the wait, so it is tested after each one.
        // Leaving the loop still reaches the reset of m_flash.
        if (!ChatButton)
            break;
        if (auto* image = ChatButton->gameObject().GetComponent<engine::Image>())
            image->SetColor(FlashColours[static_cast<std::size_t>(colourIndex)]);
        colourIndex = colourIndex == 1 ? 0 : 1;
    }
    m_flash = {};
}

} // namespace ui

namespace ui {

engine::GameObject& WorldHud::CreatePrefab()
{
    using engine::Vector2;
    engine::GameObject& root = PrefabParts::OverlayRoot(TextConstants::HudName);
    auto& hud = root.AddComponent<WorldHud>();
    hud.CoroutineHost = hud;

    // The menu row along the bottom edge, in the order the buttons read from the left.
    const Vector2 buttonSize {64.0f, 40.0f};
    // The lambda moves this on by 64 + 6 = 70 per button, giving 10, 80, 150 and so on, so the
    // order of the calls is the order on screen. After eleven buttons the run toggle lands at 780.
    // A button hidden later leaves its gap, since the positions are fixed here.
    float left = 10.0f;
    const auto button = [&](std::string_view name, std::string_view label) -> engine::Button& {
        engine::Button& made = PrefabParts::Button(root, name, label, {0.0f, 0.0f}, buttonSize, {left, 10.0f});
        left += buttonSize.x + 6.0f;
        return made;
    };
    hud.ScreenButton1 = button(TextConstants::HudScreenButton1Name, TextConstants::HudScreenButton1Label);
    hud.ScreenButton2 = button(TextConstants::HudScreenButton2Name, TextConstants::HudScreenButton2Label);
    hud.ScreenButton3 = button(TextConstants::HudScreenButton3Name, TextConstants::HudScreenButton3Label);
    hud.ScreenButton4 = button(TextConstants::HudScreenButton4Name, TextConstants::HudScreenButton4Label);
    hud.ScreenButton5 = button(TextConstants::HudScreenButton5Name, TextConstants::HudScreenButton5Label);
    hud.ScreenButton6 = button(TextConstants::HudScreenButton6Name, TextConstants::HudScreenButton6Label);
    hud.ScreenButton7 = button(TextConstants::HudScreenButton7Name, TextConstants::HudScreenButton7Label);
    hud.FirstActionButton = button(TextConstants::HudFirstActionName, TextConstants::HudFirstActionLabel);
    hud.SecondActionButton = button(TextConstants::HudSecondActionName, TextConstants::HudSecondActionLabel);
    hud.MapButton = button(TextConstants::HudMapButtonName, TextConstants::HudMapButtonLabel);
    hud.ChatButton = button(TextConstants::HudChatButtonName, TextConstants::HudChatButtonLabel);
    // The run toggle ends the row, a square showing its state; it starts off.
    HudToggleButton& runToggle = HudToggleButton::Create(root.transform());
    PrefabParts::Place(runToggle.gameObject(), {0.0f, 0.0f}, {buttonSize.y, buttonSize.y}, {left, 10.0f});
    runToggle.OnSprite = engine::Resources::Load<engine::Sprite>(TextConstants::HudRunOnSpritePath);
    runToggle.OffSprite = engine::Resources::Load<engine::Sprite>(TextConstants::HudRunOffSpritePath);
    runToggle.Image->SetSprite(runToggle.OffSprite);
    hud.RunToggle = runToggle;

    // The status and location lines at the top left, the compass at the top right.
    const Vector2 topLeft {0.0f, 1.0f};
    // The status line spans 10 to 38 below the top edge and the location line starts at 42, which
    // leaves a gap of 4.
    hud.StatusText = PrefabParts::TextAt(root, TextConstants::HudStatusName, topLeft, {520.0f, 28.0f}, {10.0f, -10.0f});
    hud.LocationText
        = PrefabParts::TextAt(root, TextConstants::HudLocationName, topLeft, {520.0f, 28.0f}, {10.0f, -42.0f});
    engine::GameObject& dial
        = PrefabParts::Picture(root, TextConstants::HudCompassDialName, {1.0f, 1.0f}, {96.0f, 96.0f}, {-10.0f, -10.0f});
    hud.CompassDial = dial.transform();
    // The offsets centre the needle on the dial. Horizontally 54 + 8 / 2 equals the dial's 10 + 96
    // / 2, and vertically 18 + 80 / 2 does too: all 58 from the corner. Resizing either part means
    // recomputing the needle's offset.
    engine::GameObject& needle = PrefabParts::Picture(
        root, TextConstants::HudCompassNeedleName, {1.0f, 1.0f}, {8.0f, 80.0f}, {-54.0f, -18.0f});
    hud.CompassNeedle = needle.transform();
    return root;
}

} // namespace ui
