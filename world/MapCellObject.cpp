#include "world/MapCellObject.h"

#include "world/WorldUtility.h"

namespace world {

void MapCellObject::SetPoolKey(int key)
{
    if (key >= 0 && key <= 255)
        SetKind(key);
}

void MapCellObject::ReturnToPool()
{
    WorldUtility::Hide(*this);
}

} // namespace world
