#include "app/ScreenBindings.h"

#include "engine/di/Container.h"
#include "ui/screens/BlankPanelScreen.h"
#include "ui/screens/CallbackPanelScreen.h"
#include "ui/screens/ChatPanelScreen.h"
#include "ui/panels/ChatScreenPanel.h"
#include "ui/screens/ExclusivePanelScreen1.h"
#include "ui/screens/ExclusivePanelScreen2.h"
#include "ui/screens/ExclusivePanelScreen3.h"
#include "ui/screens/ExclusivePanelScreen4.h"
#include "ui/screens/ExclusivePanelScreen5.h"
#include "ui/screens/ExclusivePanelScreen6.h"
#include "ui/panels/GameParametersPanel.h"
#include "ui/panels/GraphicsSettingsPanel.h"
#include "ui/ports/IBattleOptions.h"
#include "ui/ports/IBoardResetHook.h"
#include "ui/ports/IBoardView.h"
#include "ui/ports/IChatWindow.h"
#include "ui/ports/IInventoryScreen.h"
#include "ui/ports/IMatchScreen.h"
#include "ui/ports/IServerPanel.h"
#include "ui/ports/IUnitCommandController.h"
#include "ui/ports/IWorldController.h"
#include "ui/screens/InventoryPanelScreen.h"
#include "ui/panels/LoadingStatusView.h"
#include "ui/screens/LoginPanelScreen.h"
#include "ui/panels/LoginScreen.h"
#include "ui/panels/MapPanel.h"
#include "ui/screens/MapPanelScreen.h"
#include "ui/screens/MatchPanelScreen.h"
#include "ui/panels/MessagePanel.h"
#include "ui/screens/PairOverlayScreen.h"
#include "ui/screens/PanelScreenToggle.h"
#include "ui/panels/RecordDetailPanel.h"
#include "ui/panels/ReplyListPanel.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/panels/ServerPanel.h"
#include "ui/screens/ServerPanelScreen.h"
#include "ui/screens/SingleOverlayScreen.h"
#include "ui/screens/SwapPanelScreen.h"
#include "ui/panels/TextPanel.h"
#include "ui/panels/TimedFillBar.h"
#include "ui/panels/WorldHud.h"
#include "ui/screens/WorldPanelScreen.h"

#include <memory>

namespace app {

namespace {

using engine::Container;

// The scene's panels as the screens see them. The generic panels of the screens are, by role:
// the HUD (the world's own panel), the game parameters, the graphics settings, the reply list,
// the message page, the text panel, the record detail, the loading status and the intro fill bar.
struct PanelSet {
    ui::ChatScreenPanel& chat;
    ui::MapPanel& map;
    ui::LoginScreen& login;
    ui::IInventoryScreen& inventory;
    ui::IMatchScreen& match;
    ui::IBoardView& board;
    ui::IServerPanel& server;
    engine::Component& hud;
    engine::Component& parameters;
    engine::Component& graphics;
    engine::Component& replies;
    engine::Component& messages;
    engine::Component& text;
    ui::RecordDetailPanel& detail;
    engine::Component& loading;
    engine::Component& fillBar;

