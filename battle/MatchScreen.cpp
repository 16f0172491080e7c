/*
 * Builds and drives the match screen: player cards, countdown, turn hints, the panel for choosing
 * moves, and the log. Construct stores the services and wires buttons and events once; from then
 * on each readable battle state from the gate goes through OnBattleState, which refreshes those
 * parts. Selecting a unit makes it the opponent, whose id unlocks the first half of the choice
 * panel and is the key under which SendTurn stores the choice. Card images load asynchronously,
 * and an answer counts only while its address is still the one last requested for that image.
 */
#include "battle/MatchScreen.h"

#include "battle/ChoiceSelector.h"
#include "battle/ColorTagText.h"
#include "battle/TextConstantsBattle.h"
#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/math/Color32.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/behaviours/TimedNotice.h"
#include "foundation/content/IByteDownloader.h"
#include "foundation/content/IRemoteImageLoader.h"
#include "foundation/settings/LaunchOptions.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/NumberText.h"
#include "net/BattleRequestGate.h"
#include "net/PlayerSession.h"
#include "ui/panels/TextPanel.h"
#include "ui/ports/IInventoryScreen.h"
#include "ui/ports/IScreen.h"
#include "ui/ports/IScrollListPanel.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/screens/ScreenSwitcher.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace battle {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using ui::PrefabParts;

const engine::Vector3 ArrowExpanded {0.0f, 0.0f, 180.0f};
const engine::Vector3 ArrowCollapsed {0.0f, 0.0f, 0.0f};

void SetShown(const Ref<engine::Button>& button, bool shown)
{
    if (button)
        button->gameObject().SetActive(shown);
}

void SetShown(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

// The listener holds a reference to the screen and tests it at each click, so a click after the
// screen is destroyed does nothing. A button that is not set is skipped.
template<typename Handler>
void OnClick(const Ref<engine::Button>& button, const Ref<MatchScreen>& self, Handler handler)
{
    if (!button)
        return;
    (void)button->onClick.AddListener([self, handler] {
        if (self)
            handler(*self);
    });
}

std::string TwoDigits(std::int32_t value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

// A bar's fill: empty for a maximum of 0 or less, else the share clamped to 0..1.
float Fill(std::int32_t value, std::int32_t maximum)
{
    // The early return also avoids a division by zero. Otherwise 30 of 120 gives 0.25, 150 of 100
    // gives 1 and -5 of 100 gives 0.
    if (maximum <= 0)
        return 0.0f;
    const float share = static_cast<float>(value) / static_cast<float>(maximum);
    return std::clamp(share, 0.0f, 1.0f);
}

void SetFill(const Ref<engine::Image>& bar, float fill)
{
    if (bar)
        bar->SetFillAmount(fill);
}

void SetText(const Ref<engine::Text>& text, std::string value)
{
    if (text)
        text->SetText(std::move(value));
}

bool IsWebAddress(std::string_view url)
{
    const auto startsWith = [url](std::string_view scheme) {
        if (url.size() < scheme.size())
            return false;
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            const char c = url[i];
            const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            if (lower != scheme[i])
                return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

std::shared_ptr<engine::Texture2D> WhiteTexture()
{
    // One white texture is shared by all images that have nothing to show. The static pointer can
    // outlast the texture itself, so a dead one is replaced here.
    static std::shared_ptr<engine::Texture2D> texture;
    if (!texture || !texture->IsAlive() || texture->width() < 1) {
        texture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32);
        const std::array<engine::Color32, 4> white {engine::Color32(255, 255, 255, 255),
            engine::Color32(255, 255, 255, 255), engine::Color32(255, 255, 255, 255), engine::Color32(255, 255, 255, 255)};
        (void)texture->SetPixels32(white);
        texture->Apply();
    }
    return texture;
}

// An address that holds the marker as it stands, any other under the base; empty stays empty.
std::string CardImageUrl(const std::string& url, std::string_view base)
{
    // An empty address must not get the base in front of it: LoadImage takes an empty one as no
    // picture and shows white.
    if (url.empty())
        return {};
    if (url.find(TextConstants::MatchMarker) != std::string::npos)
        return url;
    return std::string(base) + url;
}

// The first entry of the list with the id; null for an empty id or none.
const net::BoardUnitEntry* FindEntry(const std::optional<std::vector<net::BoardUnitEntry>>& list, std::string_view id)
{
    if (!list || id.empty())
        return nullptr;
    for (const net::BoardUnitEntry& entry : *list) {
        if (entry.Id == id)
            return &entry;
    }
    return nullptr;
}

// The usable extent of a scroll area's content and its viewport.
bool IsUsable(const engine::ScrollRect& scroll, const engine::RectTransform* content)
{
    // Content passed by the caller wins over the scroll area's own content.
    const engine::RectTransform* shown = content ? content : scroll.content();
    if (!shown)
        return false;
    // An extent that is not finite or is at most 0.01 counts as none, which covers content that
    // has no size yet.
    const auto finite = [](float value) { return std::isfinite(value) && value > 0.01f; };
    // The larger of the laid-out and the preferred size is taken, so content whose rectangle is
    // still flat passes if its preferred size is large enough.
    const float width = std::max(shown->rect().width, engine::LayoutUtility::GetPreferredWidth(*shown));
    const float height = std::max(shown->rect().height, engine::LayoutUtility::GetPreferredHeight(*shown));
    if (!finite(width) || !finite(height))
        return false;
    const engine::RectTransform* viewport = scroll.viewport();
    // A scroll area without a viewport is measured by its own rectangle.
    if (!viewport)
        viewport = scroll.GetComponent<engine::RectTransform>();
    return viewport && finite(viewport->rect().width) && finite(viewport->rect().height);
}

// --- The prefab's parts.

MatchScreen::Card BuildCard(GameObject& root, std::size_t slot)
{
    // Slot 0 hangs from the top left corner and the other slot from the top right. The sign in
    // side turns the horizontal offset inwards, so both keep 10 units from their edge.
    const bool left = slot == 0;
    const Vector2 anchor {left ? 0.0f : 1.0f, 1.0f};
    const float side = left ? 1.0f : -1.0f;
    MatchScreen::Card card;
    GameObject& box = PrefabParts::Element(root,
        std::string(TextConstants::MatchCardPrefix) + std::to_string(slot), anchor, {300.0f, 150.0f},
        {10.0f * side, -10.0f});
    box.AddComponent<engine::Image>().SetColor(engine::Color(0.12f, 0.14f, 0.2f, 0.85f));
    card.Root = box;
    card.Portrait = PrefabParts::Picture(box, TextConstants::MatchCardPortraitName, {0.0f, 1.0f}, {64.0f, 64.0f},
        {8.0f, -8.0f})
                        .AddComponent<engine::RawImage>();
    card.NameText = PrefabParts::TextAt(box, TextConstants::MatchCardNameName, {0.0f, 1.0f}, {210.0f, 26.0f},
        {80.0f, -8.0f});
    for (int bar = 0; bar < 2; ++bar) {
        // The bars sit 22 apart, at -40 and -62, and their numbers follow with the same step from
        // -37 to -59.
        const std::string name = std::string(TextConstants::MatchCardBarPrefix) + std::to_string(bar + 1);
        GameObject& fill = PrefabParts::Picture(box, name, {0.0f, 1.0f}, {150.0f, 14.0f},
            {80.0f, -40.0f - 22.0f * static_cast<float>(bar)});
        auto& image = fill.AddComponent<engine::Image>();
        image.SetColor(bar == 0 ? engine::Color(0.85f, 0.2f, 0.2f, 1.0f) : engine::Color(0.25f, 0.45f, 0.95f, 1.0f));
        image.SetType(engine::Image::Type::Filled);
        image.SetFillAmount(0.0f);
        engine::Text& number = PrefabParts::TextAt(box,
            std::string(TextConstants::MatchCardNumberPrefix) + std::to_string(bar + 1), {0.0f, 1.0f},
            {60.0f, 20.0f}, {236.0f, -37.0f - 22.0f * static_cast<float>(bar)});
        (bar == 0 ? card.Bar1 : card.Bar2) = image;
        (bar == 0 ? card.Number1 : card.Number2) = number;
    }
    // The icons start at x 80, 104, 128 and 152, 18 wide with gaps of 6. ShowPlayerCard colours no
    // more effects than there are icons here.
    for (int icon = 0; icon < 4; ++icon) {
        GameObject& effect = PrefabParts::Picture(box,
            std::string(TextConstants::MatchCardEffectPrefix) + std::to_string(icon + 1), {0.0f, 1.0f},
            {18.0f, 18.0f}, {80.0f + 24.0f * static_cast<float>(icon), -88.0f});
        auto& image = effect.AddComponent<engine::Image>();
        image.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.2f));
        card.EffectIcons.push_back(Ref<engine::Graphic>(&image));
    }
    card.ImageB = PrefabParts::Picture(box, TextConstants::MatchCardImageBName, {0.0f, 0.0f}, {40.0f, 40.0f},
        {8.0f, 8.0f})
                      .AddComponent<engine::RawImage>();
    card.ImageC = PrefabParts::Picture(box, TextConstants::MatchCardImageCName, {0.0f, 0.0f}, {40.0f, 40.0f},
        {56.0f, 8.0f})
                      .AddComponent<engine::RawImage>();
    card.DescriptionButton = PrefabParts::Button(box, TextConstants::MatchCardInfoName, TextConstants::MatchCardInfoLabel,
        {1.0f, 0.0f}, {32.0f, 32.0f}, {-8.0f, 8.0f});
    return card;
}

} // namespace

