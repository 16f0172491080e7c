#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Installer.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}

namespace app {

// The main installer of the client scene: frame pacing, then the services and factories of the
// client (table A, row by row), the board choice and the launch options, then the screens and
// the world's services (table B).
class GameInstaller final : public engine::Installer {
public:
    // What the scene gives the installer, in declaration order: prefabs, scene objects and flags.
    struct Fields {
        engine::Ref<engine::GameObject> cameraRigPrefab;
        engine::Ref<engine::GameObject> worldPrefabA;
        engine::Ref<engine::GameObject> worldPrefabB;
        engine::Ref<engine::Component> clockHost;
        engine::Ref<engine::Component> dayNightHost;
        engine::Ref<engine::Component> graphicsQualityHost;
        engine::Ref<engine::Component> soundVolumeHost;
        engine::Ref<engine::GameObject> messageHandlerPrefab;
        bool useBoardScene = false;
        bool launchFlag1 = true;
        bool launchFlag2 = false;
        bool launchFlag3 = false;
        bool launchFlag4 = true;
        engine::Ref<engine::GameObject> boardViewPrefab;
        // Optional.
        engine::Ref<engine::GameObject> boardControllerPrefab;
        // Optional: its game object carries the board camera switcher.
        engine::Ref<engine::Component> boardCameraHost;
        // The canvas that the flat board view is placed under.
        engine::Ref<engine::Transform> interfaceRoot;
    };

    GameInstaller() = default;
    explicit GameInstaller(Fields fields)
        : m_fields(std::move(fields))
    {
    }

    void InstallBindings(engine::Container& container) override;

private:
    void BindServices(engine::Container& container);
    // The services that the rows' classes need beside the rows: the protocol layer's screen
    // roles, the chat window's relay, the map pictures, the battle options.
    void BindShellServices(engine::Container& container);
    // Whether the three-dimensional board is used: selected and its prefab assigned. A selection
    // without the prefab is logged once and falls back to the flat board.
    bool BindOptionalInstance(engine::Container& container);
    void BindFallbackBoardView(engine::Container& container);
    void BindLaunchOptions(engine::Container& container, bool boardScene);
    void BindScreens(engine::Container& container);

    Fields m_fields;
};

} // namespace app
