/*
 * Converts single JSON values into C++ fields and throws JsonReadError when the type or range does
 * not fit. The checks run before the assignment, so a refused value leaves the field as it was.
 * While the error travels outwards, the enclosing readers put the member name or element index in
 * front of it.
 */
#include "foundation/JsonFields.h"

#include "foundation/TextConstantsFoundation.h"

#include <cmath>
#include <limits>

namespace foundation {

namespace {

[[noreturn]] void Fail(std::string_view what)
{
    throw JsonReadError(std::string(what));
}

double NumberOf(const nlohmann::json& json)
{
    if (!json.is_number())
        Fail(TextConstants::JsonExpectedNumber);
    return json.get<double>();
}

} // namespace

void JsonFields::ReadValue(const nlohmann::json& json, std::string& out)
{
    if (json.is_null())
        out.clear();
    else if (json.is_string())
        out = json.get_ref<const std::string&>();
    else
        Fail(TextConstants::JsonExpectedString);
}

void JsonFields::ReadValue(const nlohmann::json& json, int& out)
{
    constexpr auto min = std::numeric_limits<int>::min();
    constexpr auto max = std::numeric_limits<int>::max();
    // The unsigned test comes first because is_number_integer is also true for unsigned values.
    // Read as int64, 18446744073709551615 would turn into -1 and pass the range check.
    if (json.is_number_unsigned()) {
        if (json.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
            Fail(TextConstants::JsonNumberOutOfRange);
        out = static_cast<int>(json.get<std::uint64_t>());
    } else if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value < min || value > max)
            Fail(TextConstants::JsonNumberOutOfRange);
        out = static_cast<int>(value);
    } else {
        const double value = NumberOf(json);
        // A number written as a fraction is accepted when it is whole: 3.0 reads as 3, 3.5 is
        // refused.
        if (std::trunc(value) != value)
            Fail(TextConstants::JsonExpectedInteger);
        // Checked before the cast, since converting a double outside the range of int is
        // undefined.
        if (value < min || value > max)
            Fail(TextConstants::JsonNumberOutOfRange);
        out = static_cast<int>(value);
    }
}

void JsonFields::ReadValue(const nlohmann::json& json, float& out)
{
    const double value = NumberOf(json);
    // Only the magnitude is checked: 1e39 is refused, while digits beyond float precision are
    // rounded away.
    if (std::fabs(value) > std::numeric_limits<float>::max())
        Fail(TextConstants::JsonNumberOutOfRange);
    out = static_cast<float>(value);
}

void JsonFields::ReadValue(const nlohmann::json& json, double& out)
{
    out = NumberOf(json);
}

void JsonFields::ReadValue(const nlohmann::json& json, bool& out)
{
    if (!json.is_boolean())
        Fail(TextConstants::JsonExpectedBoolean);
    out = json.get<bool>();
}

void JsonFields::RequireObject(const nlohmann::json& json)
{
    if (!json.is_object())
        Fail(TextConstants::JsonExpectedObject);
}

void JsonFields::RequireArray(const nlohmann::json& json)
{
    if (!json.is_array())
        Fail(TextConstants::JsonExpectedArray);
}

void JsonFields::RequireCount(const nlohmann::json& json, std::size_t count)
{
    if (json.size() != count)
        Fail(TextConstants::JsonWrongCount);
}

void JsonFields::ThrowInMember(std::string_view name, const JsonReadError& error)
{
    // Each level adds its prefix, so a bad third element of list a reads: in member 'a': [2]:
    // expected a number.
    throw JsonReadError(std::string(TextConstants::JsonInMember) + "'" + std::string(name) + "': " + error.what());
}

void JsonFields::ThrowInElement(std::size_t index, const JsonReadError& error)
{
    throw JsonReadError("[" + std::to_string(index) + "]: " + error.what());
}

} // namespace foundation