// Builds the whole hierarchy and fills the screen's fields. It adds no click handlers of the
// screen; Wire does that later from the same fields. Parts that depend on the course of the
// battle, such as the end banner and the second card, start inactive.
GameObject& MatchScreen::CreatePrefab()
{
    GameObject& root = PrefabParts::OverlayRoot(TextConstants::MatchScreenName);
    auto& screen = root.AddComponent<MatchScreen>();
    // Buttons are 96 wide and their offsets from the right edge step by 102 (-10, -112, -214 and
    // so on), which leaves 6 between neighbours.
    const Vector2 buttonSize {96.0f, 40.0f};
    const Vector2 bottomRight {1.0f, 0.0f};
    const auto button = [&](std::string_view name, std::string_view label, Vector2 anchor, Vector2 offset) {
        return Ref<engine::Button>(&PrefabParts::Button(root, name, label, anchor, buttonSize, offset));
    };
    screen.OpenChoiceButton = button(TextConstants::MatchOpenChoiceName, TextConstants::MatchOpenChoiceLabel,
        bottomRight, {-10.0f, 10.0f});
    screen.SendTurnButton
        = button(TextConstants::MatchSendTurnName, TextConstants::MatchSendTurnLabel, bottomRight, {-112.0f, 10.0f});
    screen.ScreenButtonB = button(TextConstants::MatchScreenButtonBName, TextConstants::MatchScreenButtonBLabel,
        bottomRight, {-214.0f, 10.0f});
    screen.ScreenButtonC = button(TextConstants::MatchScreenButtonCName, TextConstants::MatchScreenButtonCLabel,
        bottomRight, {-316.0f, 10.0f});
    screen.ScreenButtonA = button(TextConstants::MatchScreenButtonAName, TextConstants::MatchScreenButtonALabel,
        bottomRight, {-418.0f, 10.0f});
    screen.ScreenButtonD = button(TextConstants::MatchScreenButtonDName, TextConstants::MatchScreenButtonDLabel,
        bottomRight, {-520.0f, 10.0f});
    screen.LeaveButton
        = button(TextConstants::MatchLeaveName, TextConstants::MatchLeaveLabel, {0.0f, 0.0f}, {10.0f, 10.0f});

    const Vector2 top {0.5f, 1.0f};
    screen.CountdownText
        = PrefabParts::TextAt(root, TextConstants::MatchCountdownName, top, {240.0f, 32.0f}, {0.0f, -10.0f});
    engine::Text& busy
        = PrefabParts::TextAt(root, TextConstants::MatchStatusName, top, {320.0f, 28.0f}, {0.0f, -46.0f});
    busy.SetText(std::string(TextConstants::MatchBusyLabel));
    screen.StatusObject = busy.gameObject();
    busy.gameObject().SetActive(false);
    screen.TurnHintText
        = PrefabParts::TextAt(root, TextConstants::MatchTurnHintName, top, {320.0f, 28.0f}, {0.0f, -78.0f});
    screen.TurnHintText->gameObject().SetActive(false);
    screen.TurnNoticeText
        = PrefabParts::TextAt(root, TextConstants::MatchTurnNoticeName, {0.5f, 0.5f}, {320.0f, 48.0f}, {0.0f, 120.0f});
    screen.TurnNoticePanel = screen.TurnNoticeText->gameObject();
    screen.TurnNoticePanel->SetActive(false);

    GameObject& banner = PrefabParts::Element(root, TextConstants::MatchEndBannerName, {0.5f, 0.5f}, {520.0f, 80.0f});
    banner.AddComponent<engine::Image>().SetColor(engine::Color(0.05f, 0.05f, 0.08f, 0.9f));
    screen.EndText = PrefabParts::Label(banner, "");
    screen.EndBanner = banner;
    banner.SetActive(false);

    for (std::size_t slot = 0; slot < screen.Cards.size(); ++slot)
        screen.Cards[slot] = BuildCard(root, slot);
    screen.Cards[1].Root->SetActive(false);
    screen.EffectColours = {engine::Color(0.9f, 0.3f, 0.3f, 1.0f), engine::Color(0.3f, 0.8f, 0.3f, 1.0f),
        engine::Color(0.3f, 0.5f, 0.95f, 1.0f), engine::Color(0.95f, 0.85f, 0.3f, 1.0f)};
    // Both switches take the same spot on the card. That works because ApplyCardView shows exactly
    // one of them at a time.
    screen.CardSwitchA = &PrefabParts::Button(*screen.Cards[1].Root, TextConstants::MatchCardSwitchAName,
        TextConstants::MatchCardSwitchALabel, {0.0f, 0.0f}, {70.0f, 28.0f}, {104.0f, 8.0f});
    screen.CardSwitchB = &PrefabParts::Button(*screen.Cards[1].Root, TextConstants::MatchCardSwitchBName,
        TextConstants::MatchCardSwitchBLabel, {0.0f, 0.0f}, {70.0f, 28.0f}, {104.0f, 8.0f});

    // The log at the bottom right, above the buttons; the expand button folds it.
    GameObject& log = PrefabParts::Element(root, TextConstants::MatchLogName, bottomRight, {420.0f, ExpandedHeight},
        {-10.0f, 60.0f});
    log.AddComponent<engine::Image>().SetColor(engine::Color(0.05f, 0.06f, 0.1f, 0.8f));
    screen.ExpandArea = &PrefabParts::RectOf(log);
    screen.ExpandButton = &PrefabParts::Button(log, TextConstants::MatchExpandName, TextConstants::MatchExpandLabel,
        {1.0f, 1.0f}, {32.0f, 28.0f}, {-4.0f, -4.0f});
    screen.ExpandArrow = &screen.ExpandButton->transform();
    screen.LogTabButton = &PrefabParts::Button(log, TextConstants::MatchLogTabName, TextConstants::MatchLogTabLabel,
        {0.0f, 1.0f}, {80.0f, 28.0f}, {4.0f, -4.0f});
    screen.ListTabButton = &PrefabParts::Button(log, TextConstants::MatchListTabName,
        TextConstants::MatchListTabLabel, {0.0f, 1.0f}, {80.0f, 28.0f}, {88.0f, -4.0f});
    GameObject& scroll = PrefabParts::Child(log, TextConstants::MatchLogTextName);
    engine::RectTransform& scrollRect = PrefabParts::Stretch(scroll, 4.0f);
    // The tab buttons reach 4 + 28 = 32 below the top edge, so the text area begins at 36 to stay
    // clear of them.
    scrollRect.SetOffsetMax({-4.0f, -36.0f});
    auto& logScroll = scroll.AddComponent<engine::ScrollRect>();
    GameObject& content = PrefabParts::Child(scroll, TextConstants::MatchLogTextName);
    PrefabParts::Stretch(content);
    engine::Text& logText = content.AddComponent<engine::Text>();
    logText.SetFontSize(16.0f);
    logText.SetRaycastTarget(false);
    logScroll.SetContent(&PrefabParts::RectOf(content));
    logScroll.SetViewport(&scrollRect);
    screen.LogScrollA = logScroll;
    screen.LogContentA = &PrefabParts::RectOf(content);
    screen.LogTextA = logText;

    GameObject& detail = PrefabParts::Element(root, TextConstants::MatchDetailName, {0.5f, 0.5f}, {360.0f, 260.0f});
    detail.AddComponent<engine::Image>().SetColor(engine::Color(0.1f, 0.1f, 0.14f, 0.95f));
    screen.DetailText = PrefabParts::Label(detail, "");
    screen.DetailCloseButton = &PrefabParts::Button(detail, TextConstants::MatchDetailCloseName,
        TextConstants::MatchDetailCloseLabel, {1.0f, 0.0f}, {80.0f, 32.0f}, {-8.0f, 8.0f});
    screen.DetailPanel = detail;
    detail.SetActive(false);

    // Over the log, clear of the board at the left.
    GameObject& selectorPanel = ChoiceSelector::CreatePrefab(root);
    // The selector places itself near the centre; this moves it to the corner and passes its own
    // size back in, so the size stays 700 by 226.
    PrefabParts::Place(selectorPanel, bottomRight, PrefabParts::RectOf(selectorPanel).sizeDelta(), {-10.0f, 56.0f});
    screen.Selector = selectorPanel.GetComponent<ChoiceSelector>();
    // As a child of the selector panel, this button appears and disappears together with it.
    screen.CloseChoiceButton = &PrefabParts::Button(selectorPanel, TextConstants::MatchCloseChoiceName,
        TextConstants::MatchCloseChoiceLabel, {1.0f, 0.0f}, {80.0f, 30.0f}, {-8.0f, 6.0f});

    engine::Text& noticeText
        = PrefabParts::TextAt(root, TextConstants::MatchNoticeName, {0.5f, 0.5f}, {480.0f, 40.0f});
    auto& notice = noticeText.gameObject().AddComponent<foundation::TimedNotice>();
    notice.TextField = noticeText;
    noticeText.gameObject().SetActive(false);
    screen.Notice = notice;
    return root;
}

