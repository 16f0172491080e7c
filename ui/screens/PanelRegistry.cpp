/*
 * Stores panels in registration order and finds one by a linear scan on its key.
 */
#include "ui/screens/PanelRegistry.h"

#include <algorithm>
#include <cassert>

namespace ui {

void PanelRegistry::Register(PanelKey key, PanelSwitch panel, PanelGroup group)
{
    assert(!Find(key) && "a panel is registered once");
    m_entries.push_back({key, panel, group});
}

const PanelSwitch* PanelRegistry::Find(PanelKey key) const
{
    const auto found = std::ranges::find(m_entries, key, &Entry::key);
    // Points into the vector, so a later Register can invalidate it.
    return found == m_entries.end() ? nullptr : &found->panel;
}

} // namespace ui
