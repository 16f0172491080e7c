#include "foundation/text/CompositeFormat.h"

#include <charconv>
#include <system_error>

namespace foundation {

std::string CompositeFormat::Format(std::string_view format, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    text.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            text += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = format.find('}', i + 1);
            std::size_t index = 0;
            const char* first = format.data() + i + 1;
            const char* last = close == std::string_view::npos ? first : format.data() + close;
            const auto parsed = std::from_chars(first, last, index);
            if (close != std::string_view::npos && first != last && parsed.ec == std::errc() && parsed.ptr == last
                && index < arguments.size()) {
                text += arguments.begin()[index];
                i = close;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace foundation