    static PanelSet From(Container& c)
    {
        return PanelSet {c.Resolve<ui::ChatScreenPanel>(), c.Resolve<ui::MapPanel>(), c.Resolve<ui::LoginScreen>(),
            c.Resolve<ui::IInventoryScreen>(), c.Resolve<ui::IMatchScreen>(), c.Resolve<ui::IBoardView>(),
            c.Resolve<ui::IServerPanel>(), c.Resolve<ui::WorldHud>(), c.Resolve<ui::GameParametersPanel>(),
            c.Resolve<ui::GraphicsSettingsPanel>(), c.Resolve<ui::ReplyListPanel>(), c.Resolve<ui::MessagePanel>(),
            c.Resolve<ui::TextPanel>(), c.Resolve<ui::RecordDetailPanel>(), c.Resolve<ui::LoadingStatusView>(),
            c.Resolve<ui::TimedFillBar>()};
    }
};

// Binds the screen, made from the panel set when it is first asked for.
template<typename Screen, typename Make>
void BindScreen(Container& container, Make make)
{
    container.Bind<Screen>()
        .FromMethod([make](Container& c) -> std::unique_ptr<Screen> { return make(c, PanelSet::From(c)); })
        .AsSingle();
}

} // namespace

void BindPanelScreens(Container& container)
{
    BindScreen<ui::MatchPanelScreen>(container, [](Container& c, PanelSet p) {
        return std::make_unique<ui::MatchPanelScreen>(p.chat, p.map, p.hud, p.login, p.inventory, p.parameters, p.match, p.board,
            p.replies, p.messages, c.Resolve<ui::IBattleOptions>(), c.TryResolve<ui::IBoardResetHook>());
    });
    BindScreen<ui::BlankPanelScreen>(container, [](Container&, PanelSet p) {
        return std::make_unique<ui::BlankPanelScreen>(
            p.chat, p.map, p.hud, p.login, p.inventory, p.parameters, p.match, p.board, p.replies, p.messages);
    });
    // The intro fill bar over the world HUD.
    BindScreen<ui::PairOverlayScreen>(container, [](Container&, PanelSet p) {
        return std::make_unique<ui::PairOverlayScreen>(p.fillBar, p.hud);
    });
    BindScreen<ui::WorldPanelScreen>(container, [](Container& c, PanelSet p) {
        return std::make_unique<ui::WorldPanelScreen>(p.chat, p.map, p.hud, p.login, p.inventory, p.parameters, p.match, p.board,
            p.replies, p.messages, p.loading, c.Resolve<ui::IUnitCommandController>(), c.Resolve<ui::IWorldController>());
    });
    // The game parameters.
    BindScreen<ui::ExclusivePanelScreen1>(container, [](Container&, PanelSet p) {
        return std::make_unique<ui::ExclusivePanelScreen1>(p.parameters, p.chat, p.map, p.hud, p.login, p.inventory, p.replies,
            p.match, p.board, p.messages, p.graphics, p.text, p.detail, p.loading);
    });
    BindScreen<ui::LoginPanelScreen>(container, [](Container&, PanelSet p) { return std::make_unique<ui::LoginPanelScreen>(p.login); });
    // Behind the connection flow's dialogs.
    BindScreen<ui::CallbackPanelScreen>(container, [](Container&, PanelSet p) {
        return std::make_unique<ui::CallbackPanelScreen>(
            p.chat, p.map, p.hud, p.login, p.inventory, p.parameters, p.match, p.board, p.replies, p.messages);
    });
    // The text panel in place of the HUD.
    BindScreen<ui::SwapPanelScreen>(container, [](Container&, PanelSet p) {
        return std::make_unique<ui::SwapPanelScreen>(p.text, p.hud);
    });
    // The graphics settings.
    BindScreen<ui::ExclusivePanelScreen2>(container, [](Container&, PanelSet p) {
        return std::make_unique<ui::ExclusivePanelScreen2>(
            p.chat, p.map, p.hud, p.login, p.inventory, p.parameters, p.replies, p.graphics);
    });
    BindScreen<ui::InventoryPanelScreen>(container, [](Container&, PanelSet p) {
        return std::make_unique<ui::InventoryPanelScreen>(
            p.chat, p.map, p.hud, p.login, p.inventory, p.parameters, p.match, p.replies, p.messages);
    });
    BindScreen<ui::ChatPanelScreen>(container, [](Container&, PanelSet p) {
        return std::make_unique<ui::ChatPanelScreen>(
            p.chat, p.map, p.hud, p.login, p.inventory, p.parameters, p.match, p.replies, p.messages);
    });
    container.BindInterfacesAndSelfTo<ui::PanelScreenToggle, ui::IChatWindow>().AsSingle();
    // The reply list.
    BindScreen<ui::ExclusivePanelScreen3>(container, [](Container&, PanelSet p) {
        return std::make_unique<ui::ExclusivePanelScreen3>(
            p.chat, p.map, p.hud, p.login, p.inventory, p.match, p.parameters, p.board, p.replies, p.messages);
    });
    // The loading status, the first screen.
    BindScreen<ui::SingleOverlayScreen>(container, [](Container&, PanelSet p) {
        return std::make_unique<ui::SingleOverlayScreen>(p.loading);
    });
    // The message page.
    BindScreen<ui::ExclusivePanelScreen4>(container, [](Container&, PanelSet p) {
        return std::make_unique<ui::ExclusivePanelScreen4>(
            p.chat, p.map, p.hud, p.login, p.inventory, p.messages, p.replies, p.parameters);
    });
    BindScreen<ui::MapPanelScreen>(container, [](Container&, PanelSet p) {
        return std::make_unique<ui::MapPanelScreen>(
            p.chat, p.map, p.hud, p.login, p.inventory, p.match, p.parameters, p.board, p.replies, p.messages);
    });
    BindScreen<ui::ServerPanelScreen>(container, [](Container&, PanelSet p) {
        return std::make_unique<ui::ServerPanelScreen>(
            p.chat, p.map, p.hud, p.login, p.inventory, p.parameters, p.replies, p.messages, p.server);
    });
    // The text panel.
    BindScreen<ui::ExclusivePanelScreen5>(container, [](Container&, PanelSet p) {
        return std::make_unique<ui::ExclusivePanelScreen5>(
            p.chat, p.map, p.hud, p.login, p.inventory, p.match, p.parameters, p.board, p.replies, p.text, p.messages);
    });
    // The record detail.
    BindScreen<ui::ExclusivePanelScreen6>(container, [](Container&, PanelSet p) {
        return std::make_unique<ui::ExclusivePanelScreen6>(
            p.chat, p.map, p.hud, p.login, p.inventory, p.match, p.parameters, p.board, p.replies, p.messages, p.detail);
    });
}

} // namespace app
