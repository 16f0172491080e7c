#pragma once

#include "world/MapCellObject.h"

#include "engine/di/Factory.h"

#include <cstdint>

namespace world {

// Makes the map cell object of a cell kind; its creator is MapCellObjectCreator.
class MapCellObjectFactory final : public engine::Factory<MapCellObject, std::uint8_t> { };

} // namespace world
