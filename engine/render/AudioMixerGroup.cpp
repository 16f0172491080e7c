#include "engine/render/AudioMixerGroup.h"

#include "engine/render/AudioMixer.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixer& mixer, std::string path)
    : Object(std::move(name))
    , m_mixer(&mixer)
    , m_path(std::move(path))
{
}

AudioMixerGroup::~AudioMixerGroup() = default;

} // namespace engine
