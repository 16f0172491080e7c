/*
 * Connects panels to the screens that show and hide them, by way of one shared panel registry.
 * BindPanelScreens describes how the registry, the screens and the chat toggle are made, and
 * RegisterScreenPanels then fills the registry with the scene's panels. The bindings must be in
 * place before the registration, which resolves the registry and the panels from the same
 * container. Most screens need the registry alone; the match and world screens also take services.
 */
#include "app/ScreenBindings.h"

#include "engine/di/Container.h"
#include "ui/screens/BlankPanelScreen.h"
#include "ui/screens/CallbackPanelScreen.h"
#include "ui/screens/ChatPanelScreen.h"
#include "ui/ports/IScreen.h"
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
#include "ui/screens/PanelRegistry.h"
#include "ui/screens/PanelScreenToggle.h"
#include "ui/panels/RecordDetailPanel.h"
#include "ui/panels/ReplyListPanel.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/panels/ServerMenuPanel.h"
#include "ui/panels/ServerPanel.h"
#include "ui/screens/ServerPanelScreen.h"
#include "ui/screens/SingleOverlayScreen.h"
#include "ui/screens/SwapPanelScreen.h"
#include "ui/panels/ItemListView.h"
#include "ui/panels/LogViewPanel.h"
#include "ui/panels/TextPanel.h"
#include "ui/panels/TimedFillBar.h"
#include "ui/panels/WorldHud.h"
#include "ui/screens/WorldPanelScreen.h"
#include "world/TextConstantsWorld.h"

#include <memory>

namespace app {

namespace {

using engine::Container;

// Binds a screen made from the panel registry alone.
template<typename Screen>
void BindScreen(Container& container)
{
    // Screen must have a constructor that accepts the registry. A screen that needs anything more
    // has to be bound by hand, as MatchPanelScreen and WorldPanelScreen are.
    container.Bind<Screen>()
        .FromMethod([](Container& c) { return std::make_unique<Screen>(c.Resolve<ui::PanelRegistry>()); })
        .AsSingle();
}

} // namespace

void BindPanelScreens(Container& container)
{
    // Bound as a single instance because the screens and RegisterScreenPanels must work on the
    // same registry; with separate ones the screens would not find the registered panels.
    container.Bind<ui::PanelRegistry>().AsSingle();
    container.Bind<ui::MatchPanelScreen>()
        .FromMethod([](Container& c) {
            // The reset hook is looked up with TryResolve and so is optional, while the registry
            // and the battle options are required for the screen to be made.
            return std::make_unique<ui::MatchPanelScreen>(
                c.Resolve<ui::PanelRegistry>(), c.Resolve<ui::IBattleOptions>(), c.TryResolve<ui::IBoardResetHook>());
        })
        .AsSingle();
    BindScreen<ui::BlankPanelScreen>(container);
    BindScreen<ui::PairOverlayScreen>(container);
    container.Bind<ui::WorldPanelScreen>()
        .FromMethod([](Container& c) {
            // The command controller and the world controller must be bound by the time this
            // screen is first resolved, not when this binding is installed.
            return std::make_unique<ui::WorldPanelScreen>(
                c.Resolve<ui::PanelRegistry>(), c.Resolve<ui::IUnitCommandController>(), c.Resolve<ui::IWorldController>());
        })
        .AsSingle();
    // The one screen on which the world camera reads the mouse and touches.
    container.Bind<ui::IScreen>()
        .WithId(TextConstants::WorldScreenId)
        .FromMethodRef([](Container& c) -> ui::IScreen& { return c.Resolve<ui::WorldPanelScreen>(); })
        .AsSingle();
    BindScreen<ui::ExclusivePanelScreen1>(container);
    BindScreen<ui::LoginPanelScreen>(container);
    BindScreen<ui::CallbackPanelScreen>(container);
    BindScreen<ui::SwapPanelScreen>(container);
    BindScreen<ui::ExclusivePanelScreen2>(container);
    BindScreen<ui::InventoryPanelScreen>(container);
    BindScreen<ui::ChatPanelScreen>(container);
    container.BindInterfacesAndSelfTo<ui::PanelScreenToggle, ui::IChatWindow>()
        .FromMethod([](Container& c) {
            // The two screens are passed as Lazy, so making the toggle does not make them; each is
            // resolved from the container when it is first used. The switcher is resolved at once
            // and must already be bound.
            return std::make_unique<ui::PanelScreenToggle>(c.Resolve<ui::ScreenSwitcher>(),
                engine::Lazy<ui::ChatPanelScreen>(c), engine::Lazy<ui::WorldPanelScreen>(c));
        })
        .AsSingle();
    BindScreen<ui::ExclusivePanelScreen3>(container);
    BindScreen<ui::SingleOverlayScreen>(container);
    BindScreen<ui::ExclusivePanelScreen4>(container);
    BindScreen<ui::MapPanelScreen>(container);
    BindScreen<ui::ServerPanelScreen>(container);
    BindScreen<ui::ExclusivePanelScreen5>(container);
    BindScreen<ui::ExclusivePanelScreen6>(container);
}

// Resolving a single binding makes the object if it does not exist yet, so this call also creates
// those panels that nobody has asked for before. A panel whose binding is missing therefore fails
// here, while the scene is being wired, and not when a screen first shows it.
void RegisterScreenPanels(Container& c)
{
    using ui::PanelGroup;
    auto& panels = c.Resolve<ui::PanelRegistry>();
    panels.Register(c.Resolve<ui::ChatScreenPanel>(), PanelGroup::Main);
    panels.Register(c.Resolve<ui::MapPanel>(), PanelGroup::Main);
    panels.Register(c.Resolve<ui::WorldHud>(), PanelGroup::Main);
    panels.Register(c.Resolve<ui::LoginScreen>(), PanelGroup::Main);
    // Resolved by interface, yet this is the same object that the concrete InventoryScreen binding
    // gives, because both names share one single instance.
    panels.Register(c.Resolve<ui::IInventoryScreen>(), PanelGroup::Main);
    panels.Register(c.Resolve<ui::GameParametersPanel>(), PanelGroup::Main);
    panels.Register(c.Resolve<ui::IMatchScreen>(), PanelGroup::Main);
    panels.Register(c.Resolve<ui::IBoardView>(), PanelGroup::Main);
    panels.Register(c.Resolve<ui::ReplyListPanel>(), PanelGroup::Main);
    panels.Register(c.Resolve<ui::MessagePanel>(), PanelGroup::Main);
    // Registered without PanelGroup::Main, so a full screen does not hide it as part of the main
    // group; a screen that wants it shown or hidden has to name it. The same holds for the other
    // one-argument calls below.
    panels.Register(c.Resolve<ui::IServerPanel>());
    // Every full screen hides the server's menu: it is shown with the server panel.
    panels.Register(c.Resolve<ui::ServerMenuPanel>(), PanelGroup::Main);
    panels.Register(c.Resolve<ui::GraphicsSettingsPanel>());
    panels.Register(c.Resolve<ui::TextPanel>());
    panels.Register(c.Resolve<ui::ItemListView>());
    panels.Register(c.Resolve<ui::LogViewPanel>());
    // Showing the record detail asks the server for its record.
    panels.Register(c.Resolve<ui::RecordDetailPanel>());
    // The loading status and the fill bar stay outside the main group too, so a change of full
    // screen alone does not take them away.
    panels.Register(c.Resolve<ui::LoadingStatusView>());
    panels.Register(c.Resolve<ui::TimedFillBar>());
}

} // namespace app
