#include "foundation/text/ReservedNames.h"

#include "foundation/TextConstantsShell.h"

#include <algorithm>

namespace foundation {

const std::array<std::string_view, 3>& ReservedNames::Names()
{
    static constexpr std::array<std::string_view, 3> names {
        TextConstants::MenuKeyB, TextConstants::MenuKeyC, TextConstants::MenuKeyA};
    return names;
}

bool ReservedNames::Contains(std::string_view name)
{
    if (name.empty())
        return false;
    const auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace foundation
