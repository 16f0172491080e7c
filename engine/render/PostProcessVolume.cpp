/*
 * Makes a volume's own profile on demand: profile() fills an empty slot first, then asks the
 * instance tracker for the owned profile.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/render/PostProcessProfile.h"

namespace engine {

PostProcessVolume::PostProcessVolume() = default;

PostProcessVolume::~PostProcessVolume() = default;

std::shared_ptr<PostProcessProfile> PostProcessVolume::profile()
{
    if (!m_profile) {
        m_profile = std::make_shared<PostProcessProfile>();
        m_instances->Adopt(m_profile);
    }
    return m_instances->Own(m_profile, " (Instance)");
}

} // namespace engine
