#include "net/PlacementLists.h"

#include "net/TextConstantsServerList.h"

#include "foundation/JsonFields.h"

namespace net {

void from_json(const nlohmann::json& json, PlacementListA& list)
{
    from_json(json, static_cast<ServerMessage&>(list));
    foundation::JsonFields::Read(json, TextConstants::PlacementRowsMemberA, list.Table);
}

void from_json(const nlohmann::json& json, PlacementListB& list)
{
    from_json(json, static_cast<ServerMessage&>(list));
    foundation::JsonFields::Read(json, TextConstants::PlacementRowsMemberB, list.Table);
}

} // namespace net
