/*
 * Builds a switch from a component or a view and routes Set to whichever it holds. m_isObject
 * remembers that a scene object was given, so an empty m_object can be read as destroyed.
 */
#include "ui/screens/PanelSwitch.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "ui/ports/IPanelView.h"
#include "ui/screens/PanelVisibility.h"
#include "ui/TextConstantsPanels.h"

namespace ui {

PanelSwitch PanelSwitch::Generic(engine::Component& panel)
{
    PanelSwitch result;
    result.m_object = &panel;
    result.m_isObject = true;
    return result;
}

PanelSwitch PanelSwitch::View(IPanelView& view)
{
    PanelSwitch result;
    result.m_view = &view;
    // A view that is not an engine object gets no liveness check.
    if (auto* object = dynamic_cast<engine::Object*>(&view)) {
        result.m_object = object;
        result.m_isObject = true;
    }
    return result;
}

void PanelSwitch::Set(bool visible) const
{
    if (m_isObject && !m_object) {
        engine::Debug::LogError(TextConstants::PanelGoneLog);
        return;
    }
    // Without a view the switch came from Generic, so m_object refers to a Component and the
    // downcast holds.
    if (m_view)
        m_view->SetVisible(visible);
    else
        PanelVisibility::SetVisible(static_cast<engine::Component&>(*m_object), visible);
}

} // namespace ui
