/*
 * Queues layout roots and lays their trees out in two passes per axis. Marking climbs from an
 * element to the root of its layout groups and stores that root once; draining takes the queue
 * and, for each root still alive, measures and then places on axis 0, then does both again on axis
 * 1. The passes collect components afresh at each object through one shared filter.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

// A component that is not a Behaviour has no enabled state, so being alive is enough for it.
bool Usable(Component& component)
{
    if (!component.IsAlive())
        return false;
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    return !behaviour || behaviour->isActiveAndEnabled();
}

// Callers loop over this separate list, so a layout call that adds a component does not disturb
// the loop.
template<typename T>
std::vector<T*> Collect(const GameObject& object)
{
    std::vector<T*> found;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (auto* match = dynamic_cast<T*>(&component); match && Usable(component))
            found.push_back(match);
    }
    return found;
}

std::vector<RectTransform*> RectChildren(const RectTransform& rect)
{
    std::vector<RectTransform*> children;
    for (size_t i = 0; i < rect.childCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(&rect.GetChild(i)))
            children.push_back(child);
    }
    return children;
}

// The sizes of the children are needed before their parent's: children first.
void Calculate(RectTransform& rect, int axis)
{
    // Stopping here leaves out the whole subtree, not just this object.
    if (!rect.gameObject().activeInHierarchy())
        return;
    for (RectTransform* child : RectChildren(rect))
        Calculate(*child, axis);
    for (ILayoutElement* element : Collect<ILayoutElement>(rect.gameObject())) {
        if (axis == 0)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
    }
}

// A parent sets its children's rectangles before they place theirs: parents first, and on one
// object the self controllers before the groups.
void Control(RectTransform& rect, int axis)
{
    if (!rect.gameObject().activeInHierarchy())
        return;
    rect.ForceUpdateRectTransforms();
    auto controllers = Collect<ILayoutController>(rect.gameObject());
    // Stable, so component order holds within each half: group, fitter A, fitter B are called as
    // fitter A, fitter B, group.
    std::stable_partition(controllers.begin(), controllers.end(),
        [](ILayoutController* controller) { return dynamic_cast<ILayoutSelfController*>(controller) != nullptr; });
    for (ILayoutController* controller : controllers) {
        if (axis == 0)
            controller->SetLayoutHorizontal();
        else
            controller->SetLayoutVertical();
    }
    for (RectTransform* child : RectChildren(rect))
        Control(*child, axis);
}

bool HasLayoutGroup(const GameObject& object) { return !Collect<ILayoutGroup>(object).empty(); }

} // namespace

std::vector<Ref<RectTransform>>& LayoutRebuilder::Pending()
{
    static std::vector<Ref<RectTransform>> pending;
    return pending;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot)
{
    // Layout calls may destroy the root, which the plain reference cannot tell, so this is tested
    // before each pass.
    Ref<RectTransform> alive(layoutRoot);
    for (int axis = 0; axis < 2 && alive; ++axis) {
        Calculate(layoutRoot, axis);
        if (alive)
            Control(layoutRoot, axis);
    }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect)
{
    RectTransform* root = &rect;
    // The climb ends at the first parent without a usable group. With Panel > Row > Label and
    // groups on both parents, marking Label queues Panel; without a group on Row, Label itself is
    // queued.
    for (auto* parent = dynamic_cast<RectTransform*>(rect.parent()); parent && HasLayoutGroup(parent->gameObject());
         parent = dynamic_cast<RectTransform*>(parent->parent()))
        root = parent;
    auto& pending = Pending();
    if (std::find(pending.begin(), pending.end(), Ref<RectTransform>(root)) == pending.end())
        pending.emplace_back(root);
}

void LayoutRebuilder::RebuildPending()
{
    // Taking the queue out first means that a mark made during the loop goes into the emptied
    // queue for the next call, not into the vector being walked.
    auto pending = std::move(Pending());
    Pending().clear();
    for (auto& rect : pending) {
        if (rect)
            ForceRebuildLayoutImmediate(*rect);
    }
}

} // namespace engine
