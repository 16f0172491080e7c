#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An on/off switch; a click or a Submit flips it. In a group that does not allow switching off,
// the toggle that is on stays on until another one is switched on. onValueChanged is raised only
// when the state changes, and not by SetIsOnWithoutNotify.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None, Fade };

    UIEvent<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return m_group.get(); }
    void SetGroup(ToggleGroup* group);
    // Shown while on (its alpha follows the state).
    Graphic* graphic() const { return m_graphic.get(); }
    void SetGraphic(Graphic* graphic);
    ToggleTransition toggleTransition() const { return m_toggleTransition; }
    void SetToggleTransition(ToggleTransition transition) { m_toggleTransition = transition; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void InternalToggle();
    void ShowState();

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
    ToggleTransition m_toggleTransition = ToggleTransition::Fade;
};

} // namespace engine
