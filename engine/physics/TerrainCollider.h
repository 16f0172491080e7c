#pragma once

#include "engine/physics/Collider.h"

#include <memory>

namespace engine {

class TerrainData;

// The height field of a terrain's data, in the collider's local space (x and z from 0 to the
// data's size, heights up to size.y) and placed by the transform's full matrix. Rays meet the
// bilinear surface exactly; sphere and box casts and overlaps sample it (see
// detail/HeightField.h for the spacing). The surface is one-sided: it is met from above, and a
// query that starts under it, within its footprint, starts inside.
class TerrainCollider final : public Collider {
public:
    // The data in use: the one set here, else the data of a Terrain on the same object.
    std::shared_ptr<TerrainData> terrainData() const;
    void SetTerrainData(std::shared_ptr<TerrainData> data);

protected:
    void BuildWorldShape(detail::WorldShape& shape) const override;
    std::uint64_t SourceStamp() const override;

private:
    std::shared_ptr<TerrainData> m_data;
};

} // namespace engine
