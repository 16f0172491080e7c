#pragma once

#include <cstdint>

namespace ui {

// A map of placed world objects, one per cell key (foundation::PositionKey), as the world's
// timed cell removal sees it.
class ICellObjectMap {
public:
    virtual ~ICellObjectMap() = default;

    // A live object is placed under the cell.
    virtual bool Holds(std::int64_t cell) const = 0;
    // Frees the cell and hands its object back; false when the cell held nothing.
    virtual bool Remove(std::int64_t cell) = 0;
};

} // namespace ui