// Stores the services as plain pointers without owning them; each may be null and is tested where
// it is used. Only the first call wires, so the gate and inventory given then are the ones whose
// events reach the screen.
void MatchScreen::Construct(foundation::LaunchOptions* launchOptions, net::BattleRequestGate* gate,
    ui::IInventoryScreen* inventory, net::PlayerSession* session, foundation::IByteDownloader* downloader,
    foundation::IRemoteImageLoader* images)
{
    m_launchOptions = launchOptions;
    m_gate = gate;
    m_inventory = inventory;
    m_session = session;
    m_downloader = downloader;
    m_images = images;
    Wire();
}

void MatchScreen::SetScreens(
    ui::ScreenSwitcher* switcher, const std::array<ui::IScreen*, 4>& targets, ui::IScrollListPanel* listPanel)
{
    m_switcher = switcher;
    m_targets = targets;
    m_listPanel = listPanel;
}

// Ends the gate and inventory callbacks. The button listeners are not in this set and rely on
// their own test of the screen reference.
void MatchScreen::OnDestroy() { m_subscriptions.Clear(); }

void MatchScreen::Wire()
{
    // A second pass would double every click handler and event subscription.
    if (std::exchange(m_wired.value, true))
        return;
    const Ref<MatchScreen> self(this);
    OnClick(SendTurnButton, self, [](MatchScreen& s) { s.SendTurn(); });
    OnClick(OpenChoiceButton, self, [](MatchScreen& s) { s.OpenChoice(); });
    OnClick(CloseChoiceButton, self, [](MatchScreen& s) { s.CloseChoice(); });
    OnClick(ScreenButtonA, self, [](MatchScreen& s) { s.ShowScreen(0); });
    OnClick(ScreenButtonB, self, [](MatchScreen& s) { s.ShowScreen(1); });
    OnClick(ScreenButtonC, self, [](MatchScreen& s) { s.ShowScreen(2); });
    OnClick(ScreenButtonD, self, [](MatchScreen& s) { s.ShowScreen(3); });
    OnClick(LeaveButton, self, [](MatchScreen& s) { s.Leave(); });
    OnClick(DetailCloseButton, self, [](MatchScreen& s) { SetShown(s.DetailPanel, false); });
    OnClick(Cards[0].DescriptionButton, self, [](MatchScreen& s) { s.ShowDescription(0); });
    OnClick(Cards[1].DescriptionButton, self, [](MatchScreen& s) { s.ShowDescription(1); });
    OnClick(CardSwitchA, self, [](MatchScreen& s) { s.ShowCardViewA(); });
    OnClick(CardSwitchB, self, [](MatchScreen& s) { s.ShowCardViewB(); });
    OnClick(LogTabButton, self, [](MatchScreen& s) { s.ShowLogTab(); });
    OnClick(ListTabButton, self, [](MatchScreen& s) { s.ShowListTab(); });
    OnClick(ExpandButton, self, [](MatchScreen& s) { s.ToggleExpanded(); });

    if (m_gate) {
        m_subscriptions += m_gate->StateReceived.Add([self](const net::BoardStateMessage&, const std::string& text) {
            if (!self)
                return;
            // Text that cannot be read as a state is dropped, and the screen goes on showing the
            // previous one.
            if (auto state = net::BoardState::Read(text))
                self->OnBattleState(*state);
        });
        m_subscriptions += m_gate->ReplyReceived.Add([self](bool ok) {
            if (self)
                self->OnReplyReceived(ok);
        });
        m_subscriptions += m_gate->UnitSelected.Add([self](const net::BoardUnit& unit) {
            if (self)
                self->OnEntrySelected(unit);
        });
        m_subscriptions += m_gate->BusyChanged.Add([self](bool busy) {
            if (self)
                self->OnBusyChanged(busy);
        });
        m_subscriptions += m_gate->ErrorReceived.Add([self](const std::string& text) {
            if (self)
                self->OnError(text);
        });
    }
    if (m_inventory) {
        m_subscriptions += m_inventory->MarkedItemsChanged.Add([self](bool marked) {
            if (self)
                self->OnMarkedItemsChanged(marked);
        });
    }
    SetPairing();

    // The two flips cancel out: ToggleExpanded applies the initial value to the height, the arrow
    // and the tabs without changing it.
    m_expanded = !m_expanded;
    ToggleExpanded();
    ShowLogTab();
    SetShown(Cards[1].Root, false);
    SetShown(CardSwitchA, false);
    SetShown(CardSwitchB, false);
}

