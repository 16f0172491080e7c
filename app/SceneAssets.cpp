#include "app/SceneAssets.h"

#include "engine/core/GameObject.h"
#include "foundation/ContentDownloader.h"
#include "ui/ShellPrefabs.h"

namespace app {

SceneAssets SceneAssets::Build()
{
    SceneAssets assets;
    assets.noticePopupPrefab = &ui::ShellPrefabs::BuildNoticePopup();
    assets.dialogSettings.DialogPrefab = &ui::ShellPrefabs::BuildDialogWindow();
    engine::GameObject& downloader = engine::GameObject::CreatePrefab("ContentDownloader");
    downloader.AddComponent<foundation::ContentDownloader>();
    assets.contentDownloaderPrefab = &downloader;
    return assets;
}

} // namespace app
