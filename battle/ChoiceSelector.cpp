/*
 * Builds the panel of toggles and keeps, for each half of a round, a list of the toggles that are
 * on, oldest first. A click reaches the half's handler through the listener that Start adds; the
 * handler updates its list and then enforces the caps by switching toggles off, which runs the
 * same listeners again. The enforcing code therefore leaves the removal of a live toggle to its
 * listener. Silent changes bypass the listeners, so the lists have to be cleared or refilled by
 * hand after them.
 */
#include "battle/ChoiceSelector.h"

#include "battle/TextConstantsBattle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/prefabs/PrefabParts.h"

#include <algorithm>
#include <string>

namespace battle {

namespace {

using engine::Ref;
using engine::Toggle;
using ToggleList = ChoiceSelector::ToggleList;

bool Present(const Ref<Toggle>& toggle) { return static_cast<bool>(toggle); }

// The index of the toggle in the group, or -1 (a destroyed toggle counts as missing).
int IndexOfToggle(const ToggleList& group, const Toggle& toggle)
{
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (group[i] && group[i].get() == &toggle)
            return static_cast<int>(i);
    }
    return -1;
}

bool Contains(const ToggleList& picks, const Toggle& toggle)
{
    return std::any_of(picks.begin(), picks.end(), [&](const Ref<Toggle>& pick) { return pick.get() == &toggle; });
}

void Remove(ToggleList& picks, const Toggle& toggle)
{
    // Destroyed toggles are dropped along with the given one, since nothing else reports that they
    // are gone.
    std::erase_if(picks, [&](const Ref<Toggle>& pick) { return !pick || pick.get() == &toggle; });
}

int Count(const ToggleList& picks) { return static_cast<int>(picks.size()); }

void AppendOn(ToggleList& picks, const ToggleList& group)
{
    for (const Ref<Toggle>& toggle : group) {
        if (toggle && toggle->isOn())
            picks.push_back(toggle);
    }
}

} // namespace

engine::GameObject& ChoiceSelector::CreatePrefab(engine::GameObject& parent)
{
    using ui::PrefabParts;
    constexpr float columnWidth = 170.0f;
    constexpr float rowHeight = 36.0f;
    // Six rows, one for the title and five for the moves: 170 * 4 + 20 = 700 wide and 36 * 6 + 10
    // = 226 high.
    const engine::Vector2 size {columnWidth * 4.0f + 20.0f, rowHeight * 6.0f + 10.0f};
    engine::GameObject& panel
        = PrefabParts::Element(parent, TextConstants::ChoiceSelectorName, {0.5f, 0.5f}, size, {0.0f, 40.0f});
    panel.AddComponent<engine::Image>().SetColor(engine::Color(0.1f, 0.12f, 0.18f, 0.92f));
    auto& selector = panel.AddComponent<ChoiceSelector>();
    ToggleList* groups[] = {&selector.Group1Toggles, &selector.Group2Toggles, &selector.Group3Toggles,
        &selector.Group4Toggles};
    for (std::size_t g = 0; g < net::TurnChoice::GroupCount; ++g) {
        const std::string groupName = std::string(TextConstants::ChoiceGroupPrefix) + std::to_string(g + 1);
        const float x = 10.0f + columnWidth * static_cast<float>(g);
        engine::Text& title = PrefabParts::TextAt(panel, groupName, {0.0f, 1.0f}, {columnWidth, rowHeight}, {x, -6.0f});
        title.SetText(std::string(TextConstants::ChoiceGroupTitles[g]));
        for (std::size_t i = 0; i < net::TurnChoice::MovesPerGroup; ++i) {
            const std::string label = std::string(TextConstants::ChoiceGroupTitles[g]) + " " + std::to_string(i + 1);
            const std::string name = groupName + std::string(TextConstants::ChoiceMovePrefix) + std::to_string(i + 1);
            // The title takes the first row, so the first move sits at -6 - 36 = -42 and the fifth
            // at -6 - 180 = -186.
            const float y = -6.0f - rowHeight * static_cast<float>(i + 1);
            groups[g]->push_back(PrefabParts::Switch(panel, name, label, {0.0f, 1.0f}, {x, y}));
        }
    }
    panel.SetActive(false);
    return panel;
}

std::array<const ToggleList*, net::TurnChoice::GroupCount> ChoiceSelector::Groups() const
{
    return {&Group1Toggles, &Group2Toggles, &Group3Toggles, &Group4Toggles};
}

void ChoiceSelector::Start()
{
    // Wiring twice would add every listener again, and one click would then be handled twice.
    if (std::exchange(m_wired.value, true))
        return;
    const auto groups = Groups();
    // Indexes 0 and 1 form the first half; the number passed on for the log counts from 1.
    for (std::size_t g = 0; g < groups.size(); ++g)
        Wire(*groups[g], g < 2, g + 1);
}

