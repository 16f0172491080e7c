#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "engine/core/Transient.h"
#include "net/CommandMenuEvents.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Graphic;
class Image;
class RectTransform;
} // namespace engine

namespace foundation {
class LaunchOptions;
}

namespace net {
class ServerConnection;
struct ServerMessage;
} // namespace net

namespace ui {

class MenuButtonItem;
class ScreenSwitcher;
struct MenuCommandList;
struct MenuListReply;

// What the two server-driven button menus share: the tab colours, the grid layout of their
// buttons, the admission of commands, the dispatch of a click and the handling of the server's
// menu and command replies. The menus differ in their tabs, in what a confirm command does and
// in what a good menu or command reply rebuilds or starts. After every admitted click the menu
// goes back to the previous screen; the callbacks it hands to other parts may run later and then
// send through the menu's connection of that time. Main thread only.
class ServerMenuBase : public engine::Behaviour, public net::CommandMenuEvents {
public:
    using NumberCommand = std::function<void(int)>;

    static constexpr engine::Color ActiveTabColor = engine::Color(139.0f / 255.0f, 26.0f / 255.0f, 26.0f / 255.0f, 1.0f);
    static constexpr engine::Color ActiveTabAccent = engine::Color(212.0f / 255.0f, 175.0f / 255.0f, 55.0f / 255.0f, 1.0f);
    static constexpr engine::Color InactiveTabColor = engine::Color(80.0f / 255.0f, 48.0f / 255.0f, 32.0f / 255.0f, 1.0f);
    static constexpr engine::Color InactiveTabAccent
        = engine::Color(138.0f / 255.0f, 106.0f / 255.0f, 69.0f / 255.0f, 1.0f);
    // The height of a button whose prefab has none.
    static constexpr float DefaultRowHeight = 180.0f;

    // The parent of the buttons; its height follows the layout.
    engine::Ref<engine::RectTransform> Content;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<MenuButtonItem> ButtonPrefab;
    // 0 or less lays out one column.
    int Columns = 2;
    float RowGap = 20.0f;
    float Spacing = 20.0f;
    // The left and right inset.
    float Padding = 20.0f;
    float ExtraHeight = 50.0f;

    // Raised for the number command: the handler answers with an integer, now or later.
    engine::Event<const NumberCommand&> NumberCommandRequested;
    // Raised with (true, true) when the server confirms a session command.
    engine::Event<bool, bool> CommandConfirmed;

    // A tab's own image (its target graphic when that is an Image) and its accent child (the first direct child named
    // TextConstants::ChildObjectName that has an Image). The tab's colours are driven by code
    // only, so its transition is switched off.
    static void FindTabImages(engine::Button* tab, engine::Ref<engine::Image>& image, engine::Ref<engine::Image>& accent);
    static void SetTabColors(engine::Graphic* image, engine::Graphic* accent, bool active);

    void GoBack();
    // Whether the screen before this one is the battle screen: the side of every command list call.
    bool OpenedFromBattle() const;
    bool IsCommandAllowed(std::string_view command) const;
    bool IsItemRequestAllowed(std::string_view value) const;
    void OnButtonClicked(const std::string& value, const std::string& command);
    // Asks for the item list of the value and goes back; a refused value is only logged.
    void RequestItemList(const std::string& value);
    void ClearButtons();
    void LayoutButtons();

    const std::vector<engine::Ref<MenuButtonItem>>& Buttons() const { return m_buttons.value; }
    const std::optional<std::string>& PendingCommand() const { return m_pendingCommand.value; }

protected:
    enum class ConfirmCommands { InDialog, AsCommands };

    explicit ServerMenuBase(ConfirmCommands confirm)
        : m_confirm(confirm)
    {
    }

    // Keeps the services (which outlive the menu), wires the back button and routes the menu and
    // command replies. Call it once.
    void ConstructBase(ScreenSwitcher& screens, net::ServerConnection& connection, const MenuCommandList* commandList,
        const foundation::LaunchOptions* launchOptions);

    const MenuListReply* Reply() const;
    // One button per record under Content, usable only when `usable` and `allowed` hold; the
    // click runs `click`. Appended to the buttons shown.
    MenuButtonItem* AddButton(bool usable, bool allowed, std::function<void()> click);
    void Send(const std::string& text) const;

    // A good menu reply was stored.
    virtual void OnMenuReplyStored() = 0;
    // The server menu asks in a dialog first; the grid menu sends the confirm commands as plain
    // commands.
    virtual void ShowConfirmDialog(const std::string& value);
    // A good command reply to one of the two confirm commands.
    virtual void OnConfirmCommandAccepted() { }

private:
    void OnMenuReply(const net::ServerMessage& message, const std::string& text);
    void OnCommandReply(const net::ServerMessage& message);
    void Log(std::string_view prefix, std::string_view value, std::string_view command,
        std::optional<std::string_view> answer = std::nullopt) const;
    bool LogsEveryClick() const { return m_confirm == ConfirmCommands::AsCommands; }

    ConfirmCommands m_confirm;
    engine::Transient<ScreenSwitcher*> m_screens;
    engine::Transient<net::ServerConnection*> m_connection;
    engine::Transient<const MenuCommandList*> m_commandList;
    engine::Transient<const foundation::LaunchOptions*> m_launchOptions;
    engine::Transient<std::shared_ptr<const MenuListReply>> m_reply;
    engine::Transient<std::vector<engine::Ref<MenuButtonItem>>> m_buttons;
    engine::Transient<std::optional<std::string>> m_pendingCommand;
    engine::Subscriptions m_subscriptions;
};

} // namespace ui
