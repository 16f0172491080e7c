#pragma once

#include "foundation/placement/IPlacementMap.h"

namespace net {

// The five placement maps of the world's object kinds, by the first letter of the codes they
// take, in the order the placement routine applies them. The world binds one set; the maps are
// borrowed and outlive the handler. A map left null drops its rows with a logged error.
struct PlacementMapSet {
    foundation::IPlacementMap* PlacementsK = nullptr;
    foundation::IPlacementMap* PlacementsS = nullptr;
    foundation::IPlacementMap* PlacementsW = nullptr;
    foundation::IPlacementMap* PlacementsH = nullptr;
    foundation::IPlacementMap* PlacementsM = nullptr;
};

} // namespace net
