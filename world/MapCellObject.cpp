/*
 * Keeps a pool key that a byte cannot hold from changing the kind; 256 would wrap to 0.
 */
#include "world/MapCellObject.h"

#include "world/WorldObject.h"

namespace world {

void MapCellObject::SetPoolKey(int key)
{
    if (key >= 0 && key <= 255)
        m_kind = static_cast<std::uint8_t>(key);
}

void MapCellObject::ReturnToPool()
{
    WorldObject::Hide(*this);
}

} // namespace world
