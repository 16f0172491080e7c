/*
 * Applies a screen's table to the registered panels. Named panels go through Set and its lookup,
 * while the sweep over the main group switches the registry's entries directly.
 */
#include "ui/screens/PanelSetScreen.h"

#include "engine/core/Log.h"
#include "ui/TextConstantsPanels.h"

#include <algorithm>

namespace ui {

namespace {

bool Names(const std::vector<PanelKey>& panels, PanelKey panel) { return std::ranges::find(panels, panel) != panels.end(); }

} // namespace

void PanelSetScreen::Enter()
{
    if (m_table.m_hidesTheRest) {
        for (const PanelRegistry::Entry& entry : m_panels.Entries()) {
            if (entry.group == PanelGroup::Main && !Names(m_table.m_shows, entry.key)
                && !Names(m_table.m_keeps, entry.key))
                entry.panel.Set(false);
        }
    }
    // Runs before the shows, so a panel named in both lists ends up visible.
    for (PanelKey panel : m_table.m_hides)
        Set(panel, false);
    for (PanelKey panel : m_table.m_shows)
        Set(panel, true);
}

void PanelSetScreen::Exit()
{
    // Without an exit panel in the table, leaving switches nothing.
    if (m_table.m_exitHides)
        Set(*m_table.m_exitHides, false);
}

void PanelSetScreen::Set(PanelKey panel, bool visible) const
{
    if (const PanelSwitch* found = m_panels.Find(panel))
        found->Set(visible);
    else
        engine::Debug::LogError(TextConstants::PanelNotRegisteredLog);
}

} // namespace ui
