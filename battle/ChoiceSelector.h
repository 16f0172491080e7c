#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "net/TurnChoice.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Toggle;
} // namespace engine

namespace battle {

// The panel of four groups of five toggles with which the player picks the moves of one round.
// Groups 1 and 2 form the first half, groups 3 and 4 the second. Each half keeps the toggles that
// are on, oldest first, and every addition enforces the caps: with both wide flags off a round
// holds one first-half pick with up to two second-half picks, two first-half picks alone, or up to
// four second-half picks alone. In paired mode toggle i of group 1 and toggle i of group 2 go on
// and off together. ClearAll and Apply change the toggles silently; every other change runs the
// toggles' own listeners, which may re-enter the selector (MirroringPartner guards the pairs).
// Main thread only.
class ChoiceSelector final : public engine::Behaviour {
public:
    using ToggleList = std::vector<engine::Ref<engine::Toggle>>;

    // Set in the prefab; each group holds five toggles.
    ToggleList Group1Toggles;
    ToggleList Group2Toggles;
    ToggleList Group3Toggles;
    ToggleList Group4Toggles;

    // The panel with its four columns of five labelled toggles, inactive.
    static engine::GameObject& CreatePrefab(engine::GameObject& parent);

    // Adds one listener to every toggle of the four groups (a missing toggle is logged).
    void Start() override;

    void SetPaired(bool on);
    // The wide flags only; nothing else changes.
    void SetLimits(bool firstWide, bool secondWide);
    // All off, silently, and both wide flags off; pairing keeps its value.
    void Reset();
    // Empties both pick lists and turns every toggle off silently.
    void ClearAll();
    // Shows a stored choice as it was stored (no cap is applied; pairing is); null clears all.
    void Apply(const net::TurnChoice* choice);
    // The toggles' state; a missing toggle reads as off.
    net::TurnChoice GetChoice() const;
    // Off also turns off every first-half pick, with notification.
    void SetFirstHalfInteractable(bool on);

    void OnFirstHalfToggled(engine::Toggle& toggle, bool isOn);
    void OnSecondHalfToggled(engine::Toggle& toggle, bool isOn);

    bool PairedMode() const { return m_pairedMode; }
    bool FirstHalfWide() const { return m_firstHalfWide; }
    bool SecondHalfWide() const { return m_secondHalfWide; }
    const ToggleList& FirstHalfPicks() const { return m_firstHalfPicks.value; }
    const ToggleList& SecondHalfPicks() const { return m_secondHalfPicks.value; }

private:
    std::array<const ToggleList*, net::TurnChoice::GroupCount> Groups() const;
    void Wire(const ToggleList& group, bool firstHalf, std::size_t groupNumber);
    void EnforceFirstHalf();
    void EnforceSecondHalf();
    // Sets the oldest pick of the list off, with notification (its listener removes it).
    static void TurnOffOldest(ToggleList& picks);
    // Sets every pick of a snapshot of the list off, with notification.
    static void ClearHalf(const ToggleList& picks);
    void MirrorPartner(engine::Toggle& toggle, bool isOn);
    void NormalizePairs();
    void RefillPicks();

    engine::Transient<ToggleList> m_firstHalfPicks;
    engine::Transient<ToggleList> m_secondHalfPicks;
    bool m_pairedMode = false;
    bool m_mirroringPartner = false;
    bool m_firstHalfWide = false;
    bool m_secondHalfWide = false;
    engine::Transient<bool> m_wired;
};

} // namespace battle
