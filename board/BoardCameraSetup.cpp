/*
 * Sets up the board camera's rendering each time the component is enabled and switches the effects
 * off again when it is disabled. Configure makes the layer, the child volume and the profile only
 * when they are absent, so enabling again reuses them and just reapplies the camera and layer
 * settings. The camera's layer mask and the volume's object must use the same layer number, or the
 * volume would not reach this camera.
 */
#include "board/BoardCameraSetup.h"

#include "board/TextConstantsBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Vignette.h"

#include <string>

namespace board {


engine::PostProcessLayer* BoardCameraSetup::Layer() const { return m_layer.value.get(); }
engine::PostProcessVolume* BoardCameraSetup::Volume() const { return m_volume.value.get(); }

void BoardCameraSetup::OnEnable()
{
    Configure();
    SetEffectsEnabled(true);
}

void BoardCameraSetup::OnDisable() { SetEffectsEnabled(false); }

// The volume sits on a child object of its own, so that whole object is destroyed, not just the
// component. The profile is destroyed only if Configure made it.
void BoardCameraSetup::OnDestroy()
{
    if (m_volume)
        engine::Object::Destroy(&m_volume->gameObject());
    m_volume = nullptr;
    if (m_profileMadeHere && m_profile)
        engine::Object::DestroyImmediate(m_profile.value.get());
    m_profile.value.reset();
}

void BoardCameraSetup::Configure()
{
    if (auto* camera = GetComponent<engine::Camera>()) {
        camera->SetAllowHDR(true);
        camera->SetForceIntoRenderTexture(true);
    }
    if (!m_layer) {
        m_layer = GetComponent<engine::PostProcessLayer>();
        if (!m_layer)
            m_layer = gameObject().AddComponent<engine::PostProcessLayer>();
    }
    int layer = engine::LayerMask::NameToLayer(TextConstants::PostProcessLayerName);
    // A negative number means the layer name was not found; 0 replaces it because the shift below
    // needs a valid bit. Layer 8, for example, becomes the mask 256.
    if (layer < 0)
        layer = 0;
    m_layer->SetVolumeLayer(1 << layer);
    m_layer->SetVolumeTrigger(transform());
    m_layer->SetAntialiasingMode(engine::Antialiasing::FXAA);
    m_layer->fastApproximateAntialiasing().keepAlpha = true;
    if (!m_volume) {
        engine::GameObject& object = engine::GameObject::Create(std::string(TextConstants::PostProcessVolumeName));
        object.transform().SetParent(&transform(), false);
        object.SetLayer(layer);
        auto& volume = object.AddComponent<engine::PostProcessVolume>();
        volume.SetIsGlobal(true);
        volume.SetWeight(1.0f);
        volume.SetPriority(10.0f);
        m_volume = volume;
    }
    if (!m_profile) {
        m_profile = std::make_shared<engine::PostProcessProfile>(std::string(TextConstants::PostProcessProfileName));
        m_profileMadeHere = true;
        // The tuning fields are read only here, when the profile is made; later changes to them do
        // not reach a profile that already exists.
        ConfigureProfile(*m_profile);
    }
    m_volume->SetSharedProfile(m_profile);
}

void BoardCameraSetup::ConfigureProfile(engine::PostProcessProfile& profile) const
{
    auto& grading = profile.AddSettings<engine::ColorGrading>();
    grading.enabled.Override(true);
    grading.gradingMode.Override(engine::GradingMode::HighDefinitionRange);
    grading.tonemapper.Override(engine::Tonemapper::ACES);
    grading.temperature.Override(gradingTemperature);
    grading.tint.Override(gradingTint);
    grading.saturation.Override(gradingSaturation);
    grading.contrast.Override(gradingContrast);

    auto& bloom = profile.AddSettings<engine::Bloom>();
    bloom.enabled.Override(true);
    bloom.intensity.Override(bloomIntensity);
    bloom.threshold.Override(bloomThreshold);
    bloom.softKnee.Override(0.65f);
    bloom.diffusion.Override(5.5f);
    bloom.color.Override({ 1.0f, 0.92f, 0.82f, 1.0f });

    auto& vignette = profile.AddSettings<engine::Vignette>();
    vignette.enabled.Override(true);
    vignette.mode.Override(engine::VignetteMode::Classic);
    vignette.color.Override({ 0.22f, 0.12f, 0.06f, 1.0f });
    vignette.intensity.Override(vignetteIntensity);
    vignette.smoothness.Override(0.4f);
    vignette.roundness.Override(0.85f);
}

// Skips a part that does not exist yet, so it can also run before Configure has made the layer and
// the volume.
void BoardCameraSetup::SetEffectsEnabled(bool on)
{
    if (m_layer)
        m_layer->SetEnabled(on);
    if (m_volume)
        m_volume->SetEnabled(on);
}

} // namespace board
