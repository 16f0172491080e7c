/*
 * Shows, moves and hides the marker by switching its whole game object on and off.
 */
#include "world/TargetMarker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace world {

void TargetMarker::ShowAt(engine::Vector3 position)
{
    gameObject().SetActive(true);
    transform().SetPosition(position);
}

void TargetMarker::Hide() { gameObject().SetActive(false); }

} // namespace world