void ChoiceSelector::Wire(const ToggleList& group, bool firstHalf, std::size_t groupNumber)
{
    // A short group is logged but still wired with the toggles it has.
    if (group.size() < net::TurnChoice::MovesPerGroup)
        engine::Debug::LogError(std::string(TextConstants::ChoiceGroupShortLog) + std::to_string(groupNumber));
    const Ref<ChoiceSelector> self(this);
    for (const Ref<Toggle>& toggle : group) {
        if (!toggle) {
            engine::Debug::LogError(std::string(TextConstants::ChoiceToggleMissingLog) + std::to_string(groupNumber));
            continue;
        }
        // The toggle outlives neither the selector's panel nor itself; both are checked anyway.
        const Ref<Toggle> bound = toggle;
        (void)toggle->onValueChanged.AddListener([self, bound, firstHalf](bool isOn) {
            if (!self || !bound)
                return;
            if (firstHalf)
                self->OnFirstHalfToggled(*bound, isOn);
            else
                self->OnSecondHalfToggled(*bound, isOn);
        });
    }
}

void ChoiceSelector::SetPaired(bool on)
{
    m_pairedMode = on;
    if (on)
        NormalizePairs();
}

void ChoiceSelector::SetLimits(bool firstWide, bool secondWide)
{
    m_firstHalfWide = firstWide;
    m_secondHalfWide = secondWide;
}

void ChoiceSelector::Reset()
{
    ClearAll();
    m_firstHalfWide = false;
    m_secondHalfWide = false;
}

void ChoiceSelector::ClearAll()
{
    // The lists are emptied here because the silent switch below runs no listener that would
    // remove the picks.
    m_firstHalfPicks->clear();
    m_secondHalfPicks->clear();
    for (const ToggleList* group : Groups()) {
        for (const Ref<Toggle>& toggle : *group) {
            if (toggle)
                toggle->SetIsOnWithoutNotify(false);
        }
    }
}

void ChoiceSelector::Apply(const net::TurnChoice* choice)
{
    if (!choice) {
        ClearAll();
        return;
    }
    const auto groups = Groups();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const ToggleList& group = *groups[g];
        // The smaller size bounds the loop, so neither the group nor the stored moves are read
        // past their end.
        const std::size_t count = std::min(group.size(), choice->Groups[g].size());
        for (std::size_t i = 0; i < count; ++i) {
            if (group[i])
                group[i]->SetIsOnWithoutNotify(choice->Groups[g][i]);
        }
    }
    // The silent changes left the lists stale. The refill orders the picks by group and index, so
    // after an Apply the oldest pick is the first in that order, not the first one clicked.
    RefillPicks();
    if (m_pairedMode)
        NormalizePairs();
}

net::TurnChoice ChoiceSelector::GetChoice() const
{
    net::TurnChoice choice;
    const auto groups = Groups();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const ToggleList& group = *groups[g];
        for (std::size_t i = 0; i < net::TurnChoice::MovesPerGroup && i < group.size(); ++i)
            choice.Groups[g][i] = group[i] && group[i]->isOn();
    }
    return choice;
}

void ChoiceSelector::SetFirstHalfInteractable(bool on)
{
    for (const ToggleList* group : {&Group1Toggles, &Group2Toggles}) {
        for (const Ref<Toggle>& toggle : *group) {
            if (toggle)
                toggle->SetInteractable(on);
        }
    }
    if (!on)
        ClearHalf(m_firstHalfPicks.value);
}

void ChoiceSelector::OnFirstHalfToggled(Toggle& toggle, bool isOn)
{
    // The partner changes first and so stands before the clicked toggle in the list. With a cap of
    // 2 and the pair A1, A2 on, clicking B1 turns B2 on and pushes out one of the old pair; adding
    // B1 then pushes out the other, which leaves B2 and B1.
    if (m_pairedMode && !m_mirroringPartner)
        MirrorPartner(toggle, isOn);
    if (!isOn) {
        Remove(m_firstHalfPicks.value, toggle);
        return;
    }
    if (!Contains(m_firstHalfPicks.value, toggle))
        m_firstHalfPicks->push_back(Ref<Toggle>(&toggle));
    EnforceFirstHalf();
}

void ChoiceSelector::OnSecondHalfToggled(Toggle& toggle, bool isOn)
{
    if (!isOn) {
        Remove(m_secondHalfPicks.value, toggle);
        return;
    }
    if (!Contains(m_secondHalfPicks.value, toggle))
        m_secondHalfPicks->push_back(Ref<Toggle>(&toggle));
    EnforceSecondHalf();
}

