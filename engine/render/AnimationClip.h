#pragma once

#include "engine/core/Object.h"
#include "engine/render/AnimationEvent.h"

#include <string>
#include <vector>

namespace engine {

// A piece of animation as the animator needs it: a name, a length, a frame rate, whether it
// loops, and its events. No curves are kept: nothing here poses a skeleton. An asset shared
// through std::shared_ptr.
class AnimationClip : public Object {
public:
    // A negative or non-finite length is stored as 0; a frame rate that is not positive as 30.
    AnimationClip(std::string name, float length, float frameRate = 30.0f, bool loop = false);
    ~AnimationClip() override;

    float length() const { return m_length; }
    float frameRate() const { return m_frameRate; }
    bool isLooping() const { return m_loop; }
    void SetLooping(bool loop) { m_loop = loop; }

    // Kept sorted by time. An event outside 0..length, or not finite, is refused with a logged
    // error.
    bool AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return m_events; }
    void SetEvents(std::vector<AnimationEvent> events);

protected:
    void DestroyNow() override;

private:
    float m_length;
    float m_frameRate;
    bool m_loop;
    std::vector<AnimationEvent> m_events;
};

} // namespace engine
