/*
 * Reads server texts into messages and list values by way of the shared document cache.
 * ParseMessage keeps the last document and its message per thread, while TryParseList tries two
 * record shapes in turn. Failures come back as results that hold the reason.
 */
#include "net/JsonHelper.h"

#include "net/ListValue.h"
#include "net/TextConstantsNet.h"

#include "foundation/json/JsonExtensions.h"
#include "foundation/json/JsonFields.h"

#include <optional>

namespace net {

namespace {

struct ListPayload {
    nlohmann::json Value;
};

void from_json(const foundation::JsonValue& json, ListPayload& payload)
{
    foundation::JsonFields::Read(json, TextConstants::ListValueMember, payload.Value);
}

struct WrappedList : ServerMessage {
    std::optional<ListPayload> Payload;
};

void from_json(const foundation::JsonValue& json, WrappedList& reply)
{
    // The cast picks the base record's reader; without it the call would resolve to this function
    // and recurse without end.
    from_json(json, static_cast<ServerMessage&>(reply));
    foundation::JsonFields::Read(json, TextConstants::ListPayloadMember, reply.Payload);
}

} // namespace

foundation::ParseResult<ServerMessage> JsonHelper::ParseMessage(std::string_view text)
{
    auto document = foundation::JsonDocumentCache::Parse(text);
    if (!document)
        return foundation::ParseError { document.Error() };
    // The listeners of one text ask one after another: the message read from the last document
    // serves them all.
    thread_local struct {
        foundation::JsonDocumentCache::Document document;
        std::optional<foundation::ParseResult<ServerMessage>> message;
    } last;
    // On a thread's first call the kept document is empty and so differs, which fills the message
    // before it is read below. A failed read is kept as well and handed out again for the same
    // document.
    if (last.document != *document) {
        last.document = *document;
        last.message = foundation::JsonExtensions::FromDocument<ServerMessage>((*document)->Root());
    }
    return *last.message;
}

foundation::ParseResult<ListValue> JsonHelper::TryParseList(std::string_view text)
{
    auto wrapped = foundation::JsonExtensions::FromJson<WrappedList>(text);
    // The reason why the wrapped form did not fit is dropped here; the bare read below reports its
    // own.
    if (wrapped && wrapped->Payload)
        return ListValue { ListForm::Wrapped, std::move(wrapped->Payload->Value) };

    auto document = foundation::JsonDocumentCache::Parse(text);
    if (!document)
        return foundation::ParseError { document.Error() };
    // A null root gets its own error instead of going on to the payload read.
    if ((*document)->Root().IsNull())
        return foundation::ParseError { std::string(TextConstants::ListReplyEmpty) };
    auto bare = foundation::JsonExtensions::FromDocument<ListPayload>((*document)->Root());
    if (!bare)
        return foundation::ParseError { bare.Error() };
    return ListValue { ListForm::Bare, std::move(bare->Value) };
}

} // namespace net
