/*
 * Binds the interface panels, the notice popup and the dialog services to prefabs and factories.
 * Panels go through one of two helpers: BindPanel for those the container can make and inject in
 * one go, and BindPanelWiredLater for those that would otherwise need a screen that itself needs
 * the panel. The prefabs come from SceneAssets, and the panels and the popup share one canvas as
 * parent. Dialogs take another path, with a factory that makes the service and two interfaces that
 * forward to it.
 */
#include "app/SceneReferenceInstaller.h"

#include "app/SceneAssets.h"
#include "battle/MatchScreen.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/ResolveError.h"
#include "engine/render/Camera.h"
#include "foundation/settings/GraphicsQualitySetting.h"
#include "foundation/content/IByteDownloader.h"
#include "foundation/IDialogPresenter.h"
#include "foundation/content/IRemoteImageLoader.h"
#include "foundation/settings/LaunchOptions.h"
#include "foundation/settings/SoundVolumeSetting.h"
#include "items/InventoryScreen.h"
#include "net/BattleRequestGate.h"
#include "net/IDialogService.h"
#include "net/INoticePopup.h"
#include "net/PlayerSession.h"
#include "net/ServerConnection.h"
#include "net/CommandMenuEvents.h"
#include "ui/panels/ButtonGridMenu.h"
#include "ui/panels/ChatPanel.h"
#include "ui/panels/ChatScreenPanel.h"
#include "ui/dialogs/DialogService.h"
#include "ui/dialogs/DialogSettings.h"
#include "ui/dialogs/DialogWindowFactory.h"
#include "ui/panels/GameParametersPanel.h"
#include "ui/panels/GraphicsSettingsPanel.h"
#include "ui/ports/ICameraRig.h"
#include "ui/ports/IChatService.h"
#include "ui/ports/IChatWindow.h"
#include "ui/ports/IDayNightCycle.h"
#include "ui/ports/IMapPictureSource.h"
#include "ui/ports/IScreen.h"
#include "ui/ports/IUnitCommandController.h"
#include "ui/ports/IWeatherController.h"
#include "ui/ports/IWorldClock.h"
#include "ui/ports/IWorldMapData.h"
#include "ui/panels/LoadingStatusView.h"
#include "ui/panels/LoginScreen.h"
#include "ui/panels/MapPanel.h"
#include "ui/panels/MessagePanel.h"
#include "ui/panels/NoticePopup.h"
#include "ui/model/PanelRequestSettings.h"
#include "ui/panels/RecordDetailPanel.h"
#include "ui/panels/ReplyListPanel.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/panels/ScrollListPanel.h"
#include "ui/panels/ServerMenuPanel.h"
#include "ui/panels/ServerPanel.h"
#include "ui/panels/ItemListView.h"
#include "ui/panels/LogViewPanel.h"
#include "ui/panels/TextPanel.h"
#include "ui/panels/TimedFillBar.h"
#include "ui/panels/WorldActionPanel.h"
#include "ui/panels/WorldHud.h"

