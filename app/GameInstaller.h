#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Installer.h"

namespace engine {
class GameObject;
}

namespace app {

// The main installer of the client scene: frame pacing, then the services and factories of the
// client, then the launch options and the screens.
class GameInstaller final : public engine::Installer {
public:
    struct Fields {
        bool useBoardScene = false;
        bool launchFlag1 = true;
        bool launchFlag2 = false;
        bool launchFlag3 = false;
        bool launchFlag4 = true;
        engine::Ref<engine::GameObject> boardControllerPrefab;
    };

    GameInstaller() = default;
    explicit GameInstaller(Fields fields)
        : m_fields(std::move(fields))
    {
    }

    void InstallBindings(engine::Container& container) override;

private:
    void BindServices(engine::Container& container);
    // Whether the three-dimensional board is used: selected and its prefab assigned. A selection
    // without the prefab is logged once and falls back to the flat board.
    bool ChooseBoard() const;
    void BindLaunchOptions(engine::Container& container, bool boardScene);
    void BindScreens(engine::Container& container);

    Fields m_fields;
};

} // namespace app
