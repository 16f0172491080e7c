/*
 * Keeps a square grid of normalised heights, turns it into world heights on demand, and keeps the
 * list of enabled terrains. Writers replace or change the grid and then call Touch, which
 * refreshes the height range and the version that caches compare. A Terrain holds no samples
 * itself: it maps a world position to 0..1 across the grid and lets its TerrainData interpolate.
 */
#include "engine/render/Terrain.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr int kMinResolution = 2;
constexpr int kMaxResolution = 4097;

// Enabled terrains in the order they were enabled, as non-owning pointers. OnDisable and the
// destructor must take a terrain out, or the list would keep a dangling pointer.
std::vector<Terrain*>& Enabled()
{
    static std::vector<Terrain*> terrains;
    return terrains;
}

} // namespace

TerrainData::TerrainData()
    : m_heights(std::make_shared<std::vector<float>>(static_cast<size_t>(m_resolution) * m_resolution, 0.0f))
{
}

void TerrainData::SetHeightmapResolution(int resolution)
{
    if (resolution < kMinResolution || resolution > kMaxResolution) {
        Debug::LogError("heightmap resolution " + std::to_string(resolution) + " is outside 2..4097; clamped");
        resolution = std::clamp(resolution, kMinResolution, kMaxResolution);
    }
    m_resolution = resolution;
    // A new vector, not a refill of the old one, so snapshots from samples() keep the old grid.
    m_heights = std::make_shared<std::vector<float>>(static_cast<size_t>(resolution) * resolution, 0.0f);
    Touch();
}

void TerrainData::SetSize(const Vector3& size)
{
    // The comparisons are negated so that NaN, for which every comparison is false, is rejected
    // too.
    if (!(size.x > 0) || !(size.z > 0) || !(size.y >= 0) || !std::isfinite(size.x) || !std::isfinite(size.y)
        || !std::isfinite(size.z)) {
        Debug::LogError("terrain size must be positive in x and z and not negative in y; ignored");
        return;
    }
    m_size = size;
    // The samples are normalised and do not change with the size, so the version moves without the
    // rescan in Touch.
    ++m_version;
}

Vector3 TerrainData::heightmapScale() const
{
    const float steps = static_cast<float>(m_resolution - 1);
    return { m_size.x / steps, m_size.y, m_size.z / steps };
}

float TerrainData::GetHeight(int x, int y) const
{
    x = std::clamp(x, 0, m_resolution - 1);
    y = std::clamp(y, 0, m_resolution - 1);
    return (*m_heights)[static_cast<size_t>(y) * m_resolution + x] * m_size.y;
}

float TerrainData::GetInterpolatedHeight(float x, float y) const
{
    const float last = static_cast<float>(m_resolution - 1);
    const float gridX = Mathf::Clamp01(std::isfinite(x) ? x : 0.0f) * last;
    const float gridY = Mathf::Clamp01(std::isfinite(y) ? y : 0.0f) * last;
    // The cell index stops at resolution - 2 so that i + 1 is still a sample. With 33 samples, x =
    // 1 gives gridX 32, i = 31 and u = 1, which is exactly the last sample.
    const int i = std::min(static_cast<int>(gridX), m_resolution - 2);
    const int j = std::min(static_cast<int>(gridY), m_resolution - 2);
    const float u = gridX - static_cast<float>(i);
    const float v = gridY - static_cast<float>(j);
    const float low = GetHeight(i, j) * (1 - u) + GetHeight(i + 1, j) * u;
    const float high = GetHeight(i, j + 1) * (1 - u) + GetHeight(i + 1, j + 1) * u;
    return low * (1 - v) + high * v;
}

std::vector<float> TerrainData::GetHeights(int xBase, int yBase, int width, int height) const
{
    if (xBase < 0 || yBase < 0 || width < 0 || height < 0 || xBase + width > m_resolution || yBase + height > m_resolution) {
        Debug::LogError("terrain height block is outside the grid");
        return {};
    }
    std::vector<float> block;
    block.reserve(static_cast<size_t>(width) * height);
    for (int y = yBase; y < yBase + height; ++y) {
        for (int x = xBase; x < xBase + width; ++x)
            block.push_back((*m_heights)[static_cast<size_t>(y) * m_resolution + x]);
    }
    return block;
}

void TerrainData::SetHeights(int xBase, int yBase, int width, int height, std::span<const float> heights)
{
    if (xBase < 0 || yBase < 0 || width < 0 || height < 0 || xBase + width > m_resolution || yBase + height > m_resolution
        || heights.size() != static_cast<size_t>(width) * height) {
        Debug::LogError("terrain heights do not fit the grid (" + std::to_string(width) + " x " + std::to_string(height)
            + " at " + std::to_string(xBase) + ", " + std::to_string(yBase) + " with " + std::to_string(heights.size())
            + " values); ignored");
        return;
    }
    // Copy on write: snapshots handed out before stay as they were.
    if (m_heights.use_count() > 1)
        m_heights = std::make_shared<std::vector<float>>(*m_heights);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // NaN and infinity become 0, so the range scan in Touch compares only finite values.
            const float value = heights[static_cast<size_t>(y) * width + x];
            (*m_heights)[static_cast<size_t>(yBase + y) * m_resolution + xBase + x]
                = std::isfinite(value) ? Mathf::Clamp01(value) : 0.0f;
        }
    }
    Touch();
}

void TerrainData::Touch()
{
    // Scans the whole grid, even after a small block write. The resolution is at least 2, so the
    // grid is never empty and both iterators can be read.
    const auto [low, high] = std::minmax_element(m_heights->begin(), m_heights->end());
    m_minHeight = *low;
    m_maxHeight = *high;
    ++m_version;
}

Terrain::Terrain() = default;


// Erasing a terrain that OnDisable has already removed does nothing.
Terrain::~Terrain() { std::erase(Enabled(), this); }

float Terrain::SampleHeight(const Vector3& worldPosition) const
{
    if (!m_data)
        return 0.0f;
    const Vector3 local = worldPosition - GetPosition();
    const Vector3& size = m_data->size();
    // SetSize keeps x and z above 0, so the divisions are defined. A terrain at x = 100 and 1000
    // wide maps world x = 350 to 0.25; results outside 0..1 are clamped by the callee.
    return m_data->GetInterpolatedHeight(local.x / size.x, local.z / size.z);
}

Vector3 Terrain::GetPosition() const { return transform().position(); }

Terrain* Terrain::activeTerrain() { return Enabled().empty() ? nullptr : Enabled().front(); }

std::vector<Terrain*> Terrain::activeTerrains() { return Enabled(); }

void Terrain::OnEnable() { Enabled().push_back(this); }

void Terrain::OnDisable() { std::erase(Enabled(), this); }

} // namespace engine
