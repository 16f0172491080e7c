/*
 * Turns the state of one scene object into a point record and hands it to ProgressEvents. Text and
 * heading are filled in for signposts only; for the other kinds those two members stay as
 * PointRecord initialises them.
 */
#include "foundation/placement/PointReporter.h"

#include "foundation/placement/ProgressEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace foundation {

std::string PointReporterKindName(PointReporterKind kind)
{
    switch (kind) {
    case PointReporterKind::Landmark:
        return std::string(TextConstants::PointKindLandmark);
    case PointReporterKind::Passage:
        return std::string(TextConstants::PointKindPassage);
    case PointReporterKind::Signpost:
        return std::string(TextConstants::PointKindSignpost);
    case PointReporterKind::Scatter:
        return std::string(TextConstants::PointKindScatter);
    }
    return std::to_string(static_cast<int>(kind));
}

void PointReporter::Report()
{
    ProgressEvents::RaiseItemDone(MakeRecord());
}

PointRecord PointReporter::MakeRecord() const
{
    const engine::Transform& own = transform();
    const engine::Vector3 position = own.position();
    PointRecord record;
    record.name = gameObject().name();
    record.position = { position.x, position.z };
    record.kindName = PointReporterKindName(Kind);
    if (Kind == PointReporterKind::Signpost) {
        record.text = Text;
        record.yaw = Yaw(own.eulerAngles().y);
    }
    return record;
}

int PointReporter::Yaw(float eulerY)
{
    if (!std::isfinite(eulerY))
        return 0;
    // fmod keeps the sign of its first argument: -90 stays -90 and becomes 270 below, while 725.5
    // becomes 5.5 and truncates to 5.
    float angle = std::fmod(eulerY, 360.0f);
    if (angle < 0.0f)
        angle += 360.0f;
    const int degrees = static_cast<int>(angle);
    // A tiny negative angle such as -0.000001 rounds to exactly 360 when 360 is added, so it is
    // turned into 0 here.
    return degrees >= 360 ? 0 : degrees;
}

} // namespace foundation
