#pragma once

#include "engine/core/Ref.h"
#include "foundation/content/ContentAddresses.h"
#include "net/ConnectionSettings.h"
#include "ui/dialogs/DialogSettings.h"
#include "ui/prefabs/LabelTextureCatalog.h"
#include "ui/model/MenuCommandList.h"
#include "ui/model/PanelRequestSettings.h"
#include "ui/model/WorldSettings.h"

#include <memory>

namespace engine {
class AudioMixer;
class GameObject;
}

namespace app {

// What the client scene's installers hold: the prefabs built in code and the settings assets.
// Made once per process, before the first scene load; the prefabs live in the prefab scene.
struct SceneAssets {
    // The main installer's prefabs.
    engine::Ref<engine::GameObject> cameraRigPrefab;
    engine::Ref<engine::GameObject> worldPrefabA;
    engine::Ref<engine::GameObject> worldPrefabB;
    engine::Ref<engine::GameObject> messageHandlerPrefab;
    engine::Ref<engine::GameObject> boardViewPrefab;
    engine::Ref<engine::GameObject> boardControllerPrefab;

    // The twenty interface panels, in the scene reference installer's order, and the notice.
    struct Panels {
        engine::Ref<engine::GameObject> login;
        engine::Ref<engine::GameObject> map;
        engine::Ref<engine::GameObject> chatScreen;
        engine::Ref<engine::GameObject> chat;
        engine::Ref<engine::GameObject> hud;
        engine::Ref<engine::GameObject> parameters;
        engine::Ref<engine::GameObject> inventory;
        engine::Ref<engine::GameObject> match;
        engine::Ref<engine::GameObject> graphics;
        engine::Ref<engine::GameObject> replies;
        engine::Ref<engine::GameObject> messages;
        engine::Ref<engine::GameObject> server;
        engine::Ref<engine::GameObject> serverMenu;
        engine::Ref<engine::GameObject> gridMenu;
        engine::Ref<engine::GameObject> scrollList;
        engine::Ref<engine::GameObject> action;
        engine::Ref<engine::GameObject> text;
        engine::Ref<engine::GameObject> itemList;
        engine::Ref<engine::GameObject> logView;
        engine::Ref<engine::GameObject> detail;
        engine::Ref<engine::GameObject> loading;
        engine::Ref<engine::GameObject> fillBar;
    } panels;
    engine::Ref<engine::GameObject> noticePopupPrefab;

    engine::Ref<engine::GameObject> contentDownloaderPrefab;
    engine::Ref<engine::GameObject> unitCataloguePrefab;
    engine::Ref<engine::GameObject> effectCataloguePrefab;

    // The client's audio mixer, with the master volume exposed.
    std::shared_ptr<engine::AudioMixer> audioMixer;

    // The settings assets.
    ui::WorldSettings worldSettings;
    ui::LabelTextureCatalog labelTextures;
    ui::DialogSettings dialogSettings;
    ui::PanelRequestSettings panelRequests;
    ui::MenuCommandList menuCommands;
    net::ConnectionSettings connectionSettings;
    // From the configuration record when one is loaded.
    foundation::ContentAddresses contentAddresses;

    // Builds every prefab of the client scene.
    static SceneAssets Build();
};

} // namespace app
