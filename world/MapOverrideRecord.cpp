/*
 * Turns override data into records: from_json reads four members by name and leaves the kind as
 * text, and ParseMapOverrideKind later matches such a text exactly against the known names.
 */
#include "world/MapOverrideRecord.h"

#include "world/TextConstantsMap.h"

#include "foundation/json/JsonFields.h"

namespace world {

std::optional<MapOverrideKind> ParseMapOverrideKind(std::string_view name)
{
    if (name == TextConstants::OverrideKindNone)
        return MapOverrideKind::None;
    if (name == TextConstants::OverrideKindReplace)
        return MapOverrideKind::Replace;
    if (name == TextConstants::OverrideKindEmpty)
        return MapOverrideKind::Empty;
    return std::nullopt;
}

void from_json(const foundation::JsonValue& json, MapOverrideRecord& record)
{
    using foundation::JsonFields;
    JsonFields::Read(json, TextConstants::OverridePositionMember, record.position);
    // No check happens here; an unknown kind shows only when ParseMapOverrideKind returns nothing
    // for it.
    JsonFields::Read(json, TextConstants::OverrideKindMember, record.kind);
    JsonFields::Read(json, TextConstants::OverrideAssetMember, record.asset);
    JsonFields::Read(json, TextConstants::OverrideRotationMember, record.rotation);
}

} // namespace world
