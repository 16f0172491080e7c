#pragma once

#include "engine/core/Ref.h"
#include "ui/panels/ServerMenuBase.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
}

namespace ui {

// The battle session's server-driven menu in three tabs: the commands of the server's menu reply
// (each with its count as a badge) and two lists of items, whose buttons ask for an item list.
// The battle request gate answers its cell and text events. Unlike the server menu it sends the
// confirm commands as plain commands and never reloads the scene, and it logs every click and
// every answer it sends. Main thread only.
class ButtonGridMenu final : public ServerMenuBase {
public:
    ButtonGridMenu()
        : ServerMenuBase(ConfirmCommands::AsCommands)
    {
    }

    engine::Ref<engine::Button> CommandTab;
    engine::Ref<engine::Button> SecondTab;
    // Selected first.
    engine::Ref<engine::Button> FirstItemTab;

    // ButtonGridMenu: three tabs, the back button and the button grid's content, over no
    // background of its own.
    static engine::GameObject& CreatePrefab();

    // As ServerMenuPanel::Construct, without the dialogs. Call it once.
    void Construct(ScreenSwitcher& screens, net::ServerConnection& connection, const MenuCommandList* commandList,
        const foundation::LaunchOptions* launchOptions);

    void SelectTab(const engine::Button* tab);
    void RebuildCommandTab();
    void RebuildSecondTab();
    void RebuildFirstItemTab();

private:
    void OnMenuReplyStored() override { RebuildFirstItemTab(); }
    // Selects the tab and clears the buttons; false when there is nothing to show.
    bool BeginRebuild(const engine::Button* tab, bool hasList);
    template<typename Record>
    void BuildItemButtons(const std::vector<Record>& records);

    engine::Ref<engine::Image> m_commandTabImage;
    engine::Ref<engine::Image> m_commandTabAccent;
    engine::Ref<engine::Image> m_secondTabImage;
    engine::Ref<engine::Image> m_secondTabAccent;
    engine::Ref<engine::Image> m_firstItemTabImage;
    engine::Ref<engine::Image> m_firstItemTabAccent;
};

} // namespace ui