// --- Showing.

void MatchScreen::SetVisible(bool visible)
{
    gameObject().SetActive(visible);
    if (!visible)
        return;
    ApplyLaunchOptions();
    SetPairing();
    UpdateScrollAreas();
    SetBusyIndicator(IsBusy());
    RefreshCountdown();
    if (Notice)
        Notice->Show(TextConstants::MatchOpenedNotice, NoticeSeconds);
}

// Without launch options the feature counts as off, and ApplyLaunchOptions then shows the choice
// and send buttons.
bool MatchScreen::FeatureOneOff() const { return !m_launchOptions || m_launchOptions->IsFeature1Off(); }

bool MatchScreen::IsBusy() const { return m_gate && m_gate->IsBusy(); }

const std::string& MatchScreen::LocalId() const
{
    // The fallback is static because a reference is returned. FindEntry matches nothing for an
    // empty id, so without a session no unit counts as the player's own.
    static const std::string none;
    return m_session ? m_session->Name : none;
}

void MatchScreen::ApplyLaunchOptions()
{
    const bool feature1Off = FeatureOneOff();
    const bool feature2Off = !m_launchOptions || m_launchOptions->IsFeature2Off();
    const bool feature4Off = !m_launchOptions || m_launchOptions->IsFeature4Off();
    SetShown(OpenChoiceButton, feature1Off);
    SetShown(SendTurnButton, feature1Off);
    SetShown(ScreenButtonB, feature2Off);
    SetShown(ScreenButtonC, feature4Off);
    // The panel must not stay open once the button that opens it is hidden.
    if (!feature1Off && Selector)
        Selector->gameObject().SetActive(false);
    ApplyFirstHalfLock();
}

void MatchScreen::ApplyFirstHalfLock()
{
    // Picks of the first half need an opponent. Locking also turns those picks off, so losing the
    // opponent empties the first half as well.
    if (Selector)
        Selector->SetFirstHalfInteractable(m_selectedOpponentId.has_value());
}

void MatchScreen::SetPairing()
{
    // Pairing follows the marked items of the inventory and is off when there is no inventory.
    if (Selector)
        Selector->SetPaired(m_inventory && m_inventoryMarked);
}

void MatchScreen::SetCountdown(std::int32_t round, std::int32_t secondsLeft)
{
    m_round = round;
    m_secondsLeft = std::max(0, secondsLeft);
    // The time left is worked out from this stamp and not counted down step by step, so hidden
    // periods and uneven frames add no drift.
    m_stampTime = engine::Time::unscaledTime();
    RefreshCountdown();
}

// 75 seconds give the parts "1" and "15", 65 seconds give "1" and "05", and a negative value is
// treated as 0. The minutes are not padded.
std::string MatchScreen::CountdownTextFor(std::int32_t round, std::int32_t seconds)
{
    const std::int32_t s = std::max(0, seconds);
    const std::string time
        = foundation::CompositeFormat::Format(TextConstants::MatchTimeFormat, {std::to_string(s / 60), TwoDigits(s % 60)});
    return foundation::CompositeFormat::Format(TextConstants::MatchCountdownFormat, {std::to_string(round), time});
}

void MatchScreen::RefreshCountdown()
{
    if (!CountdownText)
        return;
    // With 90 seconds at the stamp and 12.4 passed, floor gives 12 and 78 is shown. SetCountdown
    // keeps m_secondsLeft at 0 or above, which clamp needs for its upper bound.
    const double elapsed = std::max(0.0, static_cast<double>(engine::Time::unscaledTime()) - m_stampTime);
    const double left = std::clamp(static_cast<double>(m_secondsLeft) - std::floor(elapsed), 0.0,
        static_cast<double>(m_secondsLeft));
    CountdownText->SetText(CountdownTextFor(m_round, static_cast<std::int32_t>(left)));
}

// --- The battle state.

