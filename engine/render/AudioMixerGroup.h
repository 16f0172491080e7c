#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {

class AudioMixer;

// A bus of a mixer that sources send their output to. Made by AudioMixer::AddGroup.
class AudioMixerGroup : public Object {
public:
    AudioMixerGroup(std::string name, AudioMixer& mixer, std::string path);
    ~AudioMixerGroup() override;

    // The mixer that holds the group; false once the mixer is gone.
    const Ref<AudioMixer>& audioMixer() const { return m_mixer; }
    // The names from the mixer's root group down to this one, joined by '/'.
    const std::string& path() const { return m_path; }

private:
    Ref<AudioMixer> m_mixer;
    std::string m_path;
};

} // namespace engine
