#include "net/LoginReply.h"

#include "net/TextConstantsGate.h"

#include "foundation/json/JsonFields.h"

namespace net {

namespace {

// A value of any JSON type kept as text: a string as it stands, null as the empty text, anything
// else as its compact JSON text.
std::string ValueText(const foundation::JsonValue& value)
{
    if (value.IsNull())
        return {};
    if (value.IsString())
        return std::string(value.GetString());
    return value.Dump();
}

std::optional<JsonValueText> ValueJson(const foundation::JsonValue& value)
{
    if (value.IsNull())
        return std::nullopt;
    return JsonValueText { value.Dump() };
}

} // namespace

void from_json(const foundation::JsonValue& json, LoginProfile& profile)
{
    using foundation::JsonFields;
    JsonFields::Read(json, TextConstants::MemberValueA, profile.ValueA);
    JsonFields::Read(json, TextConstants::MemberVariant, profile.Variant);
    JsonFields::Read(json, TextConstants::MemberValueB, profile.ValueB);
}

void from_json(const foundation::JsonValue& json, LoginReply& reply)
{
    from_json(json, static_cast<ServerMessage&>(reply));
    using foundation::JsonFields;
    JsonFields::Read(json, TextConstants::MemberVersion, reply.ServerVersion);
    JsonFields::ReadWith(json, TextConstants::MemberProfileKey, reply.ProfileKey, ValueText);
    JsonFields::ReadWith(json, TextConstants::MemberActiveBattle, reply.ActiveBattle, ValueJson);
    JsonFields::Read(json, TextConstants::MemberStartPoint, reply.StartPoint);
    JsonFields::Read(json, TextConstants::MemberProfileNumbers, reply.ProfileNumbers);
    JsonFields::Read(json, TextConstants::MemberServerKey, reply.ServerKey);
    JsonFields::Read(json, TextConstants::MemberProfile, reply.Profile);
    JsonFields::Read(json, TextConstants::MemberExtraPlacement, reply.ExtraPlacement);
}

} // namespace net