void MatchScreen::OnBattleState(const net::BoardState& state)
{
    // A new battle drops what belonged to the old one: the stored choices, the opponent and the
    // mark that the inventory was refreshed. A state with an empty id counts as part of the
    // current battle.
    if (!state.BattleId.empty() && state.BattleId != m_battleId) {
        m_battleId = state.BattleId;
        m_turnChoices->clear();
        m_selectedOpponentId.reset();
        m_inventoryRefreshed = false;
    }
    // Asks the inventory for a refresh once per battle, on its first state, and not with every
    // state that follows.
    if (!m_inventoryRefreshed) {
        m_inventoryRefreshed = true;
        if (m_inventory)
            m_inventory->RequestRefresh();
    }
    // Must run before SetCountdown, which overwrites m_round; afterwards a new round could no
    // longer be told apart. Reset keeps the old pairing value, so SetPairing brings it back in
    // line with the inventory.
    if (state.Round > m_round && Selector) {
        Selector->Reset();
        SetPairing();
    }
    // The copy outlives this call, and OnEntrySelected looks up the selected unit in it.
    m_lastState.value = state;
    RefreshOpponentCard(state);

    // Set before UpdateTurnHint, which reads whether the busy object is showing and then leaves
    // the hints hidden.
    SetBusyIndicator(IsBusy());
    SetShown(DetailPanel, false);
    SetShown(EndBanner, false);
    if (CountdownText)
        CountdownText->gameObject().SetActive(state.Phase != EndPhase);

    SetCountdown(state.Round, state.SecondsLeft);
    UpdateTurnHint(state);

    // Comes after UpdateTurnHint, which may just have shown the hint that has to give way to the
    // end banner.
    if (state.Kind == TextConstants::StatusText) {
        SetText(EndText,
            std::string(LocalPlayerBelongs(state) ? TextConstants::EndTextOwnSide : TextConstants::EndTextOtherSide));
        SetShown(EndBanner, true);
        if (GameObject* hint = HintObject())
            hint->SetActive(false);
    }
    if (const net::BoardUnitEntry* own = FindEntry(state.Units, LocalId()))
        ShowPlayerCard(0, *own);
    ShowLog(state.LogRows);

    // The full layout pass runs as a routine, which a hidden screen cannot run; in that case only
    // the scroll areas are brought up to date.
    if (isActiveAndEnabled())
        StartCoroutine(LayoutLog());
    else
        UpdateScrollAreas();
}

engine::Routine MatchScreen::LayoutLog()
{
    // The log was filled in the current frame; its layout is rebuilt in the next one, and only
    // then are the scroll areas judged. The order at the end matters: ScrollLogsToEnd skips an
    // area that UpdateScrollAreas has left disabled.
    co_await engine::NextFrame {};
    engine::Canvas::ForceUpdateCanvases();
    for (const Ref<engine::RectTransform>* parent : {&LogPanelParentA, &LogPanelParentB}) {
        if (*parent)
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(**parent);
    }
    engine::Canvas::ForceUpdateCanvases();
    UpdateScrollAreas();
    ScrollLogsToEnd();
}

// Looks the selected opponent up again in the new state. If the unit is gone, the selection is
// forgotten and its card hidden, and the lock at the end then clears the first-half picks.
// Otherwise the card is filled with the new values.
void MatchScreen::RefreshOpponentCard(const net::BoardState& state)
{
    const net::BoardUnitEntry* opponent
        = m_selectedOpponentId ? FindEntry(state.Units, *m_selectedOpponentId) : nullptr;
    if (!opponent) {
        if (m_selectedOpponentId)
            m_selectedOpponentId.reset();
        SetShown(Cards[1].Root, false);
        ShowCardViewA();
    } else {
        ShowPlayerCard(1, *opponent);
    }
    ApplyFirstHalfLock();
}

// A separate hint object wins over the text's own object; the result is null when neither is set.
GameObject* MatchScreen::HintObject() const
{
    if (TurnHintObject)
        return TurnHintObject.get();
    return TurnHintText ? &TurnHintText->gameObject() : nullptr;
}

void MatchScreen::UpdateTurnHint(const net::BoardState& state)
{
    GameObject* hint = HintObject();
    const net::BoardUnitEntry* own = FindEntry(state.Units, LocalId());
    if (!own) {
        // Forgetting the earlier value keeps the next state with an own unit from flashing the
        // notice as if a wait had just ended.
        m_ownCanAct.reset();
        if (hint)
            hint->SetActive(false);
        SetShown(TurnNoticePanel, false);
        return;
    }
    const bool canAct = own->CanAct > 0;
    // True only if an earlier state said the player could not act. CanAct going from 0 to 1
    // flashes the notice; 1 followed by 1, or a first state with 1, does not.
    const bool wasWaiting = m_ownCanAct.has_value() && !*m_ownCanAct;
    m_ownCanAct = canAct;
    // While the busy mark shows, the hint stays hidden; the new value has already been stored for
    // the next comparison.
    if (StatusObject && StatusObject->activeSelf()) {
        if (hint)
            hint->SetActive(false);
        return;
    }
    if (canAct) {
        if (hint)
            hint->SetActive(false);
        if (wasWaiting)
            FlashTurnNotice();
        return;
    }
    SetShown(TurnNoticePanel, false);
    if (TurnHintText) {
        TurnHintText->SetText(std::string(TextConstants::WaitingText));
        TurnHintText->SetColor(WaitingColour);
    }
    if (hint)
        hint->SetActive(true);
}

void MatchScreen::FlashTurnNotice()
{
    // A hidden screen runs no routine that would hide the notice again: nothing to flash.
    if (!isActiveAndEnabled())
        return;
    SetText(TurnNoticeText, std::string(TextConstants::TurnReadyText));
    // Without a notice panel the hint line stands in for it, with the text and colour of the ready
    // message.
    if (TurnNoticePanel) {
        TurnNoticePanel->SetActive(true);
    } else {
        if (TurnHintText) {
            TurnHintText->SetText(std::string(TextConstants::TurnReadyText));
            TurnHintText->SetColor(TurnReadyColour);
        }
        if (GameObject* hint = HintObject())
            hint->SetActive(true);
    }
    // The timer of an earlier flash would hide this notice too soon, so it is stopped and a full
    // period begins again.
    foundation::CoroutineUtil::StopIfRunning(*this, m_subPanelHide.value);
    m_subPanelHide.value = StartCoroutine(HideSubPanelLater());
}

engine::Routine MatchScreen::HideSubPanelLater()
{
    co_await engine::WaitForSeconds(TurnNoticeSeconds);
    HideSubPanel();
    // The routine ends here, so its handle is dropped and a later flash finds nothing to stop.
    m_subPanelHide.value = {};
}

// Returns whether there was a panel to hide; without one the hint line is left as it is.
bool MatchScreen::HideSubPanel()
{
    if (!TurnNoticePanel)
        return false;
    TurnNoticePanel->SetActive(false);
    return true;
}

bool MatchScreen::LocalPlayerBelongs(const net::BoardState& state) const
{
    const std::string& local = LocalId();
    // Must come before the loop below: an empty id would equal the empty related ids of any unit
    // and count the player in.
    if (local.empty())
        return false;
    if (FindEntry(state.Units, local) || FindEntry(state.Reserve, local))
        return true;
    // A unit that names the local player as one of its related ids.
    for (const auto* list : {&state.Units, &state.Reserve}) {
        if (!*list)
            continue;
        for (const net::BoardUnitEntry& unit : **list) {
            if (unit.Related1 == local || unit.Related2 == local || unit.Related3 == local)
                return true;
        }
    }
    return false;
}

