// Feeds arbitrary bytes to the readers of server texts: the message model, the list reply, the
// typed payloads with their row tables, and the tolerant token readers on every member. A text
// that cannot be read must give a failed result, never a crash, a leak or undefined behaviour.
#include "chat/ChatMessage.h"
#include "foundation/json/JsonDocumentCache.h"
#include "foundation/json/JsonExtensions.h"
#include "net/BoardState.h"
#include "net/JsonHelper.h"
#include "net/JsonTokenReader.h"
#include "net/ListValue.h"
#include "net/LoginReply.h"
#include "net/MessageRows.h"
#include "net/PlacementLists.h"
#include "ui/model/MessagePage.h"
#include "ui/model/ReplyList.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Steps to the end of the sequence and drops the rows. Only a false from MoveNext ends the loop.
// The callers keep the reply alive in their if statement until the walk returns.
template<typename Row>
void Walk(net::RowSequence<Row> rows)
{
    while (rows.MoveNext()) {
    }
}

// Throws the result away, because only the parsing and the destruction of what it gives are under
// test. Text that does not fit T is as welcome here as text that does.
template<typename T>
void Read(std::string_view text)
{
    [[maybe_unused]] const auto record = foundation::JsonExtensions::FromJson<T>(text);
}

// No kind is checked first, so an array or an object also goes to the integer and text readers,
// and a plain number to the array and map converters.
void ReadTokens(const foundation::JsonValue& token)
{
    using net::JsonTokenReader;
    [[maybe_unused]] const auto text = JsonTokenReader::TokenText(&token);
    [[maybe_unused]] const auto number = JsonTokenReader::TryGetInt(&token);
    [[maybe_unused]] const auto numbers = JsonTokenReader::TryGetIntArray(&token);
    [[maybe_unused]] const auto converted = JsonTokenReader::TextValueConverter::Read(token);
    [[maybe_unused]] const auto pairs = JsonTokenReader::PairArrayConverter::Read(token);
    [[maybe_unused]] const auto map = JsonTokenReader::IntArrayMapConverter::Read(token);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // A parsed message goes one step further, to the status check. Its answer may be either; it
    // only has to be reached without harm.
    if (const auto message = net::JsonHelper::ParseMessage(text))
        [[maybe_unused]] const bool ok = net::ServerMessage::IsOk(*message);
    [[maybe_unused]] const auto list = net::JsonHelper::TryParseList(text);

    Read<net::LoginReply>(text);
    Read<net::BoardState>(text);
    Read<net::PlacementListA>(text);
    Read<chat::ChatMessage>(text);
    Read<chat::ChatHistoryReply>(text);
    Read<ui::ReplyList>(text);
    Read<ui::MessagePageReply>(text);
    if (const auto reply = foundation::JsonExtensions::FromJson<net::WorldListReply>(text))
        Walk(net::MessageRows::ReadWorldRows(*reply));
    if (const auto reply = foundation::JsonExtensions::FromJson<net::ChatListReply>(text))
        Walk(net::MessageRows::ReadChatRows(*reply));
    if (const auto reply = foundation::JsonExtensions::FromJson<net::PointListReply>(text))
        Walk(net::MessageRows::ReadPointRows(*reply));

    // The document stays in scope until the last value taken from it has been read.
    if (const auto document = foundation::JsonDocumentCache::Parse(text)) {
        const foundation::JsonValue root = (*document)->Root();
        ReadTokens(root);
        [[maybe_unused]] const auto dump = root.Dump();
        // Members and Elements are both asked of the same root, whatever its kind. The walk goes
        // one level down: for {"a":{"b":1}} the readers get the root and the object under a, but
        // not the 1 as a token of its own.
        for (const auto& member : root.Members())
            ReadTokens(member.value);
        for (const foundation::JsonValue element : root.Elements())
            ReadTokens(element);
    }
    return 0;
}
