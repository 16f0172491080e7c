/*
 * Keeps the groups in a flat list and expresses the tree through their path strings. AddGroup
 * builds a path from the parent's, and GroupVolume later compares paths to find which exposed
 * parameters apply to a group. Parameters hold plain pointers to groups, which stay valid because
 * the list owns the groups and nothing here removes one.
 */
#include "engine/render/AudioMixer.h"

#include "engine/core/Log.h"
#include "engine/render/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer(std::string name)
    : Object(std::move(name))
{
    // The root must exist from the start and stay first, because front() stands for it throughout.
    m_groups.push_back(std::make_shared<AudioMixerGroup>(std::string(kRootGroupName), *this, std::string(kRootGroupName)));
}

AudioMixer::~AudioMixer() = default;

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string groupName, const AudioMixerGroup* parent)
{
    if (!parent)
        parent = m_groups.front().get();
    // Compares addresses only, so a foreign parent is refused before its path is read.
    const bool ours = std::any_of(
        m_groups.begin(), m_groups.end(), [parent](const auto& group) { return group.get() == parent; });
    if (groupName.empty() || !ours) {
        Debug::LogError("AudioMixer '" + name() + "'.AddGroup: group '" + groupName
            + "' needs a name and a parent of this mixer");
        return nullptr;
    }
    std::string path = parent->path() + "/" + groupName;
    m_groups.push_back(std::make_shared<AudioMixerGroup>(std::move(groupName), *this, std::move(path)));
    return m_groups.back();
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const
{
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& group : m_groups) {
        // A plain, case-sensitive substring test: "Mus" finds "Master/Music/Drums" too, and an
        // empty text finds every group.
        if (group->path().find(subPath) != std::string::npos)
            found.push_back(group);
    }
    return found;
}

const AudioMixerGroup* AudioMixer::OwnGroupOrRoot(const AudioMixerGroup* group) const
{
    const bool ours = std::any_of(
        m_groups.begin(), m_groups.end(), [group](const auto& own) { return own.get() == group; });
    return ours ? group : m_groups.front().get();
}

void AudioMixer::ExposeParameter(std::string parameterName, float defaultDecibels, const AudioMixerGroup* group)
{
    group = OwnGroupOrRoot(group);
    // An existing entry is left untouched by try_emplace, which is how its current value survives.
    auto [entry, added]
        = m_parameters.try_emplace(std::move(parameterName), Exposed {defaultDecibels, defaultDecibels, group});
    if (!added) {
        entry->second.defaultValue = defaultDecibels;
        entry->second.group = group;
    }
}

float AudioMixer::GroupVolume(const AudioMixerGroup& group) const
{
    // For a foreign group OwnGroupOrRoot gives the root, a different address, so the result is
    // silence.
    if (!IsAlive() || OwnGroupOrRoot(&group) != &group)
        return 0.0f;
    // A group is on the way to `group` when its path is the start of `group`'s, up to a '/'.
    const std::string& path = group.path();
    float gain = 1.0f;
    for (const auto& [parameterName, exposed] : m_parameters) {
        const std::string& above = exposed.group->path();
        // The '/' test stops "Master/Mus" from affecting "Master/Music". Decibels become factors
        // that multiply: -20 dB on the root and -20 dB on the group give 0.1 * 0.1 = 0.01. With no
        // matching parameter the gain stays 1.
        if (path.starts_with(above) && (path.size() == above.size() || path[above.size()] == '/'))
            gain *= std::pow(10.0f, exposed.value / 20.0f);
    }
    return gain;
}

bool AudioMixer::SetFloat(std::string_view parameterName, float decibels)
{
    auto found = m_parameters.find(parameterName);
    if (found == m_parameters.end()) {
        Debug::LogWarning("AudioMixer '" + name() + "'.SetFloat: no exposed parameter '" + std::string(parameterName) + "'");
        return false;
    }
    // An infinity or NaN would otherwise spread into the gain of every group below.
    if (!std::isfinite(decibels))
        return false;
    found->second.value = decibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameterName, float& decibels) const
{
    auto found = m_parameters.find(parameterName);
    if (found == m_parameters.end())
        return false;
    decibels = found->second.value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameterName)
{
    auto found = m_parameters.find(parameterName);
    if (found == m_parameters.end())
        return false;
    found->second.value = found->second.defaultValue;
    return true;
}

void AudioMixer::DestroyNow()
{
    m_parameters.clear();
    MarkDead();
}

} // namespace engine
