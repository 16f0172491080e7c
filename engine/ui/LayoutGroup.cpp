#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool IgnoresLayout(const GameObject& object)
{
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(&component);
        if (!ignorer || !component.IsAlive())
            continue;
        auto* behaviour = dynamic_cast<Behaviour*>(&component);
        if ((!behaviour || behaviour->isActiveAndEnabled()) && ignorer->ignoreLayout())
            return true;
    }
    return false;
}

} // namespace

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    // The children are gathered once per rebuild, in the first (horizontal) pass.
    m_rectChildren->clear();
    const Transform& self = transform();
    for (size_t i = 0; i < self.childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(&self.GetChild(i));
        if (child && child->gameObject().activeInHierarchy() && !IgnoresLayout(child->gameObject()))
            m_rectChildren->push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    m_totalMin[axis] = totalMin;
    m_totalPreferred[axis] = totalPreferred;
    m_totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    const int anchor = static_cast<int>(m_childAlignment);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float padding = static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    const float required = requiredSpaceWithoutPadding + padding;
    const RectTransform* rect = rectTransform();
    const float available = rect ? rect->rect().size()[axis] : 0.0f;
    const float surplus = available - required;
    const float start = static_cast<float>(axis == 0 ? m_padding.left : m_padding.top);
    return start + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor) const
{
    child.SetAnchorMin(Vector2(0.0f, 1.0f));
    child.SetAnchorMax(Vector2(0.0f, 1.0f));
    const float size = child.sizeDelta()[axis];
    Vector2 position = child.anchoredPosition();
    position[axis] = axis == 0 ? pos + size * child.pivot()[axis] * scaleFactor
                               : -pos - size * (1.0f - child.pivot()[axis]) * scaleFactor;
    child.SetAnchoredPosition(position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor) const
{
    child.SetAnchorMin(Vector2(0.0f, 1.0f));
    child.SetAnchorMax(Vector2(0.0f, 1.0f));
    Vector2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    Vector2 position = child.anchoredPosition();
    position[axis] = axis == 0 ? pos + size * child.pivot()[axis] * scaleFactor
                               : -pos - size * (1.0f - child.pivot()[axis]) * scaleFactor;
    child.SetAnchoredPosition(position);
}

} // namespace engine
