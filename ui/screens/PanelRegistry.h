#pragma once

#include "ui/screens/PanelSwitch.h"

#include <optional>
#include <vector>

namespace ui {

// A panel's identity in the registry: its class (or the port it implements). Naming a panel needs
// only a declaration of the class, so a screen includes no panel header.
using PanelKey = const void*;

namespace detail {
template<typename Panel>
inline constexpr char panelKeyTag = 0;
} // namespace detail

template<typename Panel>
constexpr PanelKey PanelKeyOf() noexcept
{
    return &detail::panelKeyTag<Panel>;
}

// Which screens switch a panel.
enum class PanelGroup {
    // Hidden by every full screen that does not show it or leave it as it is.
    Main,
    // Switched only by the screens that name it.
    Named,
};

// The scene's panels, each registered once when the scene is wired, under its class. Screens look
// their panels up here when they switch them. Main thread only.
class PanelRegistry {
public:
    template<typename Key>
    void Register(Key& panel, PanelGroup group = PanelGroup::Named)
    {
        Register(PanelKeyOf<Key>(), PanelSwitch::Of(panel), group);
    }
    // A panel switched as given, under the key of its class.
    void Register(PanelKey key, PanelSwitch panel, PanelGroup group = PanelGroup::Named);

    // Null when nothing is registered under the key.
    const PanelSwitch* Find(PanelKey key) const;

    struct Entry {
        PanelKey key;
        PanelSwitch panel;
        PanelGroup group;
    };
    // In registration order.
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

} // namespace ui
