#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/math/Color.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Material;
class Transform;
} // namespace engine

namespace net {
class BattleRequestGate;
}

namespace world {

// Dresses the battle board's surroundings in one of two themes: which of two scene objects
// shows, the material of every board tile and of every renderer under a second root, and the
// ambient colour. The key TextConstants::SecondThemeKey chooses the second theme, any other the
// first. The theme is dressed again each time a battle session ends. Main thread only.
class AmbientThemeSwitch : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> tileRoot;
    engine::Ref<engine::Transform> rendererRoot;
    engine::Ref<engine::GameObject> firstThemeObject;
    engine::Ref<engine::GameObject> secondThemeObject;
    engine::Ref<engine::GameObject> hiddenObject;
    std::shared_ptr<engine::Material> firstTileMaterial;
    std::shared_ptr<engine::Material> secondTileMaterial;
    std::shared_ptr<engine::Material> firstRendererMaterial;
    std::shared_ptr<engine::Material> secondRendererMaterial;
    engine::Color firstAmbient { 0.55f, 0.65f, 0.55f, 1.0f };
    engine::Color secondAmbient { 0.38f, 0.40f, 0.45f, 1.0f };

    AmbientThemeSwitch();
    ~AmbientThemeSwitch() override;

    void Construct(net::BattleRequestGate& gate);
    void OnDestroy() override;

    // Applies at once while active and enabled; otherwise at the next session end.
    void SetTheme(std::string key);
    const std::string& ThemeKey() const { return m_themeKey; }
    void Apply();
    void SetTileMaterial(const std::shared_ptr<engine::Material>& material) const;
    static void SetMaterialsInChildren(const engine::Transform* root, const std::shared_ptr<engine::Material>& material);

private:
    void Unsubscribe();

    std::string m_themeKey;
    engine::Transient<net::BattleRequestGate*> m_gate;
    engine::Subscriptions m_subscriptions;
};

} // namespace world
