/*
 * Turns a click on a server-sent menu button into a request, an event or a dialog, and acts on the
 * server's answer. A good menu reply is stored and handed to the derived menu, which fills the
 * grid through AddButton and LayoutButtons. OnButtonClicked checks admission, dispatches by
 * command group and keeps the command as pending; the next command reply consumes it to pick the
 * follow-up. ConstructBase has to come first, since it supplies the connection and subscribes to
 * both kinds of reply.
 */
#include "ui/panels/ServerMenuBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/settings/LaunchOptions.h"
#include "foundation/text/ReservedNames.h"
#include "net/JsonHelper.h"
#include "net/ServerConnection.h"
#include "net/ServerMessage.h"
#include "net/TextConstantsNet.h"
#include "net/requests/ItemListRequest.h"
#include "net/requests/MenuCommandRequest.h"
#include "net/requests/MenuCommandStatusRequest.h"
#include "net/requests/MenuPairRequest.h"
#include "net/requests/MenuSelectRequest.h"
#include "net/requests/MenuValueRequest.h"
#include "ui/AliveCall.h"
#include "ui/model/MenuCommandList.h"
#include "ui/model/MenuListReply.h"
#include "ui/screens/MatchPanelScreen.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/TextConstantsServerMenu.h"
#include "ui/widgets/MenuButtonItem.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {

bool IsOneOf(std::string_view command, std::initializer_list<std::string_view> names)
{
    return std::find(names.begin(), names.end(), command) != names.end();
}

bool IsCellCommand(std::string_view command)
{
    using namespace TextConstants;
    return IsOneOf(command, {MenuKeyA, MenuCellCommand2, MenuCellCommand3, MenuKeyB, MenuCellCommand5, MenuKeyC});
}

// Commands in this group are answered with a string, which OnButtonClicked sends as the Selection
// of a MenuSelectRequest.
bool IsTextCommand(std::string_view command)
{
    using namespace TextConstants;
    return IsOneOf(command, {MenuTextCommand1, MenuTextCommand2, MenuTextCommand3, MenuTextCommand4});
}

// This group has no branch of its own in OnButtonClicked; it matters only in OnCommandReply, where
// it selects the CommandConfirmed event.
bool IsSessionCommand(std::string_view command)
{
    using namespace TextConstants;
    return IsOneOf(command, {MenuSessionCommand1, MenuSessionCommand2, MenuSessionCommand3});
}

bool IsConfirmCommand(std::string_view command)
{
    return IsOneOf(command, {TextConstants::MenuConfirmCommand1, TextConstants::MenuConfirmCommand2});
}

} // namespace

void ServerMenuBase::ConstructBase(ScreenSwitcher& screens, net::ServerConnection& connection,
    const MenuCommandList* commandList, const foundation::LaunchOptions* launchOptions)
{
    m_screens.value = &screens;
    m_connection.value = &connection;
    m_commandList.value = commandList;
    m_launchOptions.value = launchOptions;
    // The callbacks hold a Ref and test it on each call instead of capturing a bare this, so a
    // late click or reply does nothing once the menu is gone.
    const engine::Ref<ServerMenuBase> self(this);
    if (BackButton)
        BackButton->onClick.AddListener(AliveCall(self, &ServerMenuBase::GoBack));
    m_subscriptions += connection.On(TextConstants::MessageTypeMenu,
        [self](const net::ServerMessage& message, const std::string& text) {
            if (self)
                self->OnMenuReply(message, text);
        });
    m_subscriptions += connection.On(
        TextConstants::MessageTypeCommand, [self](const net::ServerMessage& message, const std::string&) {
            if (self)
                self->OnCommandReply(message);
        });
}

void ServerMenuBase::FindTabImages(engine::Button* tab, engine::Ref<engine::Image>& image, engine::Ref<engine::Image>& accent)
{
    image = tab ? dynamic_cast<engine::Image*>(tab->targetGraphic()) : nullptr;
    // Cleared before any return, so a caller's old accent never survives a tab that is null or has
    // no matching child.
    accent = nullptr;
    if (!tab)
        return;
    tab->SetTransition(engine::Selectable::Transition::None);
    const engine::Transform& own = tab->transform();
    for (size_t i = 0; i < own.childCount(); ++i) {
        engine::GameObject& child = own.GetChild(i).gameObject();
        if (child.name() != TextConstants::ChildObjectName)
            continue;
        if (auto* found = child.GetComponent<engine::Image>()) {
            accent = found;
            return;
        }
    }
}

void ServerMenuBase::SetTabColors(engine::Graphic* image, engine::Graphic* accent, bool active)
{
    // Either image may be null after FindTabImages, and the other is still coloured.
    if (image)
        image->SetColor(active ? ActiveTabColor : InactiveTabColor);
    if (accent)
        accent->SetColor(active ? ActiveTabAccent : InactiveTabAccent);
}

void ServerMenuBase::GoBack()
{
    if (m_screens.value)
        m_screens.value->Show(m_screens.value->Previous());
}

