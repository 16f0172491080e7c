#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimationCurve.h"

#include <optional>

namespace engine {
class Light;
}

namespace world {

class WorldClock;

// A light whose intensity follows the time of day: its intensity at start times the curve.
class ClockLight final : public engine::Behaviour {
public:
    // The intensity factor by time of day (0 to 1); a curve without keys leaves the light alone.
    engine::AnimationCurve curve;

    void Construct(WorldClock& clock) { m_clock = &clock; }

    void Start() override;
    void OnDestroy() override;

private:
    void OnTimeChanged(float timeOfDay);

    engine::Ref<WorldClock> m_clock;
    engine::Ref<engine::Light> m_light;
    float m_baseIntensity = 1.0f;
    engine::Subscriptions m_subscriptions;
};

} // namespace world
