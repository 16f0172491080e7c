/*
 * Connects panels, screens and world objects that need one another, all taken from one container.
 * Initialize switches the panels off, registers the screen panels, then links panels to services
 * and screens, screen roles to screens, and the world controller to its screens and parts. Needed
 * objects are taken with Resolve, as references; parts of the world that a scene may lack are
 * taken with TryResolve, as pointers that can be null.
 */
#include "app/ClientSceneWiring.h"

#include "app/CoroutineHost.h"
#include "app/ScreenBindings.h"

#include "battle/MatchScreen.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "foundation/content/IByteDownloader.h"
#include "foundation/content/IRemoteImageLoader.h"
#include "items/InventoryScreen.h"
#include "net/ServerConnection.h"
#include "ui/panels/ButtonGridMenu.h"
#include "ui/screens/BlankPanelScreen.h"
#include "ui/screens/CallbackPanelScreen.h"
#include "ui/panels/ChatPanel.h"
#include "ui/ports/IScrollListPanel.h"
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
#include "ui/ports/IMapPictureSource.h"
#include "ui/ports/IScreen.h"
#include "ui/ports/IUnitCommandController.h"
#include "ui/ports/IWorldMapData.h"
#include "ui/screens/InventoryPanelScreen.h"
#include "ui/panels/LoadingStatusView.h"
#include "ui/screens/LoginPanelScreen.h"
#include "ui/panels/LoginScreen.h"
#include "ui/panels/MapPanel.h"
#include "ui/screens/MapPanelScreen.h"
#include "ui/screens/MatchPanelScreen.h"
#include "ui/panels/MessagePanel.h"
#include "ui/screens/PairOverlayScreen.h"
#include "ui/panels/RecordDetailPanel.h"
#include "ui/panels/ReplyListPanel.h"
#include "ui/screens/ScreenNavigator.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/panels/ScrollListPanel.h"
#include "ui/panels/ServerMenuPanel.h"
#include "ui/panels/ServerPanel.h"
#include "ui/screens/ServerPanelScreen.h"
#include "ui/screens/SingleOverlayScreen.h"
#include "ui/panels/ItemListView.h"
#include "ui/panels/LogViewPanel.h"
#include "ui/panels/TextPanel.h"
#include "ui/panels/TimedFillBar.h"
#include "ui/panels/WorldActionPanel.h"
#include "ui/panels/WorldHud.h"
#include "ui/screens/WorldPanelScreen.h"
#include "world/AreaFollower.h"
#include "world/CameraRig.h"
#include "world/CharacterViewFactory.h"
#include "world/IWorldObjectViewFactory.h"
#include "world/IWorldPath.h"
#include "world/ModePanel.h"
#include "world/TextConstantsWorld.h"
#include "world/ToggleObjectManager.h"
#include "world/WorldController.h"
#include "world/WorldInput.h"
#include "world/PlacementList.h"
#include "world/WorldObjectH.h"
#include "world/WorldObjectM.h"
#include "world/WorldObjectW.h"
#include "world/WorldRoutineHost.h"