bool ServerMenuBase::OpenedFromBattle() const
{
    const ScreenSwitcher* screens = m_screens.value;
    // Read afresh on each call, so the answer follows the switcher's current history; with no
    // previous screen it is false.
    return screens && screens->Previous() && dynamic_cast<const MatchPanelScreen*>(screens->Previous());
}

bool ServerMenuBase::IsCommandAllowed(std::string_view command) const
{
    if (m_commandList.value && !m_commandList.value->IsListed(command, OpenedFromBattle()))
        return false;
    if (!m_launchOptions.value || !m_launchOptions.value->IsFeature3On())
        return true;
    // With feature 3 on, a command must pass both tests: a reserved name that the command list
    // leaves out was already refused above.
    return foundation::ReservedNames::Contains(command);
}

bool ServerMenuBase::IsItemRequestAllowed(std::string_view value) const
{
    // Feature 3 refuses item requests outright, whatever the list says, whereas commands keep the
    // reserved names.
    if (m_launchOptions.value && m_launchOptions.value->IsFeature3On())
        return false;
    return !m_commandList.value || m_commandList.value->IsExtraAllowed(value, OpenedFromBattle());
}

void ServerMenuBase::OnButtonClicked(const std::string& value, const std::string& command)
{
    using namespace TextConstants;
    // Tested at click time too, because the previous screen that admission depends on may have
    // changed since the button was built. A refusal returns early: nothing becomes pending and the
    // menu stays open.
    if (!IsCommandAllowed(command)) {
        Log(MenuCommandRefusedLog, value, command);
        return;
    }
    if (LogsEveryClick())
        Log(MenuClickLog, value, command);
    const engine::Ref<ServerMenuBase> self(this);
    if (IsCellCommand(command)) {
        // The handler may answer after the clicked button is destroyed, so the callback owns
        // copies of value and command.
        CellCommandRequested.Raise([self, value, command](engine::Vector2Int cell) {
            if (!self)
                return;
            net::MenuPairRequest request;
            request.MenuId = value;
            // Coordinates travel as decimal text: cell (3, 7) gives CellX "3" and CellY "7", and
            // is logged as "3,7".
            request.CellX = std::to_string(cell.x);
            request.CellY = std::to_string(cell.y);
            if (self->LogsEveryClick())
                self->Log(MenuCellSentLog, value, command, *request.CellX + "," + *request.CellY);
            self->Send(net::JsonHelper::Serialize(request));
        });
    } else if (IsTextCommand(command)) {
        TextCommandRequested.Raise([self, value, command](const std::string& text) {
            if (!self)
                return;
            net::MenuSelectRequest request;
            request.MenuId = value;
            request.Selection = text;
            if (self->LogsEveryClick())
                self->Log(MenuTextSentLog, value, command, text);
            self->Send(net::JsonHelper::Serialize(request));
        });
    } else if (command == MenuStatusCommand) {
        // This command needs no further answer, so the request goes out at once with the button's
        // value as its Command.
        net::MenuCommandStatusRequest request;
        request.Command = value;
        Send(net::JsonHelper::Serialize(request));
    } else if (command == MenuNumberCommand) {
        NumberCommandRequested.Raise([self, value, command](int number) {
            if (!self)
                return;
            net::MenuValueRequest request;
            request.MenuId = value;
            request.Value = number;
            if (self->LogsEveryClick())
                self->Log(MenuNumberSentLog, value, command, std::to_string(number));
            self->Send(net::JsonHelper::Serialize(request));
        });
    } else if (IsConfirmCommand(command) && m_confirm == ConfirmCommands::InDialog) {
        // Nothing is sent here; the request follows when the player picks a choice in the dialog.
        ShowConfirmDialog(value);
    } else {
        // Session commands end up here, and so do confirm commands when the menu treats them as
        // plain commands.
        net::MenuCommandRequest request;
        request.Command = value;
        Send(net::JsonHelper::Serialize(request));
    }
    // Set for every admitted command, even one whose request is sent later. There is one slot, so
    // a new click replaces a command still waiting for its reply.
    m_pendingCommand.value = command;
    GoBack();
}

// Empty by default because OnButtonClicked calls it only in InDialog mode; a menu built with that
// mode has to override it.
void ServerMenuBase::ShowConfirmDialog(const std::string&) { }

void ServerMenuBase::RequestItemList(const std::string& value)
{
    if (!IsItemRequestAllowed(value)) {
        engine::Debug::Log(std::string(TextConstants::MenuItemListRefusedLog) + value);
        return;
    }
    engine::Debug::Log(std::string(TextConstants::MenuItemListLog) + value);
    // Unlike a button click, this leaves m_pendingCommand alone, so a command awaiting its reply
    // is still matched.
    net::ItemListRequest request;
    request.Page = value;
    Send(net::JsonHelper::Serialize(request));
    GoBack();
}

void ServerMenuBase::ClearButtons()
{
    for (const auto& button : m_buttons.value) {
        // Entries whose object is already gone are skipped; for the rest the whole game object is
        // destroyed, not just the component.
        if (button)
            engine::Object::Destroy(&button->gameObject());
    }
    m_buttons.value.clear();
}

