/*
 * Holds handles to the registered toggles in the order they joined and makes them exclusive by
 * calling Toggle::Set on the others. Set in turn reads ActiveToggles to decide whether a toggle
 * may go off, so group and toggle call back into each other while one change is under way.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const
{
    std::vector<Toggle*> toggles;
    for (const auto& toggle : m_toggles.value) {
        if (toggle)
            toggles.push_back(toggle.get());
    }
    return toggles;
}

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    auto& toggles = m_toggles.value;
    // Handles of destroyed toggles are swept here; a second registration of the same toggle adds
    // no entry.
    std::erase_if(toggles, [](const Ref<Toggle>& entry) { return !entry; });
    if (std::find(toggles.begin(), toggles.end(), Ref<Toggle>(toggle)) == toggles.end())
        toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle)
{
    std::erase_if(m_toggles.value, [&](const Ref<Toggle>& entry) { return !entry || entry.get() == &toggle; });
}

// `toggle` must already be on; otherwise, without allowSwitchOff, the last other one on would
// refuse to go off.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback)
{
    // Listeners run in between and may destroy toggles: walk handles.
    const auto toggles = m_toggles.value;
    for (const auto& other : toggles) {
        if (other && other.get() != &toggle)
            other->Set(false, sendCallback);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> active;
    for (Toggle* toggle : Toggles()) {
        if (toggle->isOn())
            active.push_back(toggle);
    }
    return active;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const
{
    const auto active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    const bool allowed = m_allowSwitchOff;
    // Lifted for the loop, or the last toggle on would refuse to switch off.
    m_allowSwitchOff = true;
    const auto toggles = m_toggles.value;
    for (const auto& toggle : toggles) {
        if (toggle)
            toggle->Set(false, sendCallback);
    }
    m_allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState()
{
    const auto toggles = Toggles();
    if (!m_allowSwitchOff && !AnyTogglesOn() && !toggles.empty())
        toggles.front()->SetIsOn(true);
    // With A and C both on, A, registered earlier, stays on and C goes off.
    if (Toggle* first = GetFirstActiveToggle())
        NotifyToggleOn(*first);
}

} // namespace engine