namespace app {

void ClientSceneWiring::Initialize()
{
    // Hiding comes first, so the panels linked further down are already inactive while their
    // references are being set.
    HidePanels();
    RegisterScreenPanels(m_container);
    LinkPanels();
    LinkScreenRoles();
    LinkWorldScreens();
}

void ClientSceneWiring::LinkPanels()
{
    engine::Container& c = m_container;
    // These five are each used by more than one link below, so they are resolved once here.
    auto& switcher = c.Resolve<ui::ScreenSwitcher>();
    auto& connection = c.Resolve<net::ServerConnection>();
    auto& downloader = c.Resolve<foundation::IByteDownloader>();
    auto& images = c.Resolve<foundation::IRemoteImageLoader>();
    auto& world = c.Resolve<ui::WorldPanelScreen>();

    c.Resolve<ui::MapPanel>().Construct(c.Resolve<ui::IMapPictureSource>(), c.Resolve<ui::IUnitCommandController>(),
        c.Resolve<ui::IWorldMapData>(), switcher, world);
    // This panel and the message panel take the same services, but the switcher comes first here
    // and the connection first there. Their screens, ExclusivePanelScreen3 and
    // ExclusivePanelScreen4, are also the HUD's screen4 and screen5.
    c.Resolve<ui::ReplyListPanel>().Construct(
        switcher, connection, c.Resolve<ui::ExclusivePanelScreen3>(), downloader, images);
    c.Resolve<ui::MessagePanel>().Construct(
        connection, switcher, c.Resolve<ui::ExclusivePanelScreen4>(), downloader, images);

    // The four screens go in by position: world, map, inventory, chat. The last three are also the
    // ones that LinkScreenRoles files under KeepC, KeepA and KeepB.
    c.Resolve<battle::MatchScreen>().SetScreens(&switcher,
        {&world, &c.Resolve<ui::MapPanelScreen>(), &c.Resolve<ui::InventoryPanelScreen>(),
            &c.Resolve<ui::ChatPanelScreen>()},
        &c.Resolve<ui::IScrollListPanel>());

    // The slot numbers do not follow the numbers in the screen types: screen4 holds
    // ExclusivePanelScreen3, and screen7 holds ExclusivePanelScreen2. Go by these assignments when
    // changing one.
    auto& hud = c.Resolve<ui::WorldHud>();
    hud.Screens.screen1 = &c.Resolve<ui::ExclusivePanelScreen1>();
    hud.Screens.screen2 = &c.Resolve<ui::InventoryPanelScreen>();
    hud.Screens.screen3 = &c.Resolve<ui::ServerPanelScreen>();
    hud.Screens.screen4 = &c.Resolve<ui::ExclusivePanelScreen3>();
    hud.Screens.screen5 = &c.Resolve<ui::ExclusivePanelScreen4>();
    hud.Screens.screen6 = &c.Resolve<ui::ExclusivePanelScreen6>();
    hud.Screens.screen7 = &c.Resolve<ui::ExclusivePanelScreen2>();
    hud.CompassSource = &c.Resolve<world::CameraRig>();

    c.Resolve<ui::ChatScreenPanel>().MessageList = &c.Resolve<ui::ScrollListPanel>();
    c.Resolve<ui::LogViewPanel>().ReturnScreen = &world;
    // The host is passed as a Ref to its Behaviour base, so the inventory screen does not depend
    // on the CoroutineHost type.
    c.Resolve<items::InventoryScreen>().CoroutineHost = engine::Ref<engine::Behaviour>(&c.Resolve<CoroutineHost>());

    auto& loading = c.Resolve<ui::LoadingStatusView>();
    // The next screen is set before subscribing, so an event that arrives as soon as the view
    // listens already finds it.
    loading.SetNextScreen(&c.Resolve<ui::LoginPanelScreen>());
    loading.Subscribe();
    c.Resolve<ui::TimedFillBar>().SetNextScreen(&world);
}

void ClientSceneWiring::HidePanels()
{
    engine::Container& c = m_container;
    // The common Component base lets panels from three namespaces share one loop. A new panel that
    // has to start hidden needs an entry here, since nothing else in this class switches panels
    // off.
    const engine::Component* panels[] = {&c.Resolve<ui::LoginScreen>(), &c.Resolve<ui::MapPanel>(),
        &c.Resolve<ui::ChatScreenPanel>(), &c.Resolve<ui::ChatPanel>(), &c.Resolve<ui::WorldHud>(),
        &c.Resolve<ui::GameParametersPanel>(), &c.Resolve<items::InventoryScreen>(), &c.Resolve<battle::MatchScreen>(),
        &c.Resolve<ui::GraphicsSettingsPanel>(), &c.Resolve<ui::ReplyListPanel>(), &c.Resolve<ui::MessagePanel>(),
        &c.Resolve<ui::ServerPanel>(), &c.Resolve<ui::ServerMenuPanel>(), &c.Resolve<ui::ButtonGridMenu>(),
        &c.Resolve<ui::ScrollListPanel>(), &c.Resolve<ui::WorldActionPanel>(), &c.Resolve<ui::TextPanel>(),
        &c.Resolve<ui::ItemListView>(), &c.Resolve<ui::LogViewPanel>(), &c.Resolve<ui::RecordDetailPanel>(),
        &c.Resolve<ui::LoadingStatusView>(),
        &c.Resolve<ui::TimedFillBar>()};
    for (const engine::Component* panel : panels)
        panel->gameObject().SetActive(false);
}

void ClientSceneWiring::LinkScreenRoles()
{
    engine::Container& c = m_container;
    auto* navigator = &c.Resolve<ui::ScreenNavigator>();
    // The roles come from the net code and the screens from the interface. Mapping them here lets
    // code ask the navigator for a role without naming a screen type.
    navigator->SetScreen(net::ScreenRole::Battle, &c.Resolve<ui::MatchPanelScreen>());
    navigator->SetScreen(net::ScreenRole::KeepA, &c.Resolve<ui::InventoryPanelScreen>());
    navigator->SetScreen(net::ScreenRole::KeepB, &c.Resolve<ui::ChatPanelScreen>());
    navigator->SetScreen(net::ScreenRole::KeepC, &c.Resolve<ui::MapPanelScreen>());
    navigator->SetScreen(net::ScreenRole::Next, &c.Resolve<ui::WorldPanelScreen>());
    // The login screen is also where the loading view goes next, so both paths lead to the same
    // place.
    navigator->SetScreen(net::ScreenRole::Fallback, &c.Resolve<ui::LoginPanelScreen>());
    navigator->SetScreen(net::ScreenRole::Connection, &c.Resolve<ui::CallbackPanelScreen>());
}

void ClientSceneWiring::LinkWorldScreens()
{
    engine::Container& c = m_container;
    // The controller gets its links in two calls, the screens first and the parts after. Each
    // struct is filled before it is handed over.
    world::WorldScreens screens;
    screens.world = &c.Resolve<ui::WorldPanelScreen>();
    screens.dialog = &c.Resolve<ui::CallbackPanelScreen>();
    screens.first = &c.Resolve<ui::SingleOverlayScreen>();
    screens.requestA = &c.Resolve<ui::ServerPanelScreen>();
    screens.requestB = &c.Resolve<ui::ExclusivePanelScreen5>();
    screens.loading = &c.Resolve<ui::PairOverlayScreen>();
    screens.error = &c.Resolve<ui::BlankPanelScreen>();
    auto& controller = c.Resolve<world::WorldController>();
    controller.SetScreens(screens);

    world::WorldParts parts;
    parts.units = &c.Resolve<world::CharacterViewFactory>();
    parts.views = &c.Resolve<world::IWorldObjectViewFactory>();
    parts.camera = &c.Resolve<world::CameraRig>();
    // This part and the others taken with TryResolve can be null, so code that uses them has to
    // check first. Those taken with Resolve come from references and are not null.
    parts.input = c.TryResolve<world::WorldInput>();
    parts.actionPanel = &c.Resolve<ui::WorldActionPanel>();
    parts.path = c.TryResolve<world::IWorldPath>();
    // The followers share one type, so each is looked up by its id: index 0 takes WorldAnchorId1,
    // index 2 takes WorldAnchorId3. The loop runs to the size of parts.followers, so a larger
    // array there needs more ids here.
    const std::string_view followerIds[] = {
        TextConstants::WorldAnchorId1, TextConstants::WorldAnchorId2, TextConstants::WorldAnchorId3};
    for (std::size_t i = 0; i < parts.followers.size(); ++i)
        parts.followers[i] = c.TryResolve<world::AreaFollower>(followerIds[i]);
    parts.toggles = c.TryResolve<world::ToggleObjectManager>();
    parts.modePanel = c.TryResolve<world::ModePanel>();
    parts.routineHost = c.TryResolve<world::WorldRoutineHost>();
    parts.placements = c.TryResolve<world::PlacementList>();
    parts.mapA = c.TryResolve<world::WorldObjectKMap>();
    parts.mapB = c.TryResolve<world::WorldObjectSMap>();
    // The entries keep their places even when one is null, so the array can have gaps that a
    // reader must skip.
    parts.removable = {c.TryResolve<world::WorldObjectWMap>(), c.TryResolve<world::WorldObjectHMap>(),
        c.TryResolve<world::WorldObjectMMap>()};
    // Comes last because the call passes on the struct as filled so far; a new part has to be
    // assigned above it.
    controller.SetParts(parts);
}

} // namespace app
