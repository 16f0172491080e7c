#include "battle/MatchScreen.h"

#include "battle/TextConstantsBattle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/settings/LaunchOptions.h"
#include "foundation/behaviours/TimedNotice.h"
#include "net/BattleRequestGate.h"
#include "ui/prefabs/PrefabParts.h"

#include <algorithm>
#include <string>

namespace battle {

namespace {

void SetShown(const engine::Ref<engine::Button>& button, bool shown)
{
    if (button)
        button->gameObject().SetActive(shown);
}

std::string TwoDigits(std::int32_t value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

} // namespace

engine::GameObject& MatchScreen::CreatePrefab()
{
    using ui::PrefabParts;
    engine::GameObject& root = PrefabParts::OverlayRoot(TextConstants::MatchScreenName);
    auto& screen = root.AddComponent<MatchScreen>();
    const engine::Vector2 buttonSize {96.0f, 40.0f};
    const engine::Vector2 bottomRight {1.0f, 0.0f};
    screen.OpenChoiceButton = PrefabParts::Button(root, TextConstants::MatchOpenChoiceName,
        TextConstants::MatchOpenChoiceLabel, bottomRight, buttonSize, {-10.0f, 10.0f});
    screen.SendTurnButton = PrefabParts::Button(root, TextConstants::MatchSendTurnName,
        TextConstants::MatchSendTurnLabel, bottomRight, buttonSize, {-112.0f, 10.0f});
    screen.ScreenButtonB = PrefabParts::Button(root, TextConstants::MatchScreenButtonBName,
        TextConstants::MatchScreenButtonBLabel, bottomRight, buttonSize, {-214.0f, 10.0f});
    screen.ScreenButtonC = PrefabParts::Button(root, TextConstants::MatchScreenButtonCName,
        TextConstants::MatchScreenButtonCLabel, bottomRight, buttonSize, {-316.0f, 10.0f});

    const engine::Vector2 top {0.5f, 1.0f};
    screen.CountdownText
        = PrefabParts::TextAt(root, TextConstants::MatchCountdownName, top, {240.0f, 32.0f}, {0.0f, -10.0f});
    engine::Text& busy
        = PrefabParts::TextAt(root, TextConstants::MatchStatusName, top, {320.0f, 28.0f}, {0.0f, -46.0f});
    busy.SetText(std::string(TextConstants::MatchBusyLabel));
    screen.StatusObject = busy.gameObject();
    busy.gameObject().SetActive(false);

    engine::Text& noticeText
        = PrefabParts::TextAt(root, TextConstants::MatchNoticeName, {0.5f, 0.5f}, {480.0f, 40.0f});
    auto& notice = noticeText.gameObject().AddComponent<foundation::TimedNotice>();
    notice.TextField = noticeText;
    noticeText.gameObject().SetActive(false);
    screen.Notice = notice;
    return root;
}

void MatchScreen::Construct(foundation::LaunchOptions* launchOptions, net::BattleRequestGate* gate)
{
    m_launchOptions = launchOptions;
    m_gate = gate;
}

void MatchScreen::SetVisible(bool visible)
{
    gameObject().SetActive(visible);
    if (!visible)
        return;
    ApplyLaunchOptions();
    if (StatusObject)
        StatusObject->SetActive(m_gate && m_gate->IsBusy());
    RefreshCountdown();
    if (Notice)
        Notice->Show(TextConstants::MatchOpenedNotice, NoticeSeconds);
}

void MatchScreen::SetCountdown(std::int32_t round, std::int32_t secondsLeft)
{
    m_round = round;
    m_secondsLeft = std::max(0, secondsLeft);
    RefreshCountdown();
}

void MatchScreen::ApplyLaunchOptions()
{
    const bool feature1Off = !m_launchOptions || m_launchOptions->IsFeature1Off();
    const bool feature2Off = !m_launchOptions || m_launchOptions->IsFeature2Off();
    const bool feature4Off = !m_launchOptions || m_launchOptions->IsFeature4Off();
    SetShown(OpenChoiceButton, feature1Off);
    SetShown(SendTurnButton, feature1Off);
    SetShown(ScreenButtonB, feature2Off);
    SetShown(ScreenButtonC, feature4Off);
}

void MatchScreen::RefreshCountdown()
{
    if (!CountdownText)
        return;
    const std::string time = foundation::CompositeFormat::Format(
        TextConstants::MatchTimeFormat, {std::to_string(m_secondsLeft / 60), TwoDigits(m_secondsLeft % 60)});
    CountdownText->SetText(
        foundation::CompositeFormat::Format(TextConstants::MatchCountdownFormat, {std::to_string(m_round), time}));
}

} // namespace battle
