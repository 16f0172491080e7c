#include "net/MessageRows.h"

#include "net/JsonTokenReader.h"

#include "foundation/JsonFields.h"
#include "foundation/NumberText.h"

namespace net {

namespace {

bool HasValues(const nlohmann::json& row, std::size_t count, std::string& error)
{
    if (!row.is_array()) {
        error = TextConstants::RowNotArray;
        return false;
    }
    if (row.size() < count) {
        error = TextConstants::RowTooShort;
        return false;
    }
    return true;
}

// A value as it stands: null reads as the empty text.
std::string TextAsItStands(const nlohmann::json& value)
{
    return JsonTokenReader::ValueText(value).value_or(std::string());
}

// A value that must be there as a text.
bool RequiredText(const nlohmann::json& value, std::string& text, std::string& error)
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
bool RequiredNumber(const nlohmann::json& value, Number& number, std::string& error, Parse parse)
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

bool BuildWorldRow(const nlohmann::json& row, WorldRow& record, std::string& error)
{
    if (!HasValues(row, 7, error))
        return false;
    record.Name = TextAsItStands(row[0]);
    record.SecondText = TextAsItStands(row[1]);
    for (std::size_t i = 0; i < record.Numbers.size(); ++i) {
        if (!RequiredNumber(row[2 + i], record.Numbers[i], error, foundation::NumberText::ParseInt))
            return false;
    }
    record.Last = row[6];
    return true;
}

bool BuildChatRow(const nlohmann::json& row, ChatRow& record, std::string& error)
{
    if (!HasValues(row, record.Values.size(), error))
        return false;
    for (std::size_t i = 0; i < record.Values.size(); ++i)
        record.Values[i] = TextAsItStands(row[i]);
    return true;
}

bool BuildPointRow(const nlohmann::json& row, PointRow& record, std::string& error)
{
    return HasValues(row, 3, error) && RequiredNumber(row[0], record.X, error, foundation::NumberText::ParseFloat)
        && RequiredNumber(row[1], record.Y, error, foundation::NumberText::ParseFloat)
        && RequiredText(row[2], record.Value, error);
}

template<typename Reply>
void ReadTableReply(const nlohmann::json& json, Reply& reply, std::string_view tableMember)
{
    from_json(json, static_cast<ServerMessage&>(reply));
    foundation::JsonFields::Read(json, tableMember, reply.Table);
}

} // namespace

void from_json(const nlohmann::json& json, WorldListReply& reply)
{
    ReadTableReply(json, reply, TextConstants::WorldRowsMember);
}

void from_json(const nlohmann::json& json, ChatListReply& reply)
{
    ReadTableReply(json, reply, TextConstants::ChatRowsMember);
}

void from_json(const nlohmann::json& json, PointListReply& reply)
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

RowSequence<PointRow> MessageRows::ReadPointRows(const nlohmann::json& table)
{
    return RowSequence<PointRow>(table, BuildPointRow);
}

} // namespace net