// Runs after an addition to the first half and makes the second half give way. Unpaired with the
// wide flag off, a second pick clears the second half and a third turns the oldest pick off. With
// the flag on, four picks may stay, and the second half is cleared only when it holds two or more
// beside those four.
void ChoiceSelector::EnforceFirstHalf()
{
    ToggleList& first = m_firstHalfPicks.value;
    ToggleList& second = m_secondHalfPicks.value;
    if (!m_pairedMode) {
        if (!m_firstHalfWide) {
            if (Count(first) > 1 || Count(second) > 2)
                ClearHalf(second);
            if (Count(first) > 2)
                TurnOffOldest(first);
        } else {
            if (Count(first) > 3 && Count(second) > 1)
                ClearHalf(second);
            if (Count(first) > 4)
                TurnOffOldest(first);
        }
        return;
    }
    // SetLimits can lower the cap from 4 to 2 without touching the picks, so more than one may
    // have to go here.
    const int cap = m_firstHalfWide ? 4 : 2;
    while (Count(first) > cap) {
        const std::size_t before = first.size();
        TurnOffOldest(first);
        if (first.size() >= before)
            break; // a toggle that would not go off: nothing more can be done
    }
    if (Count(first) > 0 && Count(second) > 0 && !m_firstHalfWide)
        ClearHalf(second);
}

// The counterpart of EnforceFirstHalf: the new second-half pick stays and the first half gives
// way. With the wide flag off, one first-half pick survives beside two second-half picks but not
// beside three. The cap of four holds for either value of the flag.
void ChoiceSelector::EnforceSecondHalf()
{
    ToggleList& first = m_firstHalfPicks.value;
    ToggleList& second = m_secondHalfPicks.value;
    if (!m_secondHalfWide) {
        if (Count(second) > 2 || Count(first) > 1)
            ClearHalf(first);
    } else if (Count(second) > 3 && Count(first) > 1) {
        ClearHalf(first);
    }
    if (Count(second) > 4)
        TurnOffOldest(second);
}

void ChoiceSelector::TurnOffOldest(ToggleList& picks)
{
    if (picks.empty())
        return;
    // The copy keeps the toggle reachable while its own listener erases the front entry of this
    // list.
    const Ref<Toggle> oldest = picks.front();
    if (!oldest) {
        picks.erase(picks.begin());
        return;
    }
    oldest->SetIsOn(false);
}

void ChoiceSelector::ClearHalf(const ToggleList& picks)
{
    // Each listener erases its toggle from the live list, which would break a loop over that list.
    const ToggleList snapshot = picks;
    for (const Ref<Toggle>& toggle : snapshot) {
        if (toggle)
            toggle->SetIsOn(false);
    }
}

void ChoiceSelector::MirrorPartner(Toggle& toggle, bool isOn)
{
    int index = IndexOfToggle(Group1Toggles, toggle);
    const ToggleList* partners = &Group2Toggles;
    if (index < 0) {
        index = IndexOfToggle(Group2Toggles, toggle);
        partners = &Group1Toggles;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= partners->size())
        return;
    const Ref<Toggle> partner = (*partners)[static_cast<std::size_t>(index)];
    // A partner that already has the wanted state needs no change and no further round of
    // listeners.
    if (!partner || partner->isOn() == isOn)
        return;
    // While the flag is set, the partner's listener updates the picks but does not mirror back to
    // this toggle.
    m_mirroringPartner = true;
    partner->SetIsOn(isOn);
    m_mirroringPartner = false;
}

// Leaves at most one pair on, the highest index where either toggle is on. With toggle 1 of group
// 1 and toggle 3 of group 2 on, pair 3 stays and pair 1 goes off. With none on, keep stays -1 and
// every usable pair is set off. A pair with a missing toggle is left alone.
void ChoiceSelector::NormalizePairs()
{
    const std::size_t n = std::min(Group1Toggles.size(), Group2Toggles.size());
    const auto usable = [&](std::size_t i) { return Present(Group1Toggles[i]) && Present(Group2Toggles[i]); };
    int keep = -1;
    for (std::size_t i = 0; i < n; ++i) {
        if (usable(i) && (Group1Toggles[i]->isOn() || Group2Toggles[i]->isOn()))
            keep = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!usable(i))
            continue;
        const bool on = static_cast<int>(i) == keep;
        m_mirroringPartner = true;
        // Either toggle may be destroyed by a listener of the other.
        if (Group1Toggles[i])
            Group1Toggles[i]->SetIsOn(on);
        if (Group2Toggles[i])
            Group2Toggles[i]->SetIsOn(on);
        m_mirroringPartner = false;
    }
    // Before Start there are no listeners to maintain the list, so it is rebuilt from the toggles'
    // real state.
    m_firstHalfPicks->clear();
    AppendOn(m_firstHalfPicks.value, Group1Toggles);
    AppendOn(m_firstHalfPicks.value, Group2Toggles);
}

void ChoiceSelector::RefillPicks()
{
    m_firstHalfPicks->clear();
    m_secondHalfPicks->clear();
    AppendOn(m_firstHalfPicks.value, Group1Toggles);
    AppendOn(m_firstHalfPicks.value, Group2Toggles);
    AppendOn(m_secondHalfPicks.value, Group3Toggles);
    AppendOn(m_secondHalfPicks.value, Group4Toggles);
}

} // namespace battle
