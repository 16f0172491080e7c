#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace foundation {

// Fills numbered holes in a format text: "{0}" takes the first argument, "{1}" the second, and
// so on; "{{" and "}}" stand for single braces. A hole with no matching argument, or a brace
// that opens no hole, is copied as it stands.
class CompositeFormat {
public:
    CompositeFormat() = delete;

    static std::string Format(std::string_view format, std::initializer_list<std::string_view> arguments);
};

} // namespace foundation
