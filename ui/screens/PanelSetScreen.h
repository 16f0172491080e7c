#pragma once

#include "ui/ports/IScreen.h"
#include "ui/screens/PanelRegistry.h"

#include <optional>
#include <utility>
#include <vector>

namespace ui {

// The base of the panel screens. A screen names the panels it shows; a full screen also hides
// every main panel of the registry that it neither shows nor keeps (see PanelGroup), an overlay
// hides nothing it does not name. Entering hides, then shows; leaving hides one panel (or does
// what the screen overrides Exit with). The panels are the scene's and outlive the screens; a
// panel missing from the registry is a logged error and is skipped. Main thread only.
class PanelSetScreen : public IScreen {
public:
    void Enter() override;
    void Exit() override;

protected:
    // What a screen switches, by panel class.
    class Table {
    public:
        // Also hidden on entering (named panels, or a panel an overlay covers).
        template<typename... Panels>
        Table Hides() &&
        {
            (m_hides.push_back(PanelKeyOf<Panels>()), ...);
            return std::move(*this);
        }
        // Main panels a full screen leaves as they are.
        template<typename... Panels>
        Table Keeps() &&
        {
            (m_keeps.push_back(PanelKeyOf<Panels>()), ...);
            return std::move(*this);
        }
        template<typename Panel>
        Table ExitHides() &&
        {
            m_exitHides = PanelKeyOf<Panel>();
            return std::move(*this);
        }

    private:
        friend class PanelSetScreen;

        bool m_hidesTheRest = false;
        std::vector<PanelKey> m_shows;
        std::vector<PanelKey> m_hides;
        std::vector<PanelKey> m_keeps;
        std::optional<PanelKey> m_exitHides;
    };

    // A full screen: these panels, in order, over no other main panel.
    template<typename... Panels>
    static Table Showing()
    {
        Table table;
        table.m_hidesTheRest = true;
        (table.m_shows.push_back(PanelKeyOf<Panels>()), ...);
        return table;
    }
    // An overlay: these panels, in order, over the current ones.
    template<typename... Panels>
    static Table Over()
    {
        Table table;
        (table.m_shows.push_back(PanelKeyOf<Panels>()), ...);
        return table;
    }

    PanelSetScreen(const PanelRegistry& panels, Table table)
        : m_panels(panels)
        , m_table(std::move(table))
    {
    }

    // Switches the registered panel, or logs that it is missing.
    void Set(PanelKey panel, bool visible) const;

private:
    const PanelRegistry& m_panels;
    Table m_table;
};

} // namespace ui
