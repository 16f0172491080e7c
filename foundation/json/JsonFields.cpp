/*
 * Reads single JSON values into C++ types and throws when the type, range or count does not fit.
 * Checks come before the assignment, so a value that fails them leaves the target as it was.
 * JsonExtensions::Read turns what is thrown into a returned text.
 */
#include "foundation/json/JsonFields.h"

#include "foundation/TextConstantsFoundation.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace foundation {

namespace {

[[noreturn]] void Fail(std::string_view what)
{
    throw JsonReadError(std::string(what));
}

double NumberOf(const JsonValue& json)
{
    if (!json.IsNumber())
        Fail(TextConstants::JsonExpectedNumber);
    return json.GetDouble();
}

} // namespace

void JsonFields::ReadValue(const JsonValue& json, std::string& out)
{
    // Null reads as an empty string, while the number and boolean readers refuse it.
    if (json.IsNull())
        out.clear();
    else if (json.IsString())
        out = json.GetString();
    else
        Fail(TextConstants::JsonExpectedString);
}

void JsonFields::ReadValue(const JsonValue& json, int& out)
{
    constexpr auto min = std::numeric_limits<int>::min();
    constexpr auto max = std::numeric_limits<int>::max();
    const JsonType type = json.Type();
    // Refused without a look at the value: simdjson uses its unsigned type only for integers too
    // large for int64.
    if (type == JsonType::Unsigned) {
        Fail(TextConstants::JsonNumberOutOfRange);
    } else if (type == JsonType::Integer) {
        const auto value = json.GetInt64();
        if (value < min || value > max)
            Fail(TextConstants::JsonNumberOutOfRange);
        out = static_cast<int>(value);
    } else {
        // Whole numbers written as doubles are accepted: 3.0 gives 3, 3.5 is no integer, and 1e10
        // is whole but out of range. The range check must precede the cast, which is undefined for
        // a value that int cannot hold.
        const double value = NumberOf(json);
        if (std::trunc(value) != value)
            Fail(TextConstants::JsonExpectedInteger);
        if (value < min || value > max)
            Fail(TextConstants::JsonNumberOutOfRange);
        out = static_cast<int>(value);
    }
}

void JsonFields::ReadValue(const JsonValue& json, float& out)
{
    const double value = NumberOf(json);
    // A double such as 1e39 is finite but beyond float, so it fails here instead of being cast.
    if (std::fabs(value) > std::numeric_limits<float>::max())
        Fail(TextConstants::JsonNumberOutOfRange);
    out = static_cast<float>(value);
}

void JsonFields::ReadValue(const JsonValue& json, double& out)
{
    out = NumberOf(json);
}

void JsonFields::ReadValue(const JsonValue& json, bool& out)
{
    if (!json.IsBoolean())
        Fail(TextConstants::JsonExpectedBoolean);
    out = json.GetBool();
}

void JsonFields::ReadValue(const JsonValue& json, nlohmann::json& out)
{
    out = json.ToJson();
}

void JsonFields::RequireObject(const JsonValue& json)
{
    if (!json.IsObject())
        Fail(TextConstants::JsonExpectedObject);
}

void JsonFields::RequireArray(const JsonValue& json)
{
    if (!json.IsArray())
        Fail(TextConstants::JsonExpectedArray);
}

void JsonFields::RequireCount(const JsonValue& json, std::size_t count)
{
    if (json.Size() != count)
        Fail(TextConstants::JsonWrongCount);
}

void JsonFields::ThrowInMember(std::string_view name, const JsonReadError& error)
{
    throw JsonReadError(std::string(TextConstants::JsonInMember) + "'" + std::string(name) + "': " + error.what());
}

// The inner text stays at the end, so wrapping at each level builds a path from the outside in,
// such as "[2]: [0]: " and then the reason.
void JsonFields::ThrowInElement(std::size_t index, const JsonReadError& error)
{
    throw JsonReadError("[" + std::to_string(index) + "]: " + error.what());
}

} // namespace foundation