namespace app {

namespace {

using engine::Container;
using engine::GameObject;
using engine::Ref;
using engine::Transform;

// Binds the panel under its own type and under each listed interface, and all of them lead to the
// same single instance. With no interfaces listed, only the concrete type can be resolved.
template<typename Panel, typename... Interfaces>
void BindPanel(Container& container, const Ref<GameObject>& prefab, const Ref<Transform>& canvas)
{
    container.BindInterfacesAndSelfTo<Panel, Interfaces...>().FromComponentInNewPrefab(prefab, canvas).AsSingle();
}

// A panel whose services include a screen that holds the panel: it is made without them, and the
// scene wiring gives them once the screen exists.
template<typename Panel>
void BindPanelWiredLater(Container& container, const Ref<GameObject>& prefab, const Ref<Transform>& canvas)
{
    // The lambda copies both references, because it runs when the panel is first resolved, after
    // this function's parameters have gone out of scope.
    container.Bind<Panel>()
        .FromMethodRef([prefab, canvas](Container& c) -> Panel& {
            // Checked here because both are dereferenced next. The error therefore appears when
            // the panel is resolved, not while bindings are installed.
            if (!prefab || !canvas)
                throw engine::ResolveError("the prefab or the canvas of a wired panel is missing");
            auto* panel = c.InstantiatePrefab(*prefab, canvas.get()).template GetComponent<Panel>();
            // The prefab may have been instantiated without the expected component. Throwing with
            // the prefab's name points to the wrong pairing of panel type and prefab, where
            // dereferencing a null pointer would not.
            if (!panel)
                throw engine::ResolveError("prefab '" + prefab->name() + "' has no panel of the bound type");
            return *panel;
        })
        .AsSingle();
}

} // namespace

// Each call pairs a panel type with the matching member of SceneAssets::Panels. The compiler
// cannot check the pairing, since the prefabs all have the same type, so a swapped member shows up
// only when the panel is resolved. The assets are held by reference and must be filled and alive
// when this runs.
void SceneReferenceInstaller::InstallBindings(Container& container)
{
    const SceneAssets::Panels& panels = m_assets.panels;
    BindPanel<ui::LoginScreen>(container, panels.login, m_canvas);
    // The map, reply list and message panels use the later wiring; moving one to BindPanel would
    // bring back the circle between the panel and its screen.
    BindPanelWiredLater<ui::MapPanel>(container, panels.map, m_canvas);
    BindPanel<ui::ChatScreenPanel>(container, panels.chatScreen, m_canvas);
    BindPanel<ui::ChatPanel>(container, panels.chat, m_canvas);
    BindPanel<ui::WorldHud>(container, panels.hud, m_canvas);
    BindPanel<ui::GameParametersPanel>(container, panels.parameters, m_canvas);
    // The interface is needed as well as the type: RegisterScreenPanels resolves
    // ui::IInventoryScreen, and the match and server panels are resolved through their interfaces
    // in the same way.
    BindPanel<items::InventoryScreen, ui::IInventoryScreen>(container, panels.inventory, m_canvas);
    BindPanel<battle::MatchScreen, ui::IMatchScreen>(container, panels.match, m_canvas);
    BindPanel<ui::GraphicsSettingsPanel>(container, panels.graphics, m_canvas);
    BindPanelWiredLater<ui::ReplyListPanel>(container, panels.replies, m_canvas);
    BindPanelWiredLater<ui::MessagePanel>(container, panels.messages, m_canvas);
    BindPanel<ui::ServerPanel, ui::IServerPanel>(container, panels.server, m_canvas);
    BindPanel<ui::ServerMenuPanel>(container, panels.serverMenu, m_canvas);
    // The battle request gate answers the grid menu's cell and text events.
    BindPanel<ui::ButtonGridMenu, net::CommandMenuEvents>(container, panels.gridMenu, m_canvas);
    BindPanel<ui::ScrollListPanel, ui::IScrollListPanel>(container, panels.scrollList, m_canvas);
    BindPanel<ui::WorldActionPanel>(container, panels.action, m_canvas);
    BindPanel<ui::TextPanel>(container, panels.text, m_canvas);
    BindPanel<ui::ItemListView>(container, panels.itemList, m_canvas);
    BindPanel<ui::LogViewPanel>(container, panels.logView, m_canvas);
    BindPanel<ui::RecordDetailPanel>(container, panels.detail, m_canvas);
    BindPanel<ui::LoadingStatusView>(container, panels.loading, m_canvas);
    BindPanel<ui::TimedFillBar>(container, panels.fillBar, m_canvas);

    BindPanel<ui::NoticePopup, net::INoticePopup>(container, m_assets.noticePopupPrefab, m_canvas);
    // The factory is given the container and the dialog settings. The settings are resolved when
    // the factory is made, so SettingsAssetInstaller may run before or after this installer, as
    // long as it has run by then.
    container.BindFactory<ui::DialogService>()
        .FromFactory<ui::DialogWindowFactory>([](Container& c) {
            return std::make_unique<ui::DialogWindowFactory>(c, c.Resolve<ui::DialogSettings>());
        })
        .AsSingle();
    // The foundation and the protocol layer ask for the dialogs through their own interfaces.
    container.Bind<foundation::IDialogPresenter>()
        .FromMethodRef([](Container& c) -> foundation::IDialogPresenter& { return c.Resolve<ui::DialogService>(); })
        .AsSingle();
    // Forwards to ui::DialogService just as the binding above does, so callers of either interface
    // reach the same single service and no second one is created.
    container.Bind<net::IDialogService>()
        .FromMethodRef([](Container& c) -> net::IDialogService& { return c.Resolve<ui::DialogService>(); })
        .AsSingle();
}

} // namespace app
