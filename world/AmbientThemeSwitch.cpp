/*
 * Dresses the board scene in one of two themes: it switches theme objects, swaps materials on
 * tiles and other renderers, and sets the ambient light. Apply does all of this from the stored
 * key, and runs when an active component gets a new key or when the gate reports the end of a
 * session. Construct makes the gate subscription, which is dropped when the component is
 * destroyed.
 */
#include "world/AmbientThemeSwitch.h"

#include "world/IBoardTile.h"
#include "world/TextConstantsBoardScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSettings.h"
#include "net/BattleRequestGate.h"

namespace world {

namespace {

// Gives every material slot of the renderer the same material. The slots are edited in a local
// list, so they take effect when the list is set back.
void FillSlots(engine::Renderer& renderer, const std::shared_ptr<engine::Material>& material)
{
    auto slots = renderer.sharedMaterials();
    for (auto& slot : slots)
        slot = material;
    renderer.SetSharedMaterials(std::move(slots));
}

} // namespace

AmbientThemeSwitch::AmbientThemeSwitch()
    : m_themeKey(TextConstants::ThemeDefaultKey)
{
}

// A copy dresses with the same settings but listens to no gate until it is constructed.

AmbientThemeSwitch::~AmbientThemeSwitch() { Unsubscribe(); }

void AmbientThemeSwitch::Construct(net::BattleRequestGate& gate)
{
    // Drops the earlier subscription first, so a repeated Construct does not make one session end
    // apply the theme twice.
    Unsubscribe();
    m_gate = &gate;
    // The handler captures this, so it must be removed before the component goes away.
    m_subscriptions += gate.SessionEnded.Add([this](const net::BoardStateMessage&) { Apply(); });
}

// The gate outlives no scene object: the handler goes with the component.
void AmbientThemeSwitch::OnDestroy() { Unsubscribe(); }

void AmbientThemeSwitch::Unsubscribe()
{
    m_subscriptions.Clear();
    m_gate = nullptr;
}

void AmbientThemeSwitch::SetTheme(std::string key)
{
    // The key is kept even while the component is inactive; the theme then shows at the next
    // Apply, for example when a session ends.
    m_themeKey = std::move(key);
    if (isActiveAndEnabled())
        Apply();
}

void AmbientThemeSwitch::Apply()
{
    // Any key other than the second theme's, an unknown one included, selects the first theme.
    const bool first = m_themeKey != TextConstants::SecondThemeKey;
    if (firstThemeObject)
        firstThemeObject->SetActive(first);
    if (secondThemeObject)
        secondThemeObject->SetActive(!first);
    if (hiddenObject)
        hiddenObject->SetActive(false);
    SetTileMaterial(first ? firstTileMaterial : secondTileMaterial);
    const auto& rendererMaterial = first ? firstRendererMaterial : secondRendererMaterial;
    // Runs after the tiles, so a tile that also lies under rendererRoot ends with this material. A
    // theme without a material leaves the renderers as they were.
    if (rendererRoot && rendererMaterial)
        SetMaterialsInChildren(rendererRoot.get(), rendererMaterial);
    engine::RenderSettings::SetAmbientLight(first ? firstAmbient : secondAmbient);
}

void AmbientThemeSwitch::SetTileMaterial(const std::shared_ptr<engine::Material>& material) const
{
    if (!tileRoot || !material)
        return;
    // The true argument includes inactive tiles, so they already wear the theme when they are
    // shown later.
    for (IBoardTile* tile : tileRoot->gameObject().GetComponentsInChildren<IBoardTile>(true)) {
        if (engine::Renderer* renderer = tile->TileRenderer())
            FillSlots(*renderer, material);
    }
}

void AmbientThemeSwitch::SetMaterialsInChildren(const engine::Transform* root, const std::shared_ptr<engine::Material>& material)
{
    if (!root || !material)
        return;
    for (engine::Renderer* renderer : root->gameObject().GetComponentsInChildren<engine::Renderer>(true))
        FillSlots(*renderer, material);
}

} // namespace world
