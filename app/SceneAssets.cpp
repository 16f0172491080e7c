/*
 * Builds the prefabs and settings that the scene's installers later bind into the container. The
 * work runs straight through in one function, and two results feed later steps: the audio mixer
 * supplies the group for a world prefab, and the content addresses supply the base address for
 * pictures. SceneReferenceInstaller reads the panels and the notice popup from the result, while
 * SettingsAssetInstaller binds the settings members.
 */
#include "app/SceneAssets.h"

#include "app/BoardScenePrefabs.h"
#include "app/TextConstantsApp.h"
#include "battle/BoardView2D.h"
#include "battle/MatchScreen.h"
#include "engine/core/GameObject.h"
#include "engine/render/AudioMixer.h"
#include "foundation/settings/ClientConfig.h"
#include "foundation/content/ContentDownloader.h"
#include "foundation/settings/TextConstantsQuality.h"
#include "items/InventoryScreen.h"
#include "ui/panels/ButtonGridMenu.h"
#include "ui/panels/GameParametersPanel.h"
#include "ui/panels/GraphicsSettingsPanel.h"
#include "ui/prefabs/PanelPrefabs.h"
#include "ui/panels/RecordDetailPanel.h"
#include "ui/prefabs/ReplyPanelPrefabs.h"
#include "ui/panels/ScrollListPanel.h"
#include "ui/panels/ServerMenuPanel.h"
#include "ui/panels/ServerPanel.h"
#include "ui/prefabs/ShellPrefabs.h"
#include "ui/panels/ItemListView.h"
#include "ui/panels/LogViewPanel.h"
#include "ui/panels/TextPanel.h"
#include "ui/panels/WorldActionPanel.h"
#include "ui/panels/WorldHud.h"
#include "world/WorldObjectPrefabs.h"
#include "world/WorldPrefabs.h"

namespace app {

// Calls each prefab builder once and stores the address of the object it returns, so the result
// refers to the prefabs and does not contain them. The configuration is read during the call, so
// ClientConfig::Current() must already give the wanted values; a later change to it does not rerun
// these steps.
SceneAssets SceneAssets::Build()
{
    // worldSettings, labelTextures and menuCommands are not assigned below and keep their default
    // state.
    SceneAssets assets;
    assets.cameraRigPrefab = &world::WorldPrefabs::BuildCameraRig();
    assets.worldPrefabA = &world::WorldPrefabs::BuildWorldPrefabA();
    // The mixer has to exist before the world prefab that takes its master group, since
    // masterGroup() is called through this pointer.
    assets.audioMixer = std::make_shared<engine::AudioMixer>(std::string(TextConstants::ClientMixerName));
    assets.audioMixer->ExposeParameter(std::string(TextConstants::VolumeMixerParameter), 0.0f);
    // The weather's sounds follow the client's volume.
    assets.worldPrefabB = &world::WorldPrefabs::BuildWorldPrefabB(assets.audioMixer->masterGroup());
    assets.messageHandlerPrefab = &world::WorldObjectPrefabs::MessageHandler();
    assets.boardViewPrefab = &battle::BoardView2D::CreatePrefab();
    assets.boardControllerPrefab = &BoardScenePrefabs::BuildBoardController();

    // A reference, not a copy: the assignments below write into the struct that is returned.
    Panels& panels = assets.panels;
    panels.login = &ui::PanelPrefabs::BuildLoginScreen();
    panels.map = &ui::PanelPrefabs::BuildMapPanel();
    panels.chatScreen = &ui::PanelPrefabs::BuildChatScreenPanel();
    panels.chat = &ui::PanelPrefabs::BuildChatPanel();
    panels.hud = &ui::WorldHud::CreatePrefab();
    panels.parameters = &ui::GameParametersPanel::CreatePrefab();
    panels.inventory = &items::InventoryScreen::CreatePrefab();
    panels.match = &battle::MatchScreen::CreatePrefab();
    panels.graphics = &ui::GraphicsSettingsPanel::CreatePrefab();
    panels.replies = &ui::ReplyPanelPrefabs::BuildReplyListPanel();
    panels.messages = &ui::ReplyPanelPrefabs::BuildMessagePanel();
    panels.server = &ui::ServerPanel::CreatePrefab();
    panels.serverMenu = &ui::ServerMenuPanel::CreatePrefab();
    panels.gridMenu = &ui::ButtonGridMenu::CreatePrefab();
    panels.scrollList = &ui::ScrollListPanel::CreatePrefab();
    panels.action = &ui::WorldActionPanel::CreatePrefab();
    panels.text = &ui::TextPanel::CreatePrefab();
    panels.itemList = &ui::ItemListView::CreatePrefab();
    panels.logView = &ui::LogViewPanel::CreatePrefab();
    panels.detail = &ui::RecordDetailPanel::CreatePrefab();
    panels.loading = &ui::ShellPrefabs::BuildLoadingStatusView();
    panels.fillBar = &ui::ShellPrefabs::BuildTimedFillBar();
    // Kept outside Panels because it is not one of the interface panels; SceneReferenceInstaller
    // binds it in a separate step.
    assets.noticePopupPrefab = &ui::ShellPrefabs::BuildNoticePopup();

    assets.contentDownloaderPrefab = &foundation::ContentDownloader::CreatePrefab();
    // Both catalogues are built from an empty list, so they start with no entries of their own,
    // unlike the sandbox scene, which passes its unit models in.
    assets.unitCataloguePrefab = &world::WorldObjectPrefabs::UnitCatalogue({});
    assets.effectCataloguePrefab = &world::WorldObjectPrefabs::EffectCatalogue({});


    // The dialog window travels inside the settings: SettingsAssetInstaller binds dialogSettings,
    // and the dialog factory resolves it from the container.
    assets.dialogSettings.DialogPrefab = &ui::ShellPrefabs::BuildDialogWindow();
    // Must come before the picture address is set below, which reads contentBaseUrl from this
    // result.
    assets.contentAddresses = foundation::ContentAddresses::FromConfig(foundation::ClientConfig::Current());
    // The server's record pictures come from the content server.
    assets.panelRequests.PictureBaseUrl = assets.contentAddresses.contentBaseUrl;
    assets.connectionSettings = net::ConnectionSettings::FromConfig(foundation::ClientConfig::Current());
    return assets;
}

} // namespace app
