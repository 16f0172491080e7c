#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/ports/IMatchScreen.h"

#include <cstdint>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace foundation {
class LaunchOptions;
class TimedNotice;
} // namespace foundation

namespace net {
class BattleRequestGate;
}

namespace battle {

// The round-based duel screen. Each time it is shown it applies the launch options to its
// buttons, sets its busy indicator from the battle gate, refreshes the countdown and shows the
// opening notice for NoticeSeconds. Every scene reference may be missing. Main thread only.
class MatchScreen final : public engine::Behaviour, public ui::IMatchScreen {
public:
    static constexpr float NoticeSeconds = 5.0f;

    // Shown while feature 1 is off (the board-independent turn choice).
    engine::Ref<engine::Button> OpenChoiceButton;
    engine::Ref<engine::Button> SendTurnButton;
    // Shown while feature 2 is off.
    engine::Ref<engine::Button> ScreenButtonB;
    // Shown while feature 4 is off.
    engine::Ref<engine::Button> ScreenButtonC;
    // Active while the gate is busy.
    engine::Ref<engine::GameObject> StatusObject;
    engine::Ref<engine::Text> CountdownText;
    engine::Ref<foundation::TimedNotice> Notice;

    // The screen with its buttons, busy line, countdown and an inactive notice.
    static engine::GameObject& CreatePrefab();

    // Without launch options every feature counts as off; without a gate nothing is busy.
    void Construct(foundation::LaunchOptions* launchOptions, net::BattleRequestGate* gate);

    void SetVisible(bool visible) override;

    // The round and seconds of the countdown; negative seconds count as 0.
    void SetCountdown(std::int32_t round, std::int32_t secondsLeft);

private:
    void ApplyLaunchOptions();
    void RefreshCountdown();

    foundation::LaunchOptions* m_launchOptions = nullptr;
    net::BattleRequestGate* m_gate = nullptr;
    std::int32_t m_round = 0;
    std::int32_t m_secondsLeft = 0;
};

} // namespace battle
