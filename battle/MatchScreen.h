#pragma once

#include "net/BoardState.h"
#include "engine/core/Behaviour.h"
#include "engine/loop/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/core/Transient.h"
#include "net/TurnChoice.h"
#include "ui/ports/IMatchScreen.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Graphic;
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;
class Texture2D;
class Transform;
} // namespace engine

namespace foundation {
class IByteDownloader;
class IRemoteImageLoader;
class LaunchOptions;
class TimedNotice;
} // namespace foundation

namespace net {
class BattleRequestGate;
struct BoardUnit;
struct PlayerSession;
} // namespace net

namespace ui {
class IInventoryScreen;
class IScreen;
class IScrollListPanel;
class ScreenSwitcher;
class TextPanel;
} // namespace ui

namespace battle {

class ChoiceSelector;

// The round-based duel screen: the round and its countdown, the local player's turn hint, the
// end banner, two combatant cards (slot 0 the local player, slot 1 the selected opponent), the
// colour-tagged battle log, and the buttons that open the move choice, send the turn, leave the
// duel and switch to other screens. It follows the battle gate's events and sends through the
// gate. The moves chosen for an opponent are kept for that opponent until the battle changes.
// Every scene reference may be missing. Main thread only.
class MatchScreen final : public engine::Behaviour, public ui::IMatchScreen {
public:
    static constexpr float NoticeSeconds = 5.0f;
    static constexpr float TurnNoticeSeconds = 1.5f;
    // The phase of a battle that shows no countdown.
    static constexpr std::int32_t EndPhase = 12;
    static constexpr float ExpandedHeight = 430.0f;
    static constexpr float CollapsedHeight = 90.0f;
    static constexpr engine::Color WaitingColour {0.85f, 0.85f, 0.85f, 0.9f};
    static constexpr engine::Color TurnReadyColour {0.45f, 0.95f, 0.55f, 1.0f};
    static constexpr engine::Color TabShownColour {1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color TabOtherColour {0.7f, 0.7f, 0.7f, 0.85f};

    // Raised with the log's lines after each battle state filled the log.
    engine::Event<const std::vector<std::string>&> LogShown;

    // One combatant card.
    struct Card {
        engine::Ref<engine::GameObject> Root;
        engine::Ref<engine::Text> NameText;
        engine::Ref<engine::Image> Bar1;
        engine::Ref<engine::Image> Bar2;
        // A second view of the same bars.
        engine::Ref<engine::Image> ExtraBar1;
        engine::Ref<engine::Image> ExtraBar2;
        engine::Ref<engine::Text> Number1;
        engine::Ref<engine::Text> Number2;
        std::vector<engine::Ref<engine::Graphic>> EffectIcons;
        engine::Ref<engine::RawImage> Portrait;
        engine::Ref<engine::RawImage> ImageB;
        engine::Ref<engine::RawImage> ImageC;
        engine::Ref<engine::RawImage> SecondPortrait;
        // Shows the card's description in the detail panel.
        engine::Ref<engine::Button> DescriptionButton;
    };

    // Shown while feature 1 is off (the board-independent turn choice).
    engine::Ref<engine::Button> OpenChoiceButton;
    engine::Ref<engine::Button> SendTurnButton;
    engine::Ref<engine::Button> CloseChoiceButton;
    engine::Ref<engine::Button> ScreenButtonA;
    // Shown while feature 2 is off.
    engine::Ref<engine::Button> ScreenButtonB;
    // Shown while feature 4 is off.
    engine::Ref<engine::Button> ScreenButtonC;
    engine::Ref<engine::Button> ScreenButtonD;
    engine::Ref<engine::Button> LeaveButton;
    // Active while the gate is busy.
    engine::Ref<engine::GameObject> StatusObject;
    engine::Ref<engine::GameObject> EndBanner;
    engine::Ref<engine::Text> EndText;
    engine::Ref<engine::Text> CountdownText;
    engine::Ref<engine::Text> TurnHintText;
    // The hint's own object; the hint text's object when unset.
    engine::Ref<engine::GameObject> TurnHintObject;
    engine::Ref<engine::Text> TurnNoticeText;
    engine::Ref<engine::GameObject> TurnNoticePanel;
    engine::Ref<foundation::TimedNotice> Notice;
    engine::Ref<ChoiceSelector> Selector;
    // Hidden by a click outside it.
    engine::Ref<engine::GameObject> ResultOverlay;

    // The log: the text form, or pooled panels under the panel parents when a panel template is set.
    engine::Ref<engine::Text> LogTextA;
    engine::Ref<engine::Text> LogTextB;
    engine::Ref<engine::ScrollRect> LogScrollA;
    engine::Ref<engine::ScrollRect> LogScrollB;
    engine::Ref<engine::RectTransform> LogContentA;
    engine::Ref<engine::RectTransform> LogContentB;
    engine::Ref<ui::TextPanel> LogPanelPrefab;
    engine::Ref<engine::RectTransform> LogPanelParentA;
    engine::Ref<engine::RectTransform> LogPanelParentB;
    engine::Ref<engine::RectTransform> ExpandArea;
    engine::Ref<engine::Transform> ExpandArrow;
    engine::Ref<engine::Button> ExpandButton;
    engine::Ref<engine::Button> LogTabButton;
    engine::Ref<engine::Button> ListTabButton;

    std::array<Card, 2> Cards;
    // The colours of the effect icons, by effect id; ids beyond the table take the last colour.
    std::vector<engine::Color> EffectColours;
    engine::Ref<engine::GameObject> DetailPanel;
    engine::Ref<engine::Text> DetailText;
    engine::Ref<engine::Button> DetailCloseButton;
    engine::Ref<engine::Button> CardSwitchA;
    engine::Ref<engine::Button> CardSwitchB;

    // The screen with its cards, log, countdown, hint, banner, buttons, selector and notice.
    static engine::GameObject& CreatePrefab();

    // Without launch options every feature counts as off; without a gate nothing is busy or
    // sent; without a session nobody is the local player. Wires the buttons and the gate once.
    void Construct(foundation::LaunchOptions* launchOptions, net::BattleRequestGate* gate,
        ui::IInventoryScreen* inventory, net::PlayerSession* session, foundation::IByteDownloader* downloader,
        foundation::IRemoteImageLoader* images);
    // The targets of the four screen buttons (any may be null) and the chat list of the list tab.
    void SetScreens(ui::ScreenSwitcher* switcher, const std::array<ui::IScreen*, 4>& targets,
        ui::IScrollListPanel* listPanel);
    void OnDestroy() override;
    void Update() override;

    void SetVisible(bool visible) override;

    // The round and seconds of the countdown; negative seconds count as 0.
    void SetCountdown(std::int32_t round, std::int32_t secondsLeft);

    void OnBattleState(const net::BoardState& state);
    void OnEntrySelected(const net::BoardUnit& unit);
    void OnBusyChanged(bool busy);
    void OnReplyReceived(bool ok);
    // A refused or failed battle action: the gate's text as a notice.
    void OnError(const std::string& text);
    void OnMarkedItemsChanged(bool marked);

    void OpenChoice();
    void CloseChoice();
    void SendTurn();
    void Leave();
    void ShowScreen(std::size_t index);
    void ToggleExpanded();
    void ShowLogTab();
    void ShowListTab();
    void ShowCardViewA();
    void ShowCardViewB();
    void ShowDescription(std::size_t slot);

    void ShowPlayerCard(std::size_t slot, const net::BoardUnitEntry& entry);
    void ShowLog(const std::vector<std::vector<std::string>>& rows);
    // Loads the address into the image, once per address; an empty address shows the white texture.
    void LoadImage(const std::string& url, engine::RawImage& target);
    void ResetImage(engine::RawImage& image);
    void FitTextureToBox(engine::RawImage& image, const engine::Texture2D& texture);
    // Hides the turn notice panel; false when the screen has none.
    bool HideSubPanel();
    // True while the turn notice waits for its delayed hide.
    bool SubPanelHidePending() const { return static_cast<bool>(m_subPanelHide.value); }

    // The portrait address and the address of the other pictures as fetched; empty for none.
    static std::string CardImageUrlA(const std::string& url);
    static std::string CardImageUrlB(const std::string& url);
    // "Round 3  1:05" for round 3 and 65 seconds.
    static std::string CountdownTextFor(std::int32_t round, std::int32_t seconds);

    std::int32_t Round() const { return m_round; }
    const std::string& BattleId() const { return m_battleId; }
    const std::optional<std::string>& SelectedOpponentId() const { return m_selectedOpponentId; }
    const net::TurnChoice* StoredChoice(const std::string& opponentId) const;
    std::optional<bool> OwnCanAct() const { return m_ownCanAct; }
    bool Expanded() const { return m_expanded; }
    const std::string& Description(std::size_t slot) const { return m_descriptionTexts.value.at(slot); }

private:
    void Wire();
    void ApplyLaunchOptions();
    void ApplyFirstHalfLock();
    void RefreshCountdown();
    void UpdateTurnHint(const net::BoardState& state);
    void FlashTurnNotice();
    void RefreshOpponentCard(const net::BoardState& state);
    bool LocalPlayerBelongs(const net::BoardState& state) const;
    void ApplyCardView();
    void ReapplyStoredChoice();
    void SetBusyIndicator(bool busy);
    void ShowTab();
    void UpdateScrollAreas();
    void ScrollLogsToEnd();
    void SetPairing();
    bool FeatureOneOff() const;
    bool IsBusy() const;
    const std::string& LocalId() const;
    engine::GameObject* HintObject() const;
    engine::Routine LayoutLog();
    // Hides the turn notice panel 1.5 s after it was (last) shown.
    engine::Routine HideSubPanelLater();

    foundation::LaunchOptions* m_launchOptions = nullptr;
    net::BattleRequestGate* m_gate = nullptr;
    ui::IInventoryScreen* m_inventory = nullptr;
    net::PlayerSession* m_session = nullptr;
    foundation::IByteDownloader* m_downloader = nullptr;
    foundation::IRemoteImageLoader* m_images = nullptr;
    ui::ScreenSwitcher* m_switcher = nullptr;
    std::array<ui::IScreen*, 4> m_targets {};
    ui::IScrollListPanel* m_listPanel = nullptr;
    engine::Subscriptions m_subscriptions;
    engine::Transient<bool> m_wired;

    bool m_expanded = true;
    bool m_listTabShown = false;
    bool m_logPanelsReady = false;
    bool m_secondCardView = false;
    bool m_inventoryMarked = false;
    std::optional<std::string> m_selectedOpponentId;
    std::string m_battleId;
    engine::Transient<std::map<std::string, net::TurnChoice, std::less<>>> m_turnChoices;
    engine::Transient<std::optional<net::BoardState>> m_lastState;
    bool m_inventoryRefreshed = false;
    std::optional<bool> m_ownCanAct;
    std::int32_t m_round = 0;
    std::int32_t m_secondsLeft = 0;
    float m_stampTime = 0.0f;
    float m_lastTick = 0.0f;
    // The running HideSubPanelLater; empty when none.
    engine::Transient<engine::Coroutine> m_subPanelHide;
    engine::Transient<std::array<std::string, 2>> m_descriptionTexts;
    engine::Transient<std::map<int, engine::Vector2>> m_initialBoxSize;
    engine::Transient<std::map<int, std::string>> m_requestedUrl;
    engine::Transient<std::vector<engine::Ref<ui::TextPanel>>> m_logPanelsA;
    engine::Transient<std::vector<engine::Ref<ui::TextPanel>>> m_logPanelsB;
};

} // namespace battle
