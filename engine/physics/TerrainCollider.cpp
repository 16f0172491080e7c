/*
 * Describes a terrain's samples to the physics code as a height field, with matrices to go between
 * local and world space. The data is looked up anew on each call, so a change on the Terrain
 * component needs no call here; SourceStamp makes such a change visible as a different number.
 */
#include "engine/physics/TerrainCollider.h"

#include "engine/core/GameObject.h"
#include "engine/render/Terrain.h"

namespace engine {

std::shared_ptr<TerrainData> TerrainCollider::terrainData() const
{
    if (m_data)
        return m_data;
    const Terrain* terrain = GetComponent<Terrain>();
    return terrain ? terrain->terrainData() : nullptr;
}

void TerrainCollider::SetTerrainData(std::shared_ptr<TerrainData> data)
{
    m_data = std::move(data);
    ShapeChanged();
}

std::uint64_t TerrainCollider::SourceStamp() const
{
    const auto data = terrainData();
    // The + 1 below keeps version 0 from looking like this value when the id part is zero.
    if (!data)
        return 0;
    // The identity and the version of the data: either changing means new samples.
    return (static_cast<std::uint64_t>(data->GetInstanceID()) << 32) ^ (data->version() + 1);
}

void TerrainCollider::BuildWorldShape(detail::WorldShape& shape) const
{
    // Set before the early return, so a collider without data is still marked as a height field.
    shape.isHeightField = true;
    detail::HeightFieldShape& field = shape.field;
    const auto data = terrainData();
    if (!data)
        return; // resolution 0: an empty field that nothing meets
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    const Matrix4x4 toLocal = toWorld.inverse();
    for (int row = 0; row < 3; ++row) {
        // The bottom row is left out, as it is constant for an affine transform.
        for (int column = 0; column < 4; ++column) {
            field.localToWorld.m[row][column] = toWorld(row, column);
            field.worldToLocal.m[row][column] = toLocal(row, column);
        }
    }
    field.resolution = data->heightmapResolution();
    field.size = detail::Vec3d(data->size());
    field.heights = data->samples();
    // Scaled to local units like the surface: 0.25 with a size.y of 600 becomes 150.
    field.minHeight = data->minHeight() * field.size.y;
    field.maxHeight = data->maxHeight() * field.size.y;
}

} // namespace engine
