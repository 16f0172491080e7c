/*
 * Checks the child count before asking for index 0, so a childless transform gives null instead of
 * a bad index.
 */
#include "board/TransformUtility.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace board {

engine::Transform* TransformUtility::FirstChild(const engine::Component& component)
{
    const engine::Transform& own = component.transform();
    return own.childCount() > 0 ? &own.GetChild(0) : nullptr;
}

} // namespace board
