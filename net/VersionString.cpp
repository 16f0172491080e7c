#include "net/VersionString.h"

#include "foundation/text/NumberText.h"
#include "foundation/text/Utf8Text.h"

#include <algorithm>
#include <vector>

namespace net {

namespace {

// Every part, empty ones included: "1..2" has three.
std::vector<std::string_view> SplitParts(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos)
            return parts;
        start = dot + 1;
    }
}

} // namespace

int VersionString::Compare(std::string_view a, std::string_view b)
{
    const bool aBlank = foundation::Utf8Text::IsNullOrWhiteSpace(a);
    const bool bBlank = foundation::Utf8Text::IsNullOrWhiteSpace(b);
    if (aBlank || bBlank)
        return aBlank == bBlank ? 0 : (aBlank ? -1 : 1);
    const std::vector<std::string_view> aParts = SplitParts(a);
    const std::vector<std::string_view> bParts = SplitParts(b);
    const std::size_t count = std::max(aParts.size(), bParts.size());
    for (std::size_t i = 0; i < count; ++i) {
        const int aValue = i < aParts.size() ? ParsePart(aParts[i]) : 0;
        const int bValue = i < bParts.size() ? ParsePart(bParts[i]) : 0;
        if (aValue != bValue)
            return aValue < bValue ? -1 : 1;
    }
    return 0;
}

int VersionString::ParsePart(std::string_view text)
{
    return foundation::NumberText::ParseInt(text).value_or(0);
}

} // namespace net
