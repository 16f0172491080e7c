/*
 * Converts the settings record to and from JSON, with the member names taken from TextConstants in
 * both directions. Reading fills an existing record member by member, while writing builds a
 * complete new object. A member added to one function has to be added to the other under the same
 * name, or it is lost on a round trip.
 */
#include "ui/model/WorldSettings.h"

#include "foundation/json/JsonFields.h"
#include "ui/TextConstantsPanels.h"

#include <nlohmann/json.hpp>

#include <string>

namespace ui {

namespace {

// Reads through an array seeded with the point's current value, so an absent member writes the old
// coordinates back: (1, 2, 3) stays (1, 2, 3).
void ReadPoint(const foundation::JsonValue& json, std::string_view name, engine::Vector3& point)
{
    std::array<float, 3> parts {point.x, point.y, point.z};
    foundation::JsonFields::Read(json, name, parts);
    point = engine::Vector3(parts[0], parts[1], parts[2]);
}

// The order x, y, z must match the order in which ReadPoint unpacks the array.
nlohmann::json PointJson(const engine::Vector3& point) { return nlohmann::json::array({point.x, point.y, point.z}); }

std::string Key(std::string_view name) { return std::string(name); }

} // namespace

// Writes straight into the caller's record: if a member fails, those read before it already hold
// their new values.
void from_json(const foundation::JsonValue& json, WorldSettings& settings)
{
    using foundation::JsonFields;
    JsonFields::Read(json, TextConstants::WorldSettingsFirstValueMember, settings.FirstValue);
    JsonFields::Read(json, TextConstants::WorldSettingsReportDistanceMember, settings.ReportDistance);
    JsonFields::Read(json, TextConstants::WorldSettingsValueBMember, settings.ValueB);
    JsonFields::Read(json, TextConstants::WorldSettingsValueCMember, settings.ValueC);
    JsonFields::Read(json, TextConstants::WorldSettingsRegionRadiusMember, settings.RegionRadius);
    JsonFields::Read(json, TextConstants::WorldSettingsValueDMember, settings.ValueD);
    ReadPoint(json, TextConstants::WorldSettingsSpecialPointMember, settings.SpecialPoint);
    ReadPoint(json, TextConstants::WorldSettingsPointBMember, settings.PointB);
    ReadPoint(json, TextConstants::WorldSettingsPointCMember, settings.PointC);
    JsonFields::Read(json, TextConstants::WorldSettingsNumberFormatMember, settings.NumberFormat);
}

// nlohmann::json finds this function by argument-dependent lookup, so it must stay in the
// namespace of WorldSettings.
void to_json(nlohmann::json& json, const WorldSettings& settings)
{
    // Drops whatever the caller's json held before.
    json = nlohmann::json::object();
    json[Key(TextConstants::WorldSettingsFirstValueMember)] = settings.FirstValue;
    json[Key(TextConstants::WorldSettingsReportDistanceMember)] = settings.ReportDistance;
    json[Key(TextConstants::WorldSettingsValueBMember)] = settings.ValueB;
    json[Key(TextConstants::WorldSettingsValueCMember)] = settings.ValueC;
    json[Key(TextConstants::WorldSettingsRegionRadiusMember)] = settings.RegionRadius;
    json[Key(TextConstants::WorldSettingsValueDMember)] = settings.ValueD;
    json[Key(TextConstants::WorldSettingsSpecialPointMember)] = PointJson(settings.SpecialPoint);
    json[Key(TextConstants::WorldSettingsPointBMember)] = PointJson(settings.PointB);
    json[Key(TextConstants::WorldSettingsPointCMember)] = PointJson(settings.PointC);
    json[Key(TextConstants::WorldSettingsNumberFormatMember)] = settings.NumberFormat;
}

} // namespace ui
