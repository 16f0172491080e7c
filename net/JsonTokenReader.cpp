#include "net/JsonTokenReader.h"

#include "net/TextConstantsNet.h"

#include "foundation/NumberText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace net {

std::optional<std::string> JsonTokenReader::ValueText(const nlohmann::json& token)
{
    switch (token.type()) {
    case nlohmann::json::value_t::null:
        return std::nullopt;
    case nlohmann::json::value_t::string:
        return token.get_ref<const std::string&>();
    case nlohmann::json::value_t::number_float:
        return foundation::NumberText::FormatDouble(token.get<double>());
    default:
        return token.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

std::optional<std::string> JsonTokenReader::TokenText(const nlohmann::json* token)
{
    if (!token)
        return std::nullopt;
    if (token->is_object()) {
        const auto member = token->find(TextConstants::ValueMemberName);
        if (member == token->end())
            return std::nullopt;
        token = &*member;
    }
    return ValueText(*token);
}

std::optional<int> JsonTokenReader::TryGetInt(const nlohmann::json* token)
{
    if (!token)
        return std::nullopt;
    constexpr auto min = std::numeric_limits<int>::min();
    constexpr auto max = std::numeric_limits<int>::max();
    switch (token->type()) {
    case nlohmann::json::value_t::number_integer: {
        const auto value = token->get<std::int64_t>();
        if (value < min || value > max)
            return std::nullopt;
        return static_cast<int>(value);
    }
    case nlohmann::json::value_t::number_unsigned: {
        const auto value = token->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(max))
            return std::nullopt;
        return static_cast<int>(value);
    }
    case nlohmann::json::value_t::number_float: {
        const double value = std::trunc(token->get<double>());
        // A NaN fails both tests.
        if (!(value >= min && value <= max))
            return std::nullopt;
        return static_cast<int>(value);
    }
    case nlohmann::json::value_t::string:
        return foundation::NumberText::ParseInt(token->get_ref<const std::string&>());
    default:
        return std::nullopt;
    }
}

std::optional<std::vector<int>> JsonTokenReader::TryGetIntArray(const nlohmann::json* token)
{
    if (!token || !token->is_array())
        return std::nullopt;
    std::vector<int> values;
    values.reserve(token->size());
    for (const auto& element : *token) {
        const auto value = TryGetInt(&element);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<std::string> JsonTokenReader::TextValueConverter::Read(const nlohmann::json& token)
{
    if (token.is_string() || token.is_number() || token.is_object())
        return TokenText(&token);
    return std::nullopt;
}

nlohmann::json JsonTokenReader::TextValueConverter::Write(const std::optional<std::string>& value)
{
    return value ? nlohmann::json(*value) : nlohmann::json();
}

std::optional<std::vector<JsonTokenReader::StringPair>> JsonTokenReader::PairArrayConverter::Read(
    const nlohmann::json& token)
{
    if (!token.is_array())
        return std::nullopt;
    std::vector<StringPair> pairs;
    for (const auto& element : token) {
        if (!element.is_array() || element.size() < 2)
            continue;
        auto first = TokenText(&element[0]);
        auto second = TokenText(&element[1]);
        if (!first || first->empty() || !second || second->empty())
            continue;
        pairs.push_back({ std::move(*first), std::move(*second) });
    }
    return pairs;
}

nlohmann::json JsonTokenReader::PairArrayConverter::Write(const std::optional<std::vector<StringPair>>& value)
{
    return value ? nlohmann::json(*value) : nlohmann::json();
}

JsonTokenReader::IntArrayMap JsonTokenReader::IntArrayMapConverter::Read(const nlohmann::json& token)
{
    IntArrayMap map;
    if (!token.is_object())
        return map;
    for (const auto& [name, value] : token.items()) {
        if (name.empty())
            continue;
        auto numbers = TryGetIntArray(&value);
        if (numbers && numbers->size() > 3)
            map.insert_or_assign(name, std::move(*numbers));
    }
    return map;
}

nlohmann::json JsonTokenReader::IntArrayMapConverter::Write(const IntArrayMap& value)
{
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, numbers] : value)
        object[name] = numbers;
    return object;
}

} // namespace net