// --- Gate events.

void MatchScreen::OnEntrySelected(const net::BoardUnit& unit)
{
    // Selecting one's own unit is not a choice of opponent and leaves the present one in place.
    if (unit.Id == LocalId() && !unit.Id.empty())
        return;
    m_selectedOpponentId = unit.Id;
    // The event hands over the base type. An object that is a full entry is used directly;
    // otherwise the entry with the same id is taken from the last state. If there is none, the
    // opponent is still selected but the card keeps its contents.
    const net::BoardUnitEntry* entry = dynamic_cast<const net::BoardUnitEntry*>(&unit);
    if (!entry && m_lastState.value)
        entry = FindEntry(m_lastState.value->Units, unit.Id);
    if (entry)
        ShowPlayerCard(1, *entry);
    ApplyFirstHalfLock();
    // An open panel switches to the choice stored for the new opponent; for a closed one
    // OpenChoice does this later.
    if (Selector && Selector->gameObject().activeSelf())
        ReapplyStoredChoice();
}

void MatchScreen::OnBusyChanged(bool busy) { SetBusyIndicator(busy); }

void MatchScreen::OnReplyReceived(bool ok)
{
    // A reply that is not ok leaves the mark as it is; changes of the busy state also arrive
    // through OnBusyChanged.
    if (ok)
        SetBusyIndicator(IsBusy());
}

void MatchScreen::OnError(const std::string& text)
{
    if (Notice && !text.empty())
        Notice->Show(text, NoticeSeconds);
}

void MatchScreen::OnMarkedItemsChanged(bool marked)
{
    m_inventoryMarked = marked;
    // Turning pairing on reduces the first half to a single pair at once, and turning it off
    // leaves the picks alone.
    if (Selector)
        Selector->SetPaired(marked);
}

void MatchScreen::SetBusyIndicator(bool busy)
{
    SetShown(StatusObject, busy);
    if (!busy)
        return;
    // Busy hides both turn hints. When it ends they are not brought back here; the next battle
    // state decides about them.
    if (GameObject* hint = HintObject())
        hint->SetActive(false);
    SetShown(TurnNoticePanel, false);
}

// --- Buttons.

void MatchScreen::OpenChoice()
{
    if (!m_launchOptions || !m_launchOptions->IsFeature1Off() || IsBusy() || !Selector)
        return;
    Selector->gameObject().SetActive(true);
    // Pairing is set before the stored choice goes in, because Apply lines up the pairs only in
    // paired mode. The lock comes last and clears the first half when no opponent is selected.
    SetPairing();
    ReapplyStoredChoice();
    ApplyFirstHalfLock();
}

void MatchScreen::CloseChoice()
{
    if (Selector)
        Selector->gameObject().SetActive(false);
}

void MatchScreen::ReapplyStoredChoice()
{
    if (!Selector)
        return;
    // With no opponent, or none of their choices stored, everything is cleared, so picks made
    // against one opponent do not show up for another.
    const net::TurnChoice* stored = m_selectedOpponentId ? StoredChoice(*m_selectedOpponentId) : nullptr;
    if (stored)
        Selector->Apply(stored);
    else
        Selector->ClearAll();
}

// The result points into m_turnChoices and is null when nothing is stored; use it before that
// container changes.
const net::TurnChoice* MatchScreen::StoredChoice(const std::string& opponentId) const
{
    const auto found = m_turnChoices->find(opponentId);
    return found == m_turnChoices->end() ? nullptr : &found->second;
}

void MatchScreen::SendTurn()
{
    if (!m_launchOptions || !m_launchOptions->IsFeature1Off() || IsBusy() || !Selector)
        return;
    const net::TurnChoice choice = Selector->GetChoice();
    const bool noOpponent = !m_selectedOpponentId || m_selectedOpponentId->empty();
    // Moves in the first two groups need an opponent. A choice with picks only in the second half,
    // or with none, may go out without one.
    if (choice.AnyInFirstTwoGroups() && noOpponent) {
        if (Notice)
            Notice->Show(TextConstants::NoticeText, NoticeSeconds);
        return;
    }
    // Stored before it is sent, so the panel can show it again when the same opponent is selected
    // later in this battle.
    if (!noOpponent)
        m_turnChoices.value[*m_selectedOpponentId] = choice;
    if (m_gate) {
        m_gate->SubmitTurn(&choice);
        // The panel closes only if the gate is busy after the submit; otherwise it stays open with
        // the picks still in it.
        if (m_gate->IsBusy())
            CloseChoice();
    }
}

void MatchScreen::Leave()
{
    // Leaving waits until no request is running; a click during one is ignored.
    if (IsBusy())
        return;
    engine::Debug::Log(std::string(TextConstants::LeaveLogText));
    if (m_gate)
        m_gate->Leave();
}

void MatchScreen::ShowScreen(std::size_t index)
{
    if (index >= m_targets.size() || !m_switcher)
        return;
    // Indexes 0 to 3 belong to the buttons A to D. B and C also need launch options that report
    // feature 2 and feature 4 as off.
    if (index == 1 && (!m_launchOptions || !m_launchOptions->IsFeature2Off()))
        return;
    if (index == 2 && (!m_launchOptions || !m_launchOptions->IsFeature4Off()))
        return;
    m_switcher->Show(m_targets[index]);
}

void MatchScreen::ToggleExpanded()
{
    m_expanded = !m_expanded;
    if (ExpandArea) {
        const Vector2 size = ExpandArea->sizeDelta();
        // Only the height changes; the width is read back and kept.
        ExpandArea->SetSizeDelta({size.x, m_expanded ? ExpandedHeight : CollapsedHeight});
    }
    if (ExpandArrow)
        ExpandArrow->SetLocalEulerAngles(m_expanded ? ArrowExpanded : ArrowCollapsed);
    SetShown(LogTabButton, m_expanded);
    SetShown(ListTabButton, m_expanded);
    ShowTab();
    // The new height can give a scroll area a usable extent or take it away.
    UpdateScrollAreas();
}

void MatchScreen::ShowLogTab()
{
    m_listTabShown = false;
    ShowTab();
}

void MatchScreen::ShowListTab()
{
    m_listTabShown = true;
    ShowTab();
}

void MatchScreen::ShowTab()
{
    // The log area and the list panel take turns: one flag shows the one and hides the other, and
    // the same flag tints the tab buttons.
    if (LogScrollA)
        LogScrollA->gameObject().SetActive(!m_listTabShown);
    if (m_listPanel)
        m_listPanel->SetVisible(m_listTabShown);
    const auto tint = [](const Ref<engine::Button>& button, bool current) {
        if (!button)
            return;
        if (auto* image = button->GetComponent<engine::Image>())
            image->SetColor(current ? TabShownColour : TabOtherColour);
    };
    tint(LogTabButton, !m_listTabShown);
    tint(ListTabButton, m_listTabShown);
}

