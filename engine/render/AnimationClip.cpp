/*
 * Replaces unusable lengths and frame rates on construction and keeps the clip's events in time
 * order. Replacing the whole list runs each event through the same check as adding one, so a
 * refused event is logged and dropped while the rest stay.
 */
#include "engine/render/AnimationClip.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, float frameRate, bool loop)
    : Object(std::move(name))
    , m_length(std::isfinite(length) && length > 0.0f ? length : 0.0f)
    , m_frameRate(std::isfinite(frameRate) && frameRate > 0.0f ? frameRate : 30.0f)
    , m_loop(loop)
{
}

AnimationClip::~AnimationClip() = default;

bool AnimationClip::AddEvent(AnimationEvent event)
{
    if (!std::isfinite(event.time) || event.time < 0.0f || event.time > m_length) {
        Debug::LogError("AnimationClip '" + name() + "': event '" + event.functionName + "' at "
            + std::to_string(event.time) + " s lies outside the clip");
        return false;
    }
    // The upper bound places a new event after those with an equal time, so events sharing a time
    // keep the order they were added in.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
        [](float time, const AnimationEvent& other) { return time < other.time; });
    m_events.insert(at, std::move(event));
    return true;
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events)
{
    m_events.clear();
    for (auto& event : events)
        AddEvent(std::move(event));
}

void AnimationClip::DestroyNow()
{
    m_events.clear();
    MarkDead();
}

} // namespace engine
