/*
 * Forwards to the world's layer helper, so board and world objects change layers alike.
 */
#include "board/LayerUtility.h"

#include "world/WorldLayerUtility.h"

namespace board {

void LayerUtility::SetLayerRecursive(engine::GameObject& object, int layer)
{
    world::WorldLayerUtility::SetLayerRecursive(object, layer);
}

} // namespace board
