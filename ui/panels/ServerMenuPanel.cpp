/*
 * Shows the server's menu as two tabs over one shared button grid. Construct wires the tabs, and a
 * stored menu reply or a tab click leads to Rebuild, which replaces the grid with the records of
 * one list. Clicks go back into the base's OnButtonClicked, which calls ShowConfirmDialog for
 * confirm commands; the chosen answer is then sent through the base's connection.
 */
#include "ui/panels/ServerMenuPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/loop/Player.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "net/JsonHelper.h"
#include "net/TextConstantsNet.h"
#include "net/requests/MenuConfirmRequest.h"
#include "ui/AliveCall.h"
#include "ui/dialogs/DialogService.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/model/MenuListReply.h"
#include "ui/prefabs/MenuPrefabParts.h"
#include "ui/TextConstantsServerMenu.h"
#include "ui/TextConstantsUi.h"
#include "ui/widgets/MenuButtonItem.h"

#include <memory>

namespace ui {

engine::GameObject& ServerMenuPanel::CreatePrefab()
{
    engine::GameObject& root = MenuPrefabParts::Root(TextConstants::ServerMenuPanelName);
    auto& panel = root.AddComponent<ServerMenuPanel>();
    panel.FirstTab = MenuPrefabParts::Tab(root, TextConstants::MenuFirstTabName, TextConstants::MenuFirstTabLabel, 0);
    panel.SecondTab = MenuPrefabParts::Tab(root, TextConstants::MenuSecondTabName, TextConstants::MenuSecondTabLabel, 1);
    MenuPrefabParts::Fill(root, panel);
    return root;
}

void ServerMenuPanel::Construct(ScreenSwitcher& screens, net::ServerConnection& connection, DialogService& dialogs,
    const MenuCommandList* commandList, const foundation::LaunchOptions* launchOptions)
{
    m_dialogs.value = &dialogs;
    ConstructBase(screens, connection, commandList, launchOptions);
    // The images must be found before SelectTab runs at the end, since it colours the tabs through
    // them.
    FindTabImages(FirstTab.get(), m_firstTabImage, m_firstTabAccent);
    FindTabImages(SecondTab.get(), m_secondTabImage, m_secondTabAccent);
    const engine::Ref<ServerMenuPanel> self(this);
    if (FirstTab)
        FirstTab->onClick.AddListener(AliveCall(self, &ServerMenuPanel::RebuildFirstList));
    if (SecondTab)
        SecondTab->onClick.AddListener(AliveCall(self, &ServerMenuPanel::RebuildSecondList));
    // Only colours the tab; the grid stays empty until a menu reply arrives.
    SelectTab(FirstTab.get());
}

void ServerMenuPanel::SelectTab(const engine::Button* tab)
{
    // The test for null keeps a null tab from matching an unset FirstTab, so SelectTab(nullptr)
    // shows both tabs as inactive.
    SetTabColors(m_firstTabImage.get(), m_firstTabAccent.get(), tab && tab == FirstTab.get());
    SetTabColors(m_secondTabImage.get(), m_secondTabAccent.get(), tab && tab == SecondTab.get());
}

void ServerMenuPanel::RebuildFirstList()
{
    Rebuild(FirstTab.get(), Reply() ? &Reply()->firstList : nullptr);
}

void ServerMenuPanel::RebuildSecondList()
{
    Rebuild(SecondTab.get(), Reply() ? &Reply()->secondList : nullptr);
}

// A null list means that no reply is stored, an empty optional that the reply lacks this list;
// both leave the grid cleared. A present list without records still goes through the layout.
void ServerMenuPanel::Rebuild(const engine::Button* tab, const std::optional<std::vector<MenuButtonRecord>>* list)
{
    SelectTab(tab);
    ClearButtons();
    if (!list || !*list)
        return;
    const engine::Ref<ServerMenuPanel> self(this);
    for (const MenuButtonRecord& record : **list) {
        // A record with state 0 or below still gets its button, but a disabled one, and its
        // command is not checked.
        const bool usable = record.state > 0;
        const bool allowed = usable && IsCommandAllowed(record.command);
        // Value and command are copied into the click, because the next menu reply replaces the
        // records.
        MenuButtonItem* button = AddButton(usable, allowed, [self, value = record.value, command = record.command] {
            if (self)
                self->OnButtonClicked(value, command);
        });
        if (button)
            button->Setup(record.label, record.count);
    }
    // Runs once after the loop, since row heights and content height depend on the complete set of
    // buttons.
    LayoutButtons();
}

void ServerMenuPanel::ShowConfirmDialog(const std::string& value)
{
    if (!m_dialogs.value)
        return;
    const auto choice1 = std::make_shared<DialogButton>(std::string(TextConstants::MenuConfirmChoice1));
    const auto choice2 = std::make_shared<DialogButton>(std::string(TextConstants::MenuConfirmChoice2));
    const auto choice3 = std::make_shared<DialogButton>(std::string(TextConstants::MenuConfirmChoice3));
    const auto close = std::make_shared<DialogButton>(std::string(TextConstants::ButtonLabelA));
    // The buttons are shared objects, so the callbacks assigned below reach them after Show. They
    // need m_dialog, which has its value only once Show returns.
    m_dialog.value = m_dialogs.value->Show(TextConstants::MenuConfirmMessage, {choice1, choice2, choice3, close});
    const engine::Ref<ServerMenuPanel> self(this);
    // An answered dialog closes, so that the command is answered once.
    const auto answer = [self, value](std::string_view choice) {
        // The choice is captured as a view, so only text that outlives the dialog, such as the
        // constants below, may be passed in.
        return [self, value, choice] {
            if (!self)
                return;
            self->SendConfirm(value, choice);
            DialogWindow::Close(self->m_dialog.value);
        };
    };
    choice1->Callback = answer(TextConstants::StatusOk);
    choice2->Callback = answer(TextConstants::MenuConfirmValue2);
    choice3->Callback = answer(TextConstants::MenuConfirmValue3);
    // Closes without calling SendConfirm, so the server gets no answer.
    close->Callback = [self] {
        if (self)
            DialogWindow::Close(self->m_dialog.value);
    };
}

void ServerMenuPanel::SendConfirm(const std::string& value, std::string_view choice)
{
    net::MenuConfirmRequest request;
    request.MenuId = value;
    request.Answer = std::string(choice);
    Send(net::JsonHelper::Serialize(request));
}

void ServerMenuPanel::OnConfirmCommandAccepted()
{
    // Loads the active scene by its own build index; without a current player nothing happens.
    if (engine::Player* player = engine::Player::TryCurrent())
        player->scenes().LoadScene(player->scenes().GetActiveScene().buildIndex());
}

} // namespace ui
