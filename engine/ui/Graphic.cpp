/*
 * Applies tints to a graphic and answers whether the objects above it let a pointer through. Tints
 * are kept here and passed to the CanvasRenderer if there is one, so the tint can be read back
 * without it. Both canvas and Raycast walk from this object towards the root.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha)
{
    // Without useAlpha the current alpha survives, so a colour fade does not undo an earlier
    // CrossFadeAlpha.
    m_tint = Color(target.r, target.g, target.b, useAlpha ? target.a : m_tint.a);
    if (CanvasRenderer* renderer = canvasRenderer())
        renderer->SetColor(m_tint);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool)
{
    m_tint.a = Mathf::Clamp01(alpha);
    if (CanvasRenderer* renderer = canvasRenderer())
        renderer->SetAlpha(m_tint.a);
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const
{
    for (const Transform* node = &transform(); node; node = node->parent()) {
        for (Canvas* found : node->gameObject().GetComponents<Canvas>()) {
            // A disabled canvas is passed over and the search goes on upwards.
            if (found->isActiveAndEnabled())
                return found;
        }
    }
    return nullptr;
}

CanvasRenderer* Graphic::canvasRenderer() const { return GetComponent<CanvasRenderer>(); }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const
{
    if (!isActiveAndEnabled())
        return false;
    // Once set by a group, this silences the canvas groups met later, but other filters are still
    // asked. A group that ignores its parents can thus take pointers under a parent group that
    // refuses them.
    bool ignoreParentGroups = false;
    for (const Transform* node = &transform(); node; node = node->parent()) {
        bool continueUp = true;
        const GameObject& object = node->gameObject();
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& component = object.ComponentAt(i);
            if (!component.IsAlive())
                continue;
            // Only the parents are skipped; the remaining components on this object still have
            // their say.
            if (auto* found = dynamic_cast<Canvas*>(&component); found && found->overrideSorting())
                continueUp = false;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(&component);
            if (!filter)
                continue;
            if (auto* behaviour = dynamic_cast<Behaviour*>(&component); behaviour && !behaviour->isActiveAndEnabled())
                continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(&component)) {
                if (ignoreParentGroups)
                    continue;
                ignoreParentGroups = group->ignoreParentGroups();
            }
            // One refusal is enough, and the group that set the flag is itself asked here too.
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera))
                return false;
        }
        if (!continueUp)
            break;
    }
    return true;
}

} // namespace engine
