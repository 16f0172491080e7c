#pragma once

#include "foundation/placement/PointRecord.h"
#include "foundation/placement/PointReporterKind.h"
#include "foundation/placement/TextConstantsPlacement.h"

#include "engine/core/Behaviour.h"

#include <string>

namespace foundation {

// Reports its object as a map point when it starts: name, ground position (x, z), kind, and for
// a signpost its text and heading. The report goes out through ProgressEvents::RaiseItemDone.
class PointReporter : public engine::Behaviour {
public:
    PointReporterKind Kind = PointReporterKind::Scatter;
    std::string Text { TextConstants::ReporterDefaultText };

    void Start() override { Report(); }
    void Report();

    PointRecord MakeRecord() const;
    // The heading about the vertical axis in whole degrees, 0 to 359: the angle made positive,
    // then truncated. A value that is not finite gives 0.
    static int Yaw(float eulerY);
};

} // namespace foundation
