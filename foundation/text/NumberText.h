#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// Numbers as texts in the client's one number culture: a point as the decimal mark, a comma as
// the group separator, no dependence on the system's locale. Integers are plain decimal texts.
class NumberText {
public:
    NumberText() = delete;

    // The shortest text that reads back to the same value ("1.5", "1", "1e-07"); "NaN",
    // "Infinity" and "-Infinity" for the special values.
    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value);

    // A 32-bit integer: optional blanks around it, an optional leading sign, decimal digits.
    static std::optional<int> ParseInt(std::string_view text);
    // A 32-bit float: optional blanks around it, an optional leading sign, digits with group
    // separators before the decimal mark, an optional fraction and exponent; or one of the special
    // texts above (any letter case). A value beyond the float range reads as an infinity.
    static std::optional<float> ParseFloat(std::string_view text);
};

} // namespace foundation
