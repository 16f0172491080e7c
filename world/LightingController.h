#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Light;
}

namespace world {

class DayNightCycle;

// Gives the battle board its own light while the board shows: a directional light on the board
// layer only, the world's sun and moon kept off that layer, and the board's ambient colour, which
// it asserts again after the day and night cycle has written its own each frame. Restore puts the
// world's lighting back as it was. Main thread only.
class LightingController : public engine::Behaviour {
public:
    static constexpr int BoardLayer = 11;
    static constexpr int BoardLayerMask = 1 << BoardLayer;

    // Found under the controller or made when missing (unless createLightIfMissing is off).
    engine::Ref<engine::Light> boardLight;
    bool createLightIfMissing = true;
    // The world's cycle; the first active one of the scene when unset.
    engine::Ref<DayNightCycle> dayNightCycle;

    void Apply();
    void Restore();
    bool IsApplied() const { return m_applied; }
    engine::Color BoardAmbientColour() const { return m_boardAmbient; }

    void LateUpdate() override { ReassertAmbient(); }
    void ReassertAmbient();

private:
    void EnsureBoardLight();
    void ConfigureBoardLight();
    DayNightCycle* GetDayNightCycle() const;
    void MaskWorldLights();
    void RestoreWorldLightMasks();

    bool m_applied = false;
    int m_savedSunMask = 0;
    int m_savedMoonMask = 0;
    bool m_sunMaskSaved = false;
    bool m_moonMaskSaved = false;
    engine::Color m_boardAmbient { 0.0f, 0.0f, 0.0f, 0.0f };
    engine::Color m_savedAmbient { 0.0f, 0.0f, 0.0f, 0.0f };
    bool m_ambientSaved = false;
};

} // namespace world
