/*
 * Builds a jittered grid of points, turns it into text and writes that to a file; Generate chains
 * the three steps, and the random draws make each run's points differ.
 */
#include "world/MapPointGenerator.h"

#include "world/TextConstantsPlacementList.h"

#include "engine/math/Random.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/placement/MapPointFiles.h"

namespace world {

std::vector<MapPointGenerator::MapPoint> MapPointGenerator::Scatter()
{
    std::vector<MapPoint> points;
    // The step is drawn anew after each row, 45 to 59 since the upper bound is excluded, so the
    // 4,800 units take 82 to 107 rows.
    for (int z = -2400; z < 2400; z += engine::Random::Range(45, 60)) {
        for (int x = -2400; x < 2400; x += engine::Random::Range(40, 60))
            points.push_back({ 0, engine::Random::Range(0, 14), { static_cast<float>(x), 0.0f, static_cast<float>(z) } });
    }
    return points;
}

std::string MapPointGenerator::Format(const std::vector<MapPoint>& points)
{
    std::string text;
    for (const MapPoint& point : points) {
        // The argument order, first, kind, x, z, is the order in which PlacementLine::Parse reads
        // its four numbers.
        text += foundation::CompositeFormat::Format(TextConstants::PointLineFormat,
            { std::to_string(point.first), std::to_string(point.kind), std::to_string(static_cast<int>(point.position.x)),
                std::to_string(static_cast<int>(point.position.z)) });
        text += '\n';
    }
    return text;
}

std::optional<std::filesystem::path> MapPointGenerator::Generate()
{
    const auto path = foundation::MapPointFiles::PathOf(TextConstants::PointFileFolder, TextConstants::PointFileName);
    // Without a path the test stops early and nothing is scattered.
    if (!path || !foundation::MapPointFiles::Write(*path, Format(Scatter())))
        return std::nullopt;
    return path;
}

} // namespace world
