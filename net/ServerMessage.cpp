/*
 * Fills a ServerMessage from a parsed JSON object and judges its status. from_json goes through
 * the members in one pass: plain texts use JsonFields::Read, while KeptText and ReadLines are
 * handed to JsonFields::ReadWith as converters for the members with looser rules. No state is kept
 * between calls.
 */
#include "net/ServerMessage.h"

#include "net/JsonTokenReader.h"
#include "net/TextConstantsNet.h"

#include "foundation/json/JsonFields.h"

namespace net {

namespace {

// A member kept as its text, whatever its JSON type.
std::string KeptText(const foundation::JsonValue& value)
{
    // A value for which ValueText yields nothing becomes the empty text, so this converter has no
    // failure result of its own.
    return JsonTokenReader::ValueText(value).value_or(std::string());
}

// The message lines: texts as they stand, numbers as their text; a null entry is left out.
std::vector<std::string> ReadLines(const foundation::JsonValue& value)
{
    using foundation::JsonFields;
    std::vector<std::string> lines;
    if (value.IsNull())
        return lines;
    // Null has already returned as no lines, so only other values reach the array check.
    JsonFields::RequireArray(value);
    lines.reserve(value.Size());
    std::size_t index = 0;
    for (const foundation::JsonValue entry : value.Elements()) {
        if (entry.IsNumber()) {
            lines.push_back(KeptText(entry));
        } else if (!entry.IsNull()) {
            std::string line;
            JsonFields::ReadElement(entry, index, line);
            lines.push_back(std::move(line));
        }
        // Skipped nulls are counted too, so the index stays the position in the array: for ["a",
        // null, "b"] the last ReadElement call gets index 2, though lines holds one text by then.
        ++index;
    }
    return lines;
}

} // namespace

bool ServerMessage::IsOk(const ServerMessage& message)
{
    return message.Status == TextConstants::StatusOk;
}

void from_json(const foundation::JsonValue& json, ServerMessage& message)
{
    using foundation::JsonFields;
    JsonFields::Read(json, TextConstants::MemberType, message.Type);
    JsonFields::Read(json, TextConstants::MemberStatus, message.Status);
    JsonFields::Read(json, TextConstants::MemberKind, message.Kind);
    JsonFields::Read(json, TextConstants::MemberTargetId, message.TargetId);
    JsonFields::ReadWith(json, TextConstants::MemberAux1, message.Aux1, KeptText);
    JsonFields::ReadWith(json, TextConstants::MemberAux2, message.Aux2, KeptText);
    JsonFields::ReadWith(json, TextConstants::MemberAux3, message.Aux3, KeptText);
    JsonFields::ReadWith(json, TextConstants::MemberAux4, message.Aux4, KeptText);
    JsonFields::Read(json, TextConstants::MemberCode, message.Code);
    JsonFields::Read(json, TextConstants::MemberText, message.Text);
    JsonFields::Read(json, TextConstants::MemberExtra1, message.Extra1);
    JsonFields::Read(json, TextConstants::MemberExtra2, message.Extra2);
    JsonFields::Read(json, TextConstants::MemberExtra3, message.Extra3);
    JsonFields::ReadWith(json, TextConstants::MemberLines, message.Lines, ReadLines);
}

} // namespace net