void MatchScreen::ShowCardViewA()
{
    m_secondCardView = true;
    ApplyCardView();
}

void MatchScreen::ShowCardViewB()
{
    m_secondCardView = false;
    ApplyCardView();
}

// The flag decides which of the two switches is offered: true shows B, false shows A. Pressing a
// switch therefore hides it and brings up the other.
void MatchScreen::ApplyCardView()
{
    SetShown(CardSwitchA, !m_secondCardView);
    SetShown(CardSwitchB, m_secondCardView);
}

void MatchScreen::ShowDescription(std::size_t slot)
{
    if (slot >= m_descriptionTexts->size())
        return;
    SetShown(DetailPanel, true);
    // The text was prepared by the last ShowPlayerCard for this slot.
    SetText(DetailText, m_descriptionTexts.value[slot]);
}

void MatchScreen::Update()
{
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        const Vector2 point {mouse.x, mouse.y};
        // A press outside an open panel closes it. An object without a RectTransform has no
        // inside, so any press counts as outside.
        const auto outside = [point](const GameObject& object) {
            const auto* rect = object.GetComponent<engine::RectTransform>();
            return !rect || !engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, point, nullptr);
        };
        if (Selector && Selector->gameObject().activeSelf() && outside(Selector->gameObject()))
            CloseChoice();
        if (ResultOverlay && ResultOverlay->activeSelf() && outside(*ResultOverlay))
            ResultOverlay->SetActive(false);
    }
    const float now = engine::Time::unscaledTime();
    // Refreshes about once a second. A late tick does no harm, because the text is computed from
    // the time stamp and not from the number of ticks.
    if (now - m_lastTick >= 1.0f) {
        m_lastTick = now;
        RefreshCountdown();
    }
}

// --- Cards.

void MatchScreen::ShowPlayerCard(std::size_t slot, const net::BoardUnitEntry& entry)
{
    if (slot >= Cards.size())
        return;
    Card& card = Cards[slot];
    SetShown(card.Root, true);
    // Only the opponent's card has the view switches; the one offered last is shown again.
    if (slot == 1)
        ApplyCardView();
    SetText(card.NameText, entry.Name);

    const float fill1 = Fill(entry.Bar1Value, entry.Bar1Max);
    const float fill2 = Fill(entry.Bar2Value, entry.Bar2Max);
    SetFill(card.Bar1, fill1);
    SetFill(card.Bar2, fill2);
    SetFill(card.ExtraBar1, fill1);
    SetFill(card.ExtraBar2, fill2);

    // An id below 0 names no effect and is skipped; one beyond the table takes its last colour.
    if (!EffectColours.empty()) {
        const std::size_t count = std::min(entry.EffectIds.size(), card.EffectIcons.size());
        for (std::size_t i = 0; i < count; ++i) {
            const std::int32_t id = entry.EffectIds[i];
            if (id < 0 || !card.EffectIcons[i])
                continue;
            // With the four colours from CreatePrefab, id 2 takes index 2 and id 7 takes index 3.
            const std::size_t index = std::min(static_cast<std::size_t>(id), EffectColours.size() - 1);
            card.EffectIcons[i]->SetColor(EffectColours[index]);
        }
    }
    SetText(card.Number1, std::to_string(entry.Bar1Value));
    SetText(card.Number2, std::to_string(entry.Bar2Value));

    // This runs again for every state that holds the unit. LoadImage ignores an address it has
    // already requested for the image, so an unchanged picture is not downloaded again.
    if (card.Portrait)
        LoadImage(CardImageUrlA(entry.PortraitUrl), *card.Portrait);
    if (card.SecondPortrait)
        LoadImage(CardImageUrlA(entry.PortraitUrl), *card.SecondPortrait);
    if (card.ImageB)
        LoadImage(CardImageUrlB(entry.ImageUrlB), *card.ImageB);
    if (card.ImageC)
        LoadImage(CardImageUrlB(entry.ImageUrlC), *card.ImageC);

    using foundation::CompositeFormat;
    // Built in advance and kept per slot, so ShowDescription can show it later without the entry.
    std::string description;
    description += TextConstants::CardNamePrefix;
    description += entry.Name;
    description += TextConstants::CardNameSuffix;
    description += CompositeFormat::Format(TextConstants::CardLine1, {std::to_string(entry.Stat1)});
    description += CompositeFormat::Format(TextConstants::CardLine2, {std::to_string(entry.Stat2)});
    description += CompositeFormat::Format(TextConstants::CardLine3, {std::to_string(entry.Stat3)});
    description += CompositeFormat::Format(TextConstants::CardLine4, {std::to_string(entry.Bar1Value)});
    description += CompositeFormat::Format(TextConstants::CardLine5, {std::to_string(entry.Bar1Max)});
    description += CompositeFormat::Format(TextConstants::CardLine6, {std::to_string(entry.Bar2Value)});
    description += CompositeFormat::Format(TextConstants::CardLine7, {std::to_string(entry.Bar2Max)});
    description += CompositeFormat::Format(TextConstants::CardLine8, {foundation::NumberText::FormatFloat(entry.Rating)});
    m_descriptionTexts.value[slot] = std::move(description);
}

// The two kinds of card image differ only in the base put before an address that lacks the marker.
std::string MatchScreen::CardImageUrlA(const std::string& url) { return CardImageUrl(url, TextConstants::TextPrefix); }

std::string MatchScreen::CardImageUrlB(const std::string& url) { return CardImageUrl(url, TextConstants::ImageBaseB); }

