/*
 * Copies and destroys a profile together with the effects it owns, and logs the warning for
 * AddSettings.
 */
#include "engine/render/PostProcessProfile.h"

#include "engine/core/Log.h"

namespace engine {

PostProcessProfile::PostProcessProfile() = default;

PostProcessProfile::PostProcessProfile(std::string name)
    : Object(std::move(name))
{
}

PostProcessProfile::PostProcessProfile(const PostProcessProfile& source)
    : Object(source)
{
    // Effects are held by unique_ptr through their base class, so Clone is what copies the derived
    // type.
    for (const auto& effect : source.m_settings)
        m_settings.push_back(effect->Clone());
}

PostProcessProfile::~PostProcessProfile() = default;

void PostProcessProfile::WarnDuplicate(const std::string& effect) const
{
    Debug::LogWarning("PostProcessProfile.AddSettings: '" + name() + "' already has " + effect);
}

void PostProcessProfile::DestroyNow()
{
    // Frees the effects, so pointers obtained from GetSetting end here.
    m_settings.clear();
    MarkDead();
}

} // namespace engine
