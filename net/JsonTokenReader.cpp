/*
 * Turns loosely typed JSON tokens into texts, integers and collections without failing on an odd
 * type. TokenText and TryGetInt read single tokens; the array reader and the converters' Read
 * methods build on them and decide whether a bad element spoils the whole result or is skipped.
 * The Write methods turn the values back into JSON.
 */
#include "net/JsonTokenReader.h"

#include "net/TextConstantsNet.h"

#include "foundation/text/NumberText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace net {

using foundation::JsonType;

std::optional<std::string> JsonTokenReader::ValueText(const Token& token)
{
    switch (token.Type()) {
    case JsonType::Null:
        return std::nullopt;
    case JsonType::String:
        return std::string(token.GetString());
    case JsonType::Float:
        return foundation::NumberText::FormatDouble(token.GetDouble());
    case JsonType::Integer:
        return std::to_string(token.GetInt64());
    case JsonType::Unsigned:
        return std::to_string(token.GetUint64());
    case JsonType::Boolean:
        return std::string(token.GetBool() ? "true" : "false");
    case JsonType::Array:
    case JsonType::Object:
        break;
    }
    return token.Dump();
}

std::optional<std::string> JsonTokenReader::TokenText(const Token* token)
{
    if (!token)
        return std::nullopt;
    if (token->IsObject()) {
        const auto member = token->Find(TextConstants::ValueMemberName);
        if (!member)
            return std::nullopt;
        // ValueText rather than TokenText, so that one level is unwrapped: a value member that
        // holds another object gives that object's compact JSON.
        return ValueText(*member);
    }
    return ValueText(*token);
}

std::optional<int> JsonTokenReader::TryGetInt(const Token* token)
{
    if (!token)
        return std::nullopt;
    constexpr auto min = std::numeric_limits<int>::min();
    constexpr auto max = std::numeric_limits<int>::max();
    switch (token->Type()) {
    case JsonType::Integer: {
        const auto value = token->GetInt64();
        if (value < min || value > max)
            return std::nullopt;
        return static_cast<int>(value);
    }
    case JsonType::Float: {
        // Cut before the range test, so 2147483647.5 becomes 2147483647 and is accepted, and -2.9
        // becomes -2.
        const double value = std::trunc(token->GetDouble());
        // The negated form also turns away NaN, for which both comparisons are false. The test
        // must precede the cast, as casting a double outside int's range is undefined.
        if (!(value >= min && value <= max))
            return std::nullopt;
        return static_cast<int>(value);
    }
    case JsonType::String:
        return foundation::NumberText::ParseInt(token->GetString());
    default:
        // An unsigned token is beyond 32 bits.
        return std::nullopt;
    }
}

std::optional<std::vector<int>> JsonTokenReader::TryGetIntArray(const Token* token)
{
    if (!token || !token->IsArray())
        return std::nullopt;
    std::vector<int> values;
    values.reserve(token->Size());
    for (const Token element : token->Elements()) {
        // One bad element drops the list: [1, "2", 3.7] gives 1, 2, 3, but [1, null] gives
        // nullopt. An empty array gives an empty list, not nullopt.
        const auto value = TryGetInt(&element);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<std::string> JsonTokenReader::TextValueConverter::Read(const Token& token)
{
    // TokenText would give a text for flags and arrays too, so these are kept out before the call.
    if (token.IsString() || token.IsNumber() || token.IsObject())
        return TokenText(&token);
    return std::nullopt;
}

nlohmann::json JsonTokenReader::TextValueConverter::Write(const std::optional<std::string>& value)
{
    return value ? nlohmann::json(*value) : nlohmann::json();
}

std::optional<std::vector<JsonTokenReader::StringPair>> JsonTokenReader::PairArrayConverter::Read(const Token& token)
{
    if (!token.IsArray())
        return std::nullopt;
    std::vector<StringPair> pairs;
    for (const Token element : token.Elements()) {
        // Two elements must exist before the iterator steps to the second; further ones are
        // ignored. [["a", 1], ["b"], ["c", null]] gives the single pair "a", "1".
        if (!element.IsArray() || element.Size() < 2)
            continue;
        auto it = element.Elements().begin();
        const Token firstToken = *it;
        const Token secondToken = *++it;
        auto first = TokenText(&firstToken);
        auto second = TokenText(&secondToken);
        if (!first || first->empty() || !second || second->empty())
            continue;
        pairs.push_back({ std::move(*first), std::move(*second) });
    }
    return pairs;
}

nlohmann::json JsonTokenReader::PairArrayConverter::Write(const std::optional<std::vector<StringPair>>& value)
{
    // An unset value becomes JSON null, an empty list an empty array.
    return value ? nlohmann::json(*value) : nlohmann::json();
}

JsonTokenReader::IntArrayMap JsonTokenReader::IntArrayMapConverter::Read(const Token& token)
{
    IntArrayMap map;
    if (!token.IsObject())
        return map;
    // Where each name went, so that a repeated name replaces its value in place.
    std::unordered_map<std::string_view, std::size_t> places;
    for (const auto& [name, value] : token.Members()) {
        if (name.empty())
            continue;
        auto numbers = TryGetIntArray(&value);
        // Tested before the name is recorded, so a later entry that is too short leaves an earlier
        // good one of the same name as it was.
        if (!numbers || numbers->size() <= 3)
            continue;
        // map.size() is the index that a new entry is about to take. For a name already present
        // try_emplace changes nothing and returns the old index: the names a, b, a end as a, b,
        // with the last numbers of a.
        const auto [place, added] = places.try_emplace(name, map.size());
        if (added)
            map.emplace_back(std::string(name), std::move(*numbers));
        else
            map[place->second].second = std::move(*numbers);
    }
    return map;
}

nlohmann::ordered_json JsonTokenReader::IntArrayMapConverter::Write(const IntArrayMap& value)
{
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, numbers] : value)
        object[name] = numbers;
    return object;
}

} // namespace net
