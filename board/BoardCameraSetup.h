#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"

#include <memory>

namespace engine {
class PostProcessLayer;
class PostProcessProfile;
class PostProcessVolume;
} // namespace engine

namespace board {

// The board camera's post-processing: HDR into a render texture, a post-process layer, and a
// global volume with a colour grading, bloom and vignette profile made here. On while enabled.
class BoardCameraSetup : public engine::Behaviour {
public:
    float gradingTemperature = 18.0f;
    float gradingTint = 4.0f;
    float gradingSaturation = 8.0f;
    float gradingContrast = -10.0f;
    float bloomIntensity = 0.28f;
    float bloomThreshold = 1.05f;
    float vignetteIntensity = 0.16f;

    BoardCameraSetup() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Configure();
    void SetEffectsEnabled(bool on);
    engine::PostProcessLayer* Layer() const;
    engine::PostProcessVolume* Volume() const;
    const std::shared_ptr<engine::PostProcessProfile>& Profile() const { return m_profile; }

private:
    void ConfigureProfile(engine::PostProcessProfile& profile) const;

    engine::Transient<engine::Ref<engine::PostProcessLayer>> m_layer;
    engine::Transient<engine::Ref<engine::PostProcessVolume>> m_volume;
    engine::Transient<std::shared_ptr<engine::PostProcessProfile>> m_profile;
    engine::Transient<bool> m_profileMadeHere;
};

} // namespace board
