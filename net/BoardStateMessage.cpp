/*
 * Fills the ServerMessage part through that type's own overload, then reads the battle's id beside
 * it.
 */
#include "net/BoardStateMessage.h"

#include "net/TextConstantsNet.h"

#include "foundation/json/JsonFields.h"

namespace net {

void from_json(const foundation::JsonValue& json, BoardStateMessage& message)
{
    from_json(json, static_cast<ServerMessage&>(message));
    foundation::JsonFields::Read(json, TextConstants::MemberBattleId, message.BattleId);
}

} // namespace net
