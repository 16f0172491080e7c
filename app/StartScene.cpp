/*
 * Registers one build scene whose objects are all created in a callback, and returns the index the
 * scene manager gives it. The callback puts a centred panel and a separate loading line under one
 * canvas, then hands the two switches, the two buttons and both of those objects to a single
 * PersistentSettingsToggles component on the panel. No click handler is attached here, so what the
 * controls do is decided by that component.
 */
#include "app/StartScene.h"

#include "app/TextConstantsApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "foundation/settings/PersistentSettingsToggles.h"
#include "ui/prefabs/PrefabParts.h"

#include <string>

namespace app {

int AddStartScene(engine::SceneManager& scenes)
{
    // The callback captures nothing, so it does not depend on this function's arguments still
    // being alive when it runs.
    return scenes.AddBuildScene(std::string(TextConstants::StartSceneName), [](engine::Scene&) {
        using ui::PrefabParts;
        const engine::Vector2 centre {0.5f, 0.5f};
        engine::GameObject& canvas = engine::CreateCanvasObject(std::string(TextConstants::InterfaceCanvasName));
        engine::GameObject::Create(std::string(TextConstants::EventSystemName)).AddComponent<engine::EventSystem>();

        engine::GameObject& panel = PrefabParts::Element(canvas, TextConstants::StartPanelName, centre, {420.0f, 260.0f});
        auto& toggles = panel.AddComponent<foundation::PersistentSettingsToggles>();
        PrefabParts::TextAt(panel, TextConstants::StartPanelTitleName, {0.5f, 1.0f}, {380.0f, 40.0f}, {0.0f, -20.0f})
            .SetText(std::string(TextConstants::StartPanelTitle));
        toggles.firstToggle = PrefabParts::Switch(
            panel, TextConstants::StartFirstToggleName, TextConstants::StartFirstToggleLabel, {0.0f, 1.0f}, {40.0f, -80.0f});
        toggles.secondToggle = PrefabParts::Switch(
            panel, TextConstants::StartSecondToggleName, TextConstants::StartSecondToggleLabel, {0.0f, 1.0f}, {40.0f, -130.0f});
        toggles.startButton = PrefabParts::Button(panel, TextConstants::StartButtonName, TextConstants::StartButtonLabel,
            {0.0f, 0.0f}, {160.0f, 44.0f}, {40.0f, 20.0f});
        toggles.quitButton = PrefabParts::Button(panel, TextConstants::QuitButtonName, TextConstants::QuitButtonLabel,
            {1.0f, 0.0f}, {160.0f, 44.0f}, {-40.0f, 20.0f});

        // The start hides the panel and shows this line while the client scene loads.
        engine::GameObject& loading = PrefabParts::Element(canvas, TextConstants::StartLoadingName, centre, {420.0f, 40.0f});
        PrefabParts::Label(loading, TextConstants::StartLoadingText);
        // The line hangs from the canvas and not from the panel, because a child of the panel
        // would disappear together with it when the panel is switched off.
        loading.SetActive(false);
        toggles.objectToSwitchOff = panel;
        toggles.objectToSwitchOn = loading;
    });
}

} // namespace app
