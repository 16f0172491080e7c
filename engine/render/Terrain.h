#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// The height map of a terrain: a square grid of heightmapResolution x heightmapResolution
// samples, each a height normalised to 0..1 of size.y, spread evenly over size.x by size.z world
// units. Sample (x, y) lies at local (x * size.x / (resolution - 1), height, y * size.z /
// (resolution - 1)): the grid's y runs along the world's z. Shared by the terrains and terrain
// colliders that use it. Main thread only.
class TerrainData : public Object {
public:
    TerrainData();

    int heightmapResolution() const { return m_resolution; }
    // 2 to 4097 samples per side; other values are clamped with a logged error. A change of
    // resolution resets every height to 0.
    void SetHeightmapResolution(int resolution);
    const Vector3& size() const { return m_size; }
    // x and z above 0 and y at least 0; a bad size is a logged error and is ignored.
    void SetSize(const Vector3& size);
    // World units per sample step along x and z, and size.y.
    Vector3 heightmapScale() const;

    // The height of a sample in world units; coordinates are clamped to the grid.
    float GetHeight(int x, int y) const;
    // The bilinear height in world units at normalised coordinates (0..1 across the grid).
    float GetInterpolatedHeight(float x, float y) const;
    // Normalised heights of a block, row by row (y outer).
    std::vector<float> GetHeights(int xBase, int yBase, int width, int height) const;
    // Writes a block of normalised heights, row by row (y outer), clamped to 0..1. A block that
    // does not fit the grid or does not match the span's length is a logged error and is ignored.
    void SetHeights(int xBase, int yBase, int width, int height, std::span<const float> heights);

    // Changes with every write, so that caches of the samples know when to refresh.
    std::uint64_t version() const { return m_version; }
    // The samples as they are now; a later write copies them first, so the snapshot stays valid.
    std::shared_ptr<const std::vector<float>> samples() const { return m_heights; }
    // The lowest and the highest normalised sample.
    float minHeight() const { return m_minHeight; }
    float maxHeight() const { return m_maxHeight; }

private:
    void Touch();

    int m_resolution = 33;
    Vector3 m_size { 1000.0f, 600.0f, 1000.0f };
    std::shared_ptr<std::vector<float>> m_heights;
    std::uint64_t m_version = 0;
    float m_minHeight = 0.0f;
    float m_maxHeight = 0.0f;
};

// A terrain drawn from its data, placed at its transform's position (its corner of least x and
// z). Terrains are not rotated or scaled: only the position counts here.
class Terrain : public Behaviour {
public:
    Terrain();
    ~Terrain() override;

    const std::shared_ptr<TerrainData>& terrainData() const { return m_data; }
    void SetTerrainData(std::shared_ptr<TerrainData> data) { m_data = std::move(data); }

    // The surface height under a world position, relative to the terrain's own height (its
    // transform's y), bilinear between samples. Positions outside the terrain take the nearest
    // edge; without data the height is 0.
    float SampleHeight(const Vector3& worldPosition) const;
    Vector3 GetPosition() const;

    // The first enabled terrain (in the order they were enabled), or null.
    static Terrain* activeTerrain();
    static std::vector<Terrain*> activeTerrains();

private:
    void OnEnable() final;
    void OnDisable() final;

    std::shared_ptr<TerrainData> m_data;
};

} // namespace engine
