#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "ui/panels/ServerMenuBase.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace ui {

class DialogService;
class DialogWindow;
struct MenuButtonRecord;

// The server's menu in two tabs, each filled from one list of the server's menu reply (a new
// reply shows the first). A click on a button becomes a request, an event that asks another part
// for a cell, a text or a number, or a confirmation dialog; then the menu goes back. A good reply
// to a confirmed command reloads the active scene. Main thread only.
class ServerMenuPanel final : public ServerMenuBase {
public:
    ServerMenuPanel()
        : ServerMenuBase(ConfirmCommands::InDialog)
    {
    }

    engine::Ref<engine::Button> FirstTab;
    engine::Ref<engine::Button> SecondTab;

    // ServerMenuPanel below the server panel's title: two tabs, the back button and the button
    // grid's content, over no background of its own; its button template is a MenuButtonItem
    // prefab.
    static engine::GameObject& CreatePrefab();

    // The services outlive the panel; the command list and the launch options may be absent
    // (every command is admitted then). Call it once.
    void Construct(ScreenSwitcher& screens, net::ServerConnection& connection, DialogService& dialogs,
        const MenuCommandList* commandList, const foundation::LaunchOptions* launchOptions);

    void SelectTab(const engine::Button* tab);
    void RebuildFirstList();
    void RebuildSecondList();
    // The four-button dialog: three choices that answer the confirm command with their values,
    // and ButtonLabelA, which only closes it.
    void ShowConfirmDialog(const std::string& value) override;

    const engine::Ref<DialogWindow>& ConfirmDialog() const { return m_dialog.value; }

private:
    void OnMenuReplyStored() override { RebuildFirstList(); }
    void OnConfirmCommandAccepted() override;
    void Rebuild(const engine::Button* tab, const std::optional<std::vector<MenuButtonRecord>>* list);
    void SendConfirm(const std::string& value, std::string_view choice);

    engine::Ref<engine::Image> m_firstTabImage;
    engine::Ref<engine::Image> m_firstTabAccent;
    engine::Ref<engine::Image> m_secondTabImage;
    engine::Ref<engine::Image> m_secondTabAccent;
    engine::Transient<DialogService*> m_dialogs;
    engine::Transient<engine::Ref<DialogWindow>> m_dialog;
};

} // namespace ui
