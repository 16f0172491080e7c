#pragma once

#include "engine/core/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixerGroup;

// A mixer: a tree of groups under a root group named "Master", and exposed parameters whose
// values are in decibels. Each parameter is the volume of one group (the root unless another is
// named); a source sent to a group is heard at the product of the volumes of that group and of
// every group above it. An asset shared through std::shared_ptr.
class AudioMixer : public Object {
public:
    static constexpr std::string_view kRootGroupName = "Master";

    explicit AudioMixer(std::string name = {});
    ~AudioMixer() override;

    // The group named "Master".
    const std::shared_ptr<AudioMixerGroup>& masterGroup() const { return m_groups.front(); }
    // Adds a group under the parent (the root when null). An empty name or a parent of another
    // mixer is refused with a logged error (null).
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, const AudioMixerGroup* parent = nullptr);
    // The groups whose path ("Master/Music/...") contains the text, in the order they were added.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    // Exposes a parameter with its default in decibels as the volume of `group` (the root when
    // null or a group of another mixer); a name already exposed keeps its value and takes the
    // new default and group.
    void ExposeParameter(std::string name, float defaultDecibels, const AudioMixerGroup* group = nullptr);
    // False for a name that is not exposed (with a logged warning) or a value that is not
    // finite; nothing changes then.
    bool SetFloat(std::string_view name, float decibels);
    // False for a name that is not exposed (value untouched).
    bool GetFloat(std::string_view name, float& decibels) const;
    // Puts the parameter back to its default; false for a name that is not exposed.
    bool ClearFloat(std::string_view name);

    // The linear gain (1 at 0 dB) a source sent to the group is heard at; 0 for a group of
    // another mixer or once the mixer is destroyed.
    float GroupVolume(const AudioMixerGroup& group) const;

protected:
    void DestroyNow() override;

private:
    struct Exposed {
        float defaultValue;
        float value;
        const AudioMixerGroup* group;
    };

    const AudioMixerGroup* OwnGroupOrRoot(const AudioMixerGroup* group) const;

    std::vector<std::shared_ptr<AudioMixerGroup>> m_groups;
    std::map<std::string, Exposed, std::less<>> m_parameters;
};

} // namespace engine