const MenuListReply* ServerMenuBase::Reply() const
{
    // Null until the first good menu reply. The stored reply owns the object, so don't keep the
    // pointer past the next one.
    return m_reply.value.get();
}

// Returns null when the prefab or Content is not set, so callers must test the result before
// filling the button.
MenuButtonItem* ServerMenuBase::AddButton(bool usable, bool allowed, std::function<void()> click)
{
    if (!ButtonPrefab || !Content)
        return nullptr;
    auto& button = engine::GameObject::Instantiate(*ButtonPrefab, Content.get());
    const bool interactable = usable && allowed;
    button.SetInteractable(interactable);
    // A button that is not interactable gets no listener at all, and its click function is
    // dropped.
    if (interactable && button.Button)
        button.Button->onClick.AddListener(std::move(click));
    // The order of this vector is the grid order: LayoutButtons derives row and column from the
    // index.
    m_buttons.value.emplace_back(&button);
    return &button;
}

void ServerMenuBase::LayoutButtons()
{
    if (!Content)
        return;
    // Brings the rectangles up to date first, since the width and the button heights are read from
    // them below.
    engine::Canvas::ForceUpdateCanvases();
    // Keeps the division and the modulo below away from zero.
    const int cols = std::max(Columns, 1);
    float width = Content->rect().width;
    // A width of 1 or less is taken as not laid out yet, and the parent's width stands in.
    if (width <= 1.0f) {
        if (auto* parent = dynamic_cast<engine::RectTransform*>(Content->parent()))
            width = parent->rect().width;
    }
    // Width 1000 with two columns, Spacing 20 and Padding 20 leaves 1000 - (20 + 40) = 940, so
    // each column is 470 wide and the centres lie at -245 and 245. The floor of 1 keeps the width
    // positive in a narrow parent.
    const float colWidth = std::max((width - ((cols - 1) * Spacing + 2.0f * Padding)) / cols, 1.0f);

    float top = 0.0f;
    float rowHeight = 0.0f;
    const auto& buttons = m_buttons.value;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int col = static_cast<int>(i % cols);
        MenuButtonItem* button = buttons[i].get();
        // A missing button still occupies its cell, with the default height, so the others keep
        // their places.
        const float own = button ? button->GetSize().y : 0.0f;
        const float height = own > 0.0f ? own : DefaultRowHeight;
        if (col == 0) {
            // The finished row is added only when the next one starts, because its tallest button
            // is not known earlier. Heights 180, 240 and 180 in two columns with RowGap 20 put the
            // second row at 260.
            if (i > 0)
                top += rowHeight + RowGap;
            rowHeight = height;
        } else {
            rowHeight = std::max(rowHeight, height);
        }
        if (button)
            button->Place({-width / 2.0f + Padding + (colWidth + Spacing) * col + colWidth / 2.0f, -top}, {colWidth, height});
    }
    // The last row is not yet part of top, so it is added here: 260 + 180 = 440 in that example,
    // and 490 with an ExtraHeight of 50.
    const float contentHeight = buttons.empty() ? 0.0f : top + rowHeight;
    Content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, contentHeight + ExtraHeight);
}

void ServerMenuBase::Send(const std::string& text) const
{
    if (m_connection.value)
        m_connection.value->Send(text);
}

void ServerMenuBase::OnMenuReply(const net::ServerMessage& message, const std::string& text)
{
    // A refused or unreadable reply leaves the stored one and the buttons shown as they are.
    if (!net::ServerMessage::IsOk(message))
        return;
    auto reply = foundation::JsonExtensions::FromJson<MenuListReply>(text);
    if (!reply) {
        engine::Debug::LogError(std::string(TextConstants::MenuReplyUnreadableLog) + reply.Error());
        return;
    }
    // Stored before the hook runs, because the derived menu reads the new lists through Reply().
    m_reply.value = std::make_shared<const MenuListReply>(std::move(*reply));
    OnMenuReplyStored();
}

void ServerMenuBase::OnCommandReply(const net::ServerMessage& message)
{
    // Taken out before the result is examined, so a failed reply also uses up the command and a
    // later reply cannot confirm it.
    const std::optional<std::string> pending = std::exchange(m_pendingCommand.value, std::nullopt);
    if (!net::ServerMessage::IsOk(message) || !pending)
        return;
    if (IsSessionCommand(*pending))
        CommandConfirmed.Raise(true, true);
    else if (IsConfirmCommand(*pending))
        OnConfirmCommandAccepted();
}

void ServerMenuBase::Log(std::string_view prefix, std::string_view value, std::string_view command,
    std::optional<std::string_view> answer) const
{
    std::string line(prefix);
    line += value;
    line += TextConstants::MenuCommandLabel;
    line += command;
    // An empty answer still writes the label; only an absent one leaves it out.
    if (answer) {
        line += TextConstants::MenuAnswerLabel;
        line += *answer;
    }
    engine::Debug::Log(line);
}

} // namespace ui
