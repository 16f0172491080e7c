#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; without allowSwitchOff, also at least one once any
// was on. Toggles join the group while they are enabled.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_allowSwitchOff = value; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Switches every other toggle off (raising their listeners when `sendCallback`).
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Switches the first toggle on when switching off is not allowed and none is on.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }

private:
    std::vector<Toggle*> Toggles() const;

    bool m_allowSwitchOff = false;
    Transient<std::vector<Ref<Toggle>>> m_toggles;
};

} // namespace engine
