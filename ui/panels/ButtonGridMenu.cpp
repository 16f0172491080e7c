/*
 * Shows the server's menu reply as a grid of buttons under three tabs. A tab click or a newly
 * stored reply starts a rebuild: BeginRebuild recolours the tabs and empties the grid, one button
 * is added per record, and LayoutButtons finishes. Button clicks go to the base class, as a
 * command or as an item list request.
 */
#include "ui/panels/ButtonGridMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/AliveCall.h"
#include "ui/model/MenuListReply.h"
#include "ui/prefabs/MenuPrefabParts.h"
#include "ui/TextConstantsServerMenu.h"
#include "ui/widgets/MenuButtonItem.h"

namespace ui {

engine::GameObject& ButtonGridMenu::CreatePrefab()
{
    engine::GameObject& root = MenuPrefabParts::Root(TextConstants::ButtonGridMenuName);
    auto& menu = root.AddComponent<ButtonGridMenu>();
    menu.CommandTab
        = MenuPrefabParts::Tab(root, TextConstants::MenuCommandTabName, TextConstants::MenuCommandTabLabel, 0);
    menu.SecondTab = MenuPrefabParts::Tab(root, TextConstants::MenuSecondTabName, TextConstants::MenuSecondItemTabLabel, 1);
    menu.FirstItemTab
        = MenuPrefabParts::Tab(root, TextConstants::MenuFirstItemTabName, TextConstants::MenuFirstItemTabLabel, 2);
    MenuPrefabParts::Fill(root, menu);
    return root;
}

// A second call would add every click listener again, and one click would then rebuild its tab
// twice.
void ButtonGridMenu::Construct(ScreenSwitcher& screens, net::ServerConnection& connection,
    const MenuCommandList* commandList, const foundation::LaunchOptions* launchOptions)
{
    ConstructBase(screens, connection, commandList, launchOptions);
    FindTabImages(CommandTab.get(), m_commandTabImage, m_commandTabAccent);
    FindTabImages(SecondTab.get(), m_secondTabImage, m_secondTabAccent);
    FindTabImages(FirstItemTab.get(), m_firstItemTabImage, m_firstItemTabAccent);
    const engine::Ref<ButtonGridMenu> self(this);
    if (CommandTab)
        CommandTab->onClick.AddListener(AliveCall(self, &ButtonGridMenu::RebuildCommandTab));
    if (SecondTab)
        SecondTab->onClick.AddListener(AliveCall(self, &ButtonGridMenu::RebuildSecondTab));
    if (FirstItemTab)
        FirstItemTab->onClick.AddListener(AliveCall(self, &ButtonGridMenu::RebuildFirstItemTab));
    // Only colours the tab; its buttons come when a reply is stored or a tab is clicked.
    SelectTab(FirstItemTab.get());
}

// Compares button addresses. The null test matters because a null argument would equal every
// unassigned tab and mark it as selected.
void ButtonGridMenu::SelectTab(const engine::Button* tab)
{
    SetTabColors(m_commandTabImage.get(), m_commandTabAccent.get(), tab && tab == CommandTab.get());
    SetTabColors(m_secondTabImage.get(), m_secondTabAccent.get(), tab && tab == SecondTab.get());
    SetTabColors(m_firstItemTabImage.get(), m_firstItemTabAccent.get(), tab && tab == FirstItemTab.get());
}

bool ButtonGridMenu::BeginRebuild(const engine::Button* tab, bool hasList)
{
    // Selecting and clearing happen even without a list, so the chosen tab then stands over an
    // empty grid, not over another tab's buttons.
    SelectTab(tab);
    ClearButtons();
    return hasList;
}

void ButtonGridMenu::RebuildCommandTab()
{
    const MenuListReply* reply = Reply();
    if (!BeginRebuild(CommandTab.get(), reply && reply->commandRecords))
        return;
    const engine::Ref<ButtonGridMenu> self(this);
    for (const MenuCommandRecord& record : *reply->commandRecords) {
        // The permission is asked only for a state above 0: state 0 gives false and false, state 1
        // with a refused command gives true and false.
        const bool usable = record.state > 0;
        const bool allowed = usable && IsCommandAllowed(record.command);
        // Value and command are copied because the click comes later, when the reply that held the
        // record may have been replaced.
        MenuButtonItem* button = AddButton(usable, allowed, [self, value = record.value, command = record.command] {
            if (self)
                self->OnButtonClicked(value, command);
        });
        // A record without a button is skipped and the remaining ones are still built.
        if (!button)
            continue;
        button->SetText(record.label);
        button->SetBadge(record.count);
    }
    LayoutButtons();
}

// Fits any record type with state, value and label. It adds to the grid as it stands, so
// BeginRebuild has to come first.
template<typename Record>
void ButtonGridMenu::BuildItemButtons(const std::vector<Record>& records)
{
    const engine::Ref<ButtonGridMenu> self(this);
    for (const Record& record : records) {
        const bool usable = record.state > 0;
        const bool allowed = usable && IsItemRequestAllowed(record.value);
        MenuButtonItem* button = AddButton(usable, allowed, [self, value = record.value] {
            if (self)
                self->RequestItemList(value);
        });
        if (button)
            button->SetText(record.label);
    }
    LayoutButtons();
}

void ButtonGridMenu::RebuildSecondTab()
{
    const MenuListReply* reply = Reply();
    // An absent list stops here with an empty grid; a present but empty one still runs the layout.
    if (BeginRebuild(SecondTab.get(), reply && reply->secondItemList))
        BuildItemButtons(*reply->secondItemList);
}

// A stored reply also leads here, so it switches the menu back to this tab even when another one
// was open.
void ButtonGridMenu::RebuildFirstItemTab()
{
    const MenuListReply* reply = Reply();
    if (BeginRebuild(FirstItemTab.get(), reply && reply->firstItemList))
        BuildItemButtons(*reply->firstItemList);
}

} // namespace ui
