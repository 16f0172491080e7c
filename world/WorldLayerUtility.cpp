/*
 * Moves a whole object tree to one layer, depth first: each object takes the layer before its
 * children, overwriting whatever layer they had.
 */
#include "world/WorldLayerUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cstddef>

namespace world {

void WorldLayerUtility::SetLayerRecursive(engine::GameObject& object, int layer)
{
    object.SetLayer(layer);
    engine::Transform& transform = object.transform();
    for (size_t i = 0; i < transform.childCount(); ++i)
        SetLayerRecursive(transform.GetChild(i).gameObject(), layer);
}

} // namespace world