void MatchScreen::LoadImage(const std::string& url, engine::RawImage& target)
{
    if (target.IsDestroyRequested())
        return;
    const int key = target.GetInstanceID();
    // The box is recorded once, before any picture is fitted. FitTextureToBox changes the size, so
    // measuring later would take the fitted size for the box and shrink the image further with
    // each new picture.
    if (!m_initialBoxSize->contains(key)) {
        Vector2 box {};
        if (const auto* rect = target.GetComponent<engine::RectTransform>()) {
            box = rect->sizeDelta();
            // A stretched element can have a size delta of zero or below; its laid-out rectangle
            // is used then, if that has an extent.
            if ((box.x <= 0.0f || box.y <= 0.0f) && rect->rect().width > 0.0f && rect->rect().height > 0.0f)
                box = {rect->rect().width, rect->rect().height};
        }
        m_initialBoxSize.value[key] = box;
    }
    if (url.empty()) {
        // Forgetting the request makes a download still under way fail its check, so it cannot
        // replace the white picture. It also lets the same address be loaded again later.
        m_requestedUrl->erase(key);
        ResetImage(target);
        return;
    }
    const auto requested = m_requestedUrl->find(key);
    // The same address is already loading or was handled before, whatever the result; only a
    // different or an empty address changes the image.
    if (requested != m_requestedUrl->end() && requested->second == url)
        return;
    // Recorded before the scheme test, so a refused address is logged once and not with every
    // state.
    m_requestedUrl.value[key] = url;
    if (!IsWebAddress(url)) {
        engine::Debug::LogError(std::string(TextConstants::ImageSchemeRefusedLog) + url);
        ResetImage(target);
        return;
    }
    if (!m_downloader)
        return;
    const Ref<MatchScreen> self(this);
    const Ref<engine::RawImage> image(&target);
    // Whether the image still waits for this address: a card rebound meanwhile drops the answer.
    const auto current = [self, image, key, url] {
        if (!self || !image)
            return false;
        const auto found = self->m_requestedUrl->find(key);
        return found != self->m_requestedUrl->end() && found->second == url;
    };
    m_downloader->Get(url, [self, image, current](foundation::SharedBytes bytes) {
        // The check comes first because it also proves that the screen and the image still exist;
        // the lines after it use both.
        if (!current())
            return;
        if (!bytes || bytes->empty() || !self->m_images) {
            self->ResetImage(*image);
            return;
        }
        self->m_images->Load(std::move(bytes), [self, image, current](std::shared_ptr<engine::Texture2D> texture) {
            // Decoding is a second wait, in which the card may have been given another address, so
            // the check is repeated.
            if (!current())
                return;
            if (!texture) {
                self->ResetImage(*image);
                return;
            }
            image->SetTexture(texture);
            self->FitTextureToBox(*image, *texture);
        });
    });
}

void MatchScreen::ResetImage(engine::RawImage& image)
{
    const std::shared_ptr<engine::Texture2D> white = WhiteTexture();
    image.SetTexture(white);
    // The white texture is 2 by 2, so it is fitted as a square: a box of 150 by 40 would show it
    // as 40 by 40.
    FitTextureToBox(image, *white);
}

void MatchScreen::FitTextureToBox(engine::RawImage& image, const engine::Texture2D& texture)
{
    if (image.IsDestroyRequested() || !texture.IsAlive() || texture.width() < 1 || texture.height() < 1)
        return;
    auto* rect = image.GetComponent<engine::RectTransform>();
    if (!rect)
        return;
    const Vector2 low = rect->anchorMin();
    const Vector2 high = rect->anchorMax();
    if (std::abs(low.x - high.x) > 0.001f || std::abs(low.y - high.y) > 0.001f)
        return; // a stretched image keeps the size of its anchors
    const int key = image.GetInstanceID();
    // Covers an image that did not come through LoadImage; its present size then becomes the box.
    if (!m_initialBoxSize->contains(key))
        m_initialBoxSize.value[key] = rect->sizeDelta();
    const Vector2 box = m_initialBoxSize.value[key];
    if (box.x <= 0.0f || box.y <= 0.0f)
        return;
    // The picture keeps its proportions inside the box. In a box of 64 by 64, a texture of 200 by
    // 100 has the aspect 2 and becomes 64 by 32, while one of 50 by 100 has 0.5 and becomes 32 by
    // 64.
    const float aspect = static_cast<float>(texture.width()) / static_cast<float>(texture.height());
    const float boxAspect = box.x / box.y;
    rect->SetSizeDelta(aspect > boxAspect ? Vector2 {box.x, box.x / aspect} : Vector2 {box.y * aspect, box.y});
}

// --- The log.

void MatchScreen::ShowLog(const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::string> lines;
    for (const std::vector<std::string>& row : rows) {
        // A line needs both columns; shorter rows are left out of the log.
        if (row.size() < 2)
            continue;
        lines.push_back(row[0] + std::string(TextConstants::LogLineSeparator) + ColorTagText::Normalize(row[1]));
    }
    // With a panel prefab and at least one parent, each line gets a panel of its own; otherwise
    // all lines go into the plain texts. The plain texts are switched off the first time panels
    // are used.
    if (LogPanelPrefab && (LogPanelParentA || LogPanelParentB)) {
        if (!m_logPanelsReady) {
            if (LogTextA)
                LogTextA->gameObject().SetActive(false);
            if (LogTextB)
                LogTextB->gameObject().SetActive(false);
            m_logPanelsReady = true;
        }
        const auto fill = [&](const Ref<engine::RectTransform>& parent, std::vector<Ref<ui::TextPanel>>& pool) {
            if (!parent)
                return;
            // Panels destroyed from outside are dropped first, since the loops below use every
            // entry without a test.
            std::erase_if(pool, [](const Ref<ui::TextPanel>& panel) { return !panel; });
            for (std::size_t j = 0; j < lines.size(); ++j) {
                // Panels are reused and only missing ones are made. With 3 in the pool and 5
                // lines, two are added; if 2 lines follow, the other three are hidden below and
                // kept for later.
                if (j == pool.size())
                    pool.push_back(Ref<ui::TextPanel>(&GameObject::Instantiate(*LogPanelPrefab, &parent->transform())));
                pool[j]->gameObject().SetActive(true);
                pool[j]->SetText(lines[j]);
            }
            for (std::size_t j = lines.size(); j < pool.size(); ++j)
                pool[j]->gameObject().SetActive(false);
            engine::Canvas::ForceUpdateCanvases();
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
        };
        fill(LogPanelParentA, m_logPanelsA.value);
        fill(LogPanelParentB, m_logPanelsB.value);
    } else {
        std::string text;
        for (const std::string& line : lines) {
            text += line;
            text += TextConstants::ListLabelText;
        }
        SetText(LogTextA, text);
        SetText(LogTextB, text);
    }
    // Listeners get the finished lines, whichever of the two ways they were shown.
    if (!LogShown.Empty())
        LogShown.Raise(lines);
}

void MatchScreen::UpdateScrollAreas()
{
    const auto update = [](const Ref<engine::ScrollRect>& scroll, const Ref<engine::RectTransform>& content) {
        if (!scroll)
            return;
        // An area whose content or viewport has no usable extent is disabled, and it is enabled
        // again once both have one. The setter is called only on a real change.
        const bool usable = IsUsable(*scroll, content.get());
        if (scroll->enabled() != usable)
            scroll->SetEnabled(usable);
    };
    update(LogScrollA, LogContentA);
    update(LogScrollB, LogContentB);
}

void MatchScreen::ScrollLogsToEnd()
{
    const auto scrollToEnd = [](const Ref<engine::ScrollRect>& scroll, const Ref<engine::RectTransform>& content) {
        // The area must be enabled and visible, so a log hidden behind the list tab keeps its
        // position.
        if (scroll && scroll->enabled() && scroll->gameObject().activeInHierarchy() && IsUsable(*scroll, content.get()))
            scroll->SetNormalizedPosition({0.0f, 0.0f});
    };
    scrollToEnd(LogScrollA, LogContentA);
    scrollToEnd(LogScrollB, LogContentB);
}

} // namespace battle
