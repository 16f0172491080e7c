/*
 * Works out what the canvas groups on an object and its ancestors add up to. The static queries
 * share one upward walk, which skips disabled groups and ends early when the query is settled or a
 * group ignores its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Visits the enabled groups from the object up; `visit` returns false to stop early.
template<typename Visit>
void ForEachGroup(const GameObject& object, Visit&& visit)
{
    for (const Transform* node = &object.transform(); node; node = node->parent()) {
        bool stop = false;
        for (CanvasGroup* group : node->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled())
                continue;
            if (!visit(*group))
                return;
            // Noted rather than acted on at once, so other groups on the same object still count.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop)
            return;
    }
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) { m_alpha = Mathf::Clamp01(alpha); }

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Camera*) const { return m_blocksRaycasts; }

bool CanvasGroup::AllowsInteraction(const GameObject& object)
{
    bool allowed = true;
    // The walk stops at the first group that refuses; with no groups the answer is true.
    ForEachGroup(object, [&](const CanvasGroup& group) {
        allowed = group.interactable();
        return allowed;
    });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object)
{
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // Two nested groups at 0.5 give 0.25.
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

} // namespace engine
