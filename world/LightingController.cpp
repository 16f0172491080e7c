/*
 * Swaps the world's lighting for the board's and back. Apply finds or makes the board light, sets
 * it from the cycle's noon where there is a cycle, takes the board layer away from sun and moon,
 * and replaces the ambient colour, saving what it overwrites. Restore writes the saved values
 * back, and the m_applied flag makes a repeated call of either do nothing. In between,
 * ReassertAmbient repeats the board's ambient colour.
 */
#include "world/LightingController.h"

#include "world/DayNightCycle.h"
#include "world/TextConstantsBoardScene.h"
#include "world/WorldLayerUtility.h"

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "ui/model/DateTime.h"

namespace world {

void LightingController::Apply()
{
    if (m_applied)
        return;
    EnsureBoardLight();
    // This also computes m_boardAmbient, so it must run before the ambient colour is set below.
    ConfigureBoardLight();
    MaskWorldLights();
    // The world's ambient colour has to be read before the board's overwrites it, or Restore would
    // bring back the board's own.
    if (!m_ambientSaved)
        m_savedAmbient = engine::RenderSettings::ambientLight();
    engine::RenderSettings::SetAmbientLight(m_boardAmbient);
    m_ambientSaved = true;
    if (boardLight)
        boardLight->SetEnabled(true);
    m_applied = true;
}

void LightingController::Restore()
{
    if (!m_applied)
        return;
    if (boardLight)
        boardLight->SetEnabled(false);
    RestoreWorldLightMasks();
    if (m_ambientSaved) {
        engine::RenderSettings::SetAmbientLight(m_savedAmbient);
        m_ambientSaved = false;
    }
    m_applied = false;
}

void LightingController::ReassertAmbient()
{
    // While the board's light is not applied nothing is written, so the world's ambient colour is
    // left to the cycle.
    if (m_applied && m_ambientSaved)
        engine::RenderSettings::SetAmbientLight(m_boardAmbient);
}

void LightingController::EnsureBoardLight()
{
    if (boardLight || !createLightIfMissing)
        return;
    // A child of the right name without a Light component does not count, and a new object is made
    // beside it.
    if (engine::Transform* child = transform().Find(TextConstants::BoardLightName)) {
        if (auto* light = child->gameObject().GetComponent<engine::Light>()) {
            boardLight = light;
            return;
        }
    }
    engine::GameObject& object = engine::GameObject::Create(std::string(TextConstants::BoardLightName));
    object.transform().SetParent(&transform(), false);
    auto& light = object.AddComponent<engine::Light>();
    light.SetType(engine::LightType::Directional);
    light.SetCullingMask(BoardLayerMask);
    light.SetShadows(engine::LightShadows::Soft);
    // The light stays off until Apply enables it, after its colour and the masks are set.
    light.SetEnabled(false);
    WorldLayerUtility::SetLayerRecursive(object, BoardLayer);
    boardLight = light;
}

void LightingController::ConfigureBoardLight()
{
    if (!boardLight)
        return;
    engine::Light& light = *boardLight;
    light.SetCullingMask(BoardLayerMask);
    const DayNightCycle* cycle = GetDayNightCycle();
    // Fixed values stand in for the cycle's. The ambient colour is set here as well, because Apply
    // writes m_boardAmbient in either case.
    if (!cycle) {
        light.SetColor({ 1.0f, 0.96f, 0.88f, 1.0f });
        light.SetIntensity(1.1f);
        light.transform().SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        m_boardAmbient = { 0.55f, 0.55f, 0.6f, 1.0f };
        return;
    }
    engine::Color colour;
    engine::Color ambient;
    float intensity = 0.0f;
    engine::Quaternion rotation;
    // The board is always lit as at noon of today's date.
    cycle->Evaluate(0.5f, ui::DateTime::Now(), colour, ambient, intensity, rotation);
    light.SetColor(colour);
    light.SetIntensity(intensity);
    light.transform().SetRotation(rotation);
    m_boardAmbient = ambient;
}

DayNightCycle* LightingController::GetDayNightCycle() const
{
    if (dayNightCycle)
        return dayNightCycle.get();
    // The search result is not stored, so each call looks again and can find a cycle that appeared
    // later.
    return engine::FindObjectOfType<DayNightCycle>();
}

void LightingController::MaskWorldLights()
{
    const DayNightCycle* cycle = GetDayNightCycle();
    if (!cycle)
        return;
    // Each light's own mask is kept the first time that light is seen, so a light that appears
    // later keeps its own mask rather than getting 0 back.
    if (cycle->sunLight && !m_sunMaskSaved) {
        m_savedSunMask = cycle->sunLight->cullingMask();
        m_sunMaskSaved = true;
    }
    if (cycle->moonLight && !m_moonMaskSaved) {
        m_savedMoonMask = cycle->moonLight->cullingMask();
        m_moonMaskSaved = true;
    }
    // Clearing bit 11 alone keeps the light's other layers: a saved mask of -1, which is every
    // layer, becomes -2049.
    if (cycle->sunLight)
        cycle->sunLight->SetCullingMask(m_savedSunMask & ~BoardLayerMask);
    if (cycle->moonLight)
        cycle->moonLight->SetCullingMask(m_savedMoonMask & ~BoardLayerMask);
}

void LightingController::RestoreWorldLightMasks()
{
    const DayNightCycle* cycle = GetDayNightCycle();
    if (!cycle)
        return;
    // A light whose mask was never saved keeps the one it has.
    if (cycle->sunLight && m_sunMaskSaved)
        cycle->sunLight->SetCullingMask(m_savedSunMask);
    if (cycle->moonLight && m_moonMaskSaved)
        cycle->moonLight->SetCullingMask(m_savedMoonMask);
}

} // namespace world
