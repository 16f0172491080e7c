#pragma once

#include "foundation/placement/PointRecord.h"
#include "foundation/placement/TextConstantsPlacement.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Transient.h"

#include <optional>
#include <string>
#include <vector>

namespace foundation {

// Gathers the map points that reporters send through ProgressEvents and writes all of them as
// one JSON array file under the data path each time the reports are complete (with nothing
// expected, after every report). It listens from when it wakes until it is destroyed.
class PointRecordCollector : public engine::Behaviour {
public:
    PointRecordCollector() = default;

    // A plain file name directly under the data path.
    std::string FileName { TextConstants::CollectorFileName };

    void Awake() override { Subscribe(); }
    void OnDestroy() override;

    void Subscribe();
    void Add(const PointRecord& record);
    void WriteAll();

    // Empty until the first report.
    const std::optional<std::vector<PointRecord>>& Records() const { return m_records; }

    // The compact JSON array of the records.
    static std::string ToJson(const std::vector<PointRecord>& records);

private:
    engine::Transient<std::optional<std::vector<PointRecord>>> m_records;
    engine::Subscriptions m_subscriptions;
};

} // namespace foundation
