/*
 * Fills a Placement from a JSON value one member at a time; X and Y come from the members that
 * MemberCellX and MemberCellY name.
 */
#include "net/Placement.h"

#include "net/TextConstantsGate.h"

#include "foundation/json/JsonFields.h"

namespace net {

void from_json(const foundation::JsonValue& json, Placement& placement)
{
    using foundation::JsonFields;
    JsonFields::Read(json, TextConstants::MemberIndex, placement.Index);
    JsonFields::Read(json, TextConstants::MemberCellX, placement.X);
    JsonFields::Read(json, TextConstants::MemberCellY, placement.Y);
    JsonFields::Read(json, TextConstants::MemberZ, placement.Z);
}

} // namespace net
