/*
 * Fills each list's ServerMessage part, then its table from the member that its own constant
 * names.
 */
#include "net/PlacementLists.h"

#include "net/TextConstantsServerList.h"

#include "foundation/json/JsonFields.h"

namespace net {

void from_json(const foundation::JsonValue& json, PlacementListA& list)
{
    // The cast picks the ServerMessage overload; without it this function would call itself
    // without end.
    from_json(json, static_cast<ServerMessage&>(list));
    foundation::JsonFields::Read(json, TextConstants::PlacementRowsMemberA, list.Table);
}

void from_json(const foundation::JsonValue& json, PlacementListB& list)
{
    from_json(json, static_cast<ServerMessage&>(list));
    foundation::JsonFields::Read(json, TextConstants::PlacementRowsMemberB, list.Table);
}

} // namespace net
