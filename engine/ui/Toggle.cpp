/*
 * Switches a toggle's state through one path, Set, which a click, a Submit and the public setters
 * all reach. Set asks the group whether switching off is allowed, stores the state, lets the group
 * switch the others off, then updates the graphic and raises the event. Enabling and disabling
 * join and leave the group.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Set(bool value, bool notify)
{
    if (value == m_isOn)
        return;
    ToggleGroup* owner = m_group.get();
    // A disabled toggle or group is exempt from the group's rules.
    const bool inGroup = owner && owner->isActiveAndEnabled() && isActiveAndEnabled();
    if (inGroup && !value && !owner->allowSwitchOff()) {
        bool anotherOn = false;
        for (Toggle* other : owner->ActiveToggles())
            anotherOn = anotherOn || other != this;
        if (!anotherOn)
            return; // the group keeps one toggle on
    }
    // Must come before NotifyToggleOn: the others call Set(false) and find this toggle already on,
    // so the group lets them go off.
    m_isOn = value;
    Ref<Toggle> alive(this);
    if (inGroup && value)
        owner->NotifyToggleOn(*this, notify);
    // Listeners of the other toggles may have destroyed this one.
    if (!alive)
        return;
    ShowState();
    if (notify)
        onValueChanged.Invoke(m_isOn);
}

void Toggle::ShowState()
{
    if (Graphic* shown = m_graphic.get())
        shown->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, m_toggleTransition == ToggleTransition::Fade ? 0.1f : 0.0f, true);
}

void Toggle::SetGraphic(Graphic* graphic)
{
    m_graphic = Ref<Graphic>(graphic);
    ShowState();
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = m_group.get())
        old->UnregisterToggle(*this);
    m_group = Ref<ToggleGroup>(group);
    // A disabled toggle only remembers the group; OnEnable registers it.
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (m_isOn)
            group->NotifyToggleOn(*this);
    }
}

void Toggle::InternalToggle()
{
    if (!IsInteractable())
        return;
    SetIsOn(!m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* owner = m_group.get()) {
        owner->RegisterToggle(*this);
        if (m_isOn && owner->isActiveAndEnabled())
            owner->NotifyToggleOn(*this);
    }
    ShowState();
}

void Toggle::OnDisable()
{
    if (ToggleGroup* owner = m_group.get())
        owner->UnregisterToggle(*this);
    Selectable::OnDisable();
}

} // namespace engine
