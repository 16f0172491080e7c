#include "net/MessageRows.h"

#include "net/JsonTokenReader.h"

#include "foundation/json/JsonFields.h"
#include "foundation/text/NumberText.h"

namespace net {

namespace {

// The first N values of a row, which must have at least N.
template<std::size_t N>
bool TakeValues(const foundation::JsonValue& row, std::array<foundation::JsonValue, N>& values, std::string& error)
{
    if (!row.IsArray()) {
        error = TextConstants::RowNotArray;
        return false;
    }
    std::size_t count = 0;
    for (const foundation::JsonValue value : row.Elements()) {
        if (count == N)
            break;
        values[count++] = value;
    }
    if (count < N) {
        error = TextConstants::RowTooShort;
        return false;
    }
    return true;
}

// A value as it stands: null reads as the empty text.
std::string TextAsItStands(const foundation::JsonValue& value)
{
    return JsonTokenReader::ValueText(value).value_or(std::string());
}

// A value that must be there as a text.
bool RequiredText(const foundation::JsonValue& value, std::string& text, std::string& error)
{
    auto valueText = JsonTokenReader::ValueText(value);
    if (!valueText) {
        error = TextConstants::RowNullValue;
        return false;
    }
    text = std::move(*valueText);
    return true;
}

template<typename Number, typename Parse>
bool RequiredNumber(const foundation::JsonValue& value, Number& number, std::string& error, Parse parse)
{
    std::string text;
    if (!RequiredText(value, text, error))
        return false;
    const auto parsed = parse(text);
    if (!parsed) {
        error = TextConstants::RowNotNumber;
        return false;
    }
    number = *parsed;
    return true;
}

bool BuildWorldRow(const foundation::JsonValue& row, WorldRow& record, std::string& error)
{
    std::array<foundation::JsonValue, 7> values;
    if (!TakeValues(row, values, error))
        return false;
    record.Name = TextAsItStands(values[0]);
    record.SecondText = TextAsItStands(values[1]);
    for (std::size_t i = 0; i < record.Numbers.size(); ++i) {
        if (!RequiredNumber(values[2 + i], record.Numbers[i], error, foundation::NumberText::ParseInt))
            return false;
    }
    record.Last = values[6].ToJson();
    return true;
}

bool BuildChatRow(const foundation::JsonValue& row, ChatRow& record, std::string& error)
{
    std::array<foundation::JsonValue, std::tuple_size_v<decltype(record.Values)>> values;
    if (!TakeValues(row, values, error))
        return false;
    for (std::size_t i = 0; i < record.Values.size(); ++i)
        record.Values[i] = TextAsItStands(values[i]);
    return true;
}

bool BuildPointRow(const foundation::JsonValue& row, PointRow& record, std::string& error)
{
    std::array<foundation::JsonValue, 3> values;
    return TakeValues(row, values, error)
        && RequiredNumber(values[0], record.X, error, foundation::NumberText::ParseFloat)
        && RequiredNumber(values[1], record.Y, error, foundation::NumberText::ParseFloat)
        && RequiredText(values[2], record.Value, error);
}

template<typename Reply>
void ReadTableReply(const foundation::JsonValue& json, Reply& reply, std::string_view tableMember)
{
    from_json(json, static_cast<ServerMessage&>(reply));
    foundation::JsonFields::Read(json, tableMember, reply.Table);
}

} // namespace

void from_json(const foundation::JsonValue& json, WorldListReply& reply)
{
    ReadTableReply(json, reply, TextConstants::WorldRowsMember);
}

void from_json(const foundation::JsonValue& json, ChatListReply& reply)
{
    ReadTableReply(json, reply, TextConstants::ChatRowsMember);
}

void from_json(const foundation::JsonValue& json, PointListReply& reply)
{
    ReadTableReply(json, reply, TextConstants::PointRowsMember);
}

RowSequence<WorldRow> MessageRows::ReadWorldRows(const WorldListReply& reply)
{
    return RowSequence<WorldRow>(reply.Table, BuildWorldRow);
}

RowSequence<ChatRow> MessageRows::ReadChatRows(const ChatListReply& reply)
{
    return RowSequence<ChatRow>(reply.Table, BuildChatRow);
}

RowSequence<PointRow> MessageRows::ReadPointRows(const PointListReply& reply)
{
    return ReadPointRows(reply.Table);
}

RowSequence<PointRow> MessageRows::ReadPointRows(const foundation::JsonNode& table)
{
    return RowSequence<PointRow>(table, BuildPointRow);
}

} // namespace net
