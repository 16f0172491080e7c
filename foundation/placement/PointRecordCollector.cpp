#include "foundation/placement/PointRecordCollector.h"

#include "foundation/placement/MapPointFiles.h"
#include "foundation/text/NumberText.h"
#include "foundation/placement/ProgressEvents.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace foundation {

namespace {

// The float's shortest text read back as a double, so that 1.1f is written as 1.1 and not as
// the double nearest to the float; a value JSON cannot hold becomes null.
nlohmann::ordered_json FloatValue(float value)
{
    if (!std::isfinite(value))
        return nullptr;
    const std::string text = NumberText::FormatFloat(value);
    double number = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

nlohmann::ordered_json RecordJson(const PointRecord& record)
{
    nlohmann::ordered_json json;
    json[TextConstants::PointRecordNameMember] = record.name;
    json[TextConstants::PointRecordPositionMember]
        = nlohmann::ordered_json::array({ FloatValue(record.position[0]), FloatValue(record.position[1]) });
    json[TextConstants::PointRecordKindMember] = record.kindName;
    if (record.text)
        json[TextConstants::PointRecordTextMember] = *record.text;
    json[TextConstants::PointRecordYawMember] = record.yaw;
    return json;
}

} // namespace


void PointRecordCollector::OnDestroy()
{
    m_subscriptions.Clear();
}

void PointRecordCollector::Subscribe()
{
    if (!m_subscriptions.Empty())
        return;
    m_subscriptions += ProgressEvents::ItemDone.Add([this](const PointRecord& record) { Add(record); });
    m_subscriptions += ProgressEvents::AllDone.Add([this] { WriteAll(); });
}

void PointRecordCollector::Add(const PointRecord& record)
{
    if (!m_records)
        m_records.value.emplace();
    m_records.value->push_back(record);
}

void PointRecordCollector::WriteAll()
{
    const std::string text = ToJson(m_records.value.value_or(std::vector<PointRecord>()));
    engine::Debug::Log(text);
    if (const auto path = MapPointFiles::PathOf({}, FileName))
        (void)MapPointFiles::Write(*path, text);
}

std::string PointRecordCollector::ToJson(const std::vector<PointRecord>& records)
{
    auto json = nlohmann::ordered_json::array();
    for (const PointRecord& record : records)
        json.push_back(RecordJson(record));
    // Object names may hold any bytes; bad UTF-8 is written as the replacement character.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace foundation
