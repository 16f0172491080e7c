#include "net/ServerMessage.h"

#include "net/TextConstantsNet.h"

#include "foundation/JsonFields.h"

namespace net {

bool ServerMessage::IsOk(const ServerMessage& message)
{
    return message.Status == TextConstants::StatusOk;
}

void from_json(const nlohmann::json& json, ServerMessage& message)
{
    using foundation::JsonFields;
    JsonFields::Read(json, TextConstants::MemberType, message.Type);
    JsonFields::Read(json, TextConstants::MemberStatus, message.Status);
    JsonFields::Read(json, TextConstants::MemberKind, message.Kind);
    JsonFields::Read(json, TextConstants::MemberTargetId, message.TargetId);
    JsonFields::Read(json, TextConstants::MemberAux1, message.Aux1);
    JsonFields::Read(json, TextConstants::MemberAux2, message.Aux2);
    JsonFields::Read(json, TextConstants::MemberAux3, message.Aux3);
    JsonFields::Read(json, TextConstants::MemberAux4, message.Aux4);
    JsonFields::Read(json, TextConstants::MemberCode, message.Code);
    JsonFields::Read(json, TextConstants::MemberText, message.Text);
    JsonFields::Read(json, TextConstants::MemberExtra1, message.Extra1);
    JsonFields::Read(json, TextConstants::MemberExtra2, message.Extra2);
    JsonFields::Read(json, TextConstants::MemberExtra3, message.Extra3);
    JsonFields::Read(json, TextConstants::MemberLines, message.Lines);
}

} // namespace net
