#pragma once

#include <string_view>

namespace net {

// Dotted version texts ("1.10.2") compared part by part as whole numbers.
class VersionString {
public:
    VersionString() = delete;

    // -1 when a is the older version, 1 when it is the newer one, 0 when they are equal. A blank
    // text (empty or only white space) is older than any other, "0" included. A missing part
    // counts as 0, so 1.2 equals 1.2.0.
    static int Compare(std::string_view a, std::string_view b);
    // The part as a 32-bit integer (blanks around it and a sign allowed); 0 when it is not one.
    static int ParsePart(std::string_view text);
};

} // namespace net
