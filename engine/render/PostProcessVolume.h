#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transient.h"
#include "engine/math/Mathf.h"
#include "engine/render/InstanceTracker.h"

#include <memory>

namespace engine {

class PostProcessProfile;

// Applies a profile: everywhere when global, else near its colliders. Higher priorities blend
// over lower ones. The weight stays within 0..1 (clamped).
class PostProcessVolume : public Behaviour {
public:
    PostProcessVolume();
    ~PostProcessVolume() override;

    bool isGlobal() const { return m_isGlobal; }
    void SetIsGlobal(bool global) { m_isGlobal = global; }
    float weight() const { return m_weight; }
    void SetWeight(float weight) { m_weight = Mathf::Clamp01(weight); }
    float priority() const { return m_priority; }
    void SetPriority(float priority) { m_priority = priority; }
    float blendDistance() const { return m_blendDistance; }
    void SetBlendDistance(float distance) { m_blendDistance = Mathf::Max(distance, 0.0f); }

    const std::shared_ptr<PostProcessProfile>& sharedProfile() const { return m_profile; }
    void SetSharedProfile(std::shared_ptr<PostProcessProfile> profile) { m_profile = std::move(profile); }
    // This volume's own copy of the shared profile, made on first access (an empty profile when
    // there is none), so that changing it leaves the shared one alone.
    std::shared_ptr<PostProcessProfile> profile();
    void SetProfile(std::shared_ptr<PostProcessProfile> profile) { SetSharedProfile(std::move(profile)); }

private:
    std::shared_ptr<PostProcessProfile> m_profile;
    // The copies this owner made; a copied owner shares the slots and makes its own on first access.
    Transient<InstanceTracker<PostProcessProfile>> m_instances;
    float m_weight = 1.0f;
    float m_priority = 0.0f;
    float m_blendDistance = 0.0f;
    bool m_isGlobal = false;
};

} // namespace engine
