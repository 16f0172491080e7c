#pragma once

#include "net/JsonWriter.h"
#include "net/ServerMessage.h"

#include "foundation/json/ParseResult.h"

#include <string>
#include <string_view>

namespace net {

struct ListValue;

// The one place where request records become JSON texts and server texts become messages.
//
// Reading: each listener of the received-message event calls ParseMessage with the text itself.
// The parse is shared (foundation::JsonDocumentCache): the first listener parses the text, and
// the others, and every JsonExtensions::FromJson of a payload of the same text, read the same
// document; the message read from the last document is kept too (per thread), so the other
// listeners get a copy of it. A text that cannot be read gives a failed result with the reason,
// which the caller logs before it skips the message; nothing is thrown.
class JsonHelper {
public:
    JsonHelper() = delete;

    // The compact JSON text of a record with a to_json(JsonWriter&, const T&): members in the
    // record's order, unset optional members left out, numbers and flags always written.
    template<typename T>
    static std::string Serialize(const T& value)
    {
        JsonWriter writer;
        to_json(writer, value);
        return writer.Text();
    }

    // The text as a server message. Unknown members are ignored and missing ones stay empty; a
    // text that is not JSON, JSON that is not an object (null included) or a member of the wrong
    // JSON type fails.
    [[nodiscard]] static foundation::ParseResult<ServerMessage> ParseMessage(std::string_view text);

    // The value of a list reply (include net/ListValue.h). The wrapped form is tried first: a
    // server message with the payload member (TextConstants::ListPayloadMember). When that form
    // does not fit (not JSON, a member of the wrong type, no payload member), the text is read as
    // the bare payload. A failure of that second read is the result's error.
    [[nodiscard]] static foundation::ParseResult<ListValue> TryParseList(std::string_view text);
};

} // namespace net
