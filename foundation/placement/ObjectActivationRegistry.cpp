#include "foundation/placement/ObjectActivationRegistry.h"

#include "engine/core/GameObject.h"
#include "foundation/placement/ActivationTarget.h"

#include <algorithm>

namespace foundation {

namespace {

std::vector<engine::Ref<ActivationTarget>>& List()
{
    static std::vector<engine::Ref<ActivationTarget>> targets;
    return targets;
}

} // namespace

const std::vector<engine::Ref<ActivationTarget>>& ObjectActivationRegistry::Targets() { return List(); }

void ObjectActivationRegistry::Register(ActivationTarget& target) { List().emplace_back(&target); }

void ObjectActivationRegistry::Unregister(const ActivationTarget& target)
{
    // Identity rather than liveness: a target leaves from its own OnDestroy, while it dies.
    std::erase_if(List(), [&](const engine::Ref<ActivationTarget>& entry) { return entry.Identity() == &target; });
}

void ObjectActivationRegistry::SetActive(bool active)
{
    // Activating an object wakes the targets below it, which register: walk a snapshot.
    const std::vector<engine::Ref<ActivationTarget>> snapshot = List();
    for (const auto& target : snapshot) {
        if (target)
            target->gameObject().SetActive(active);
    }
    std::erase_if(List(), [](const engine::Ref<ActivationTarget>& entry) { return !entry; });
}

} // namespace foundation
