/*
 * Checks command names and extra values from the server against the asset's lists by exact text
 * match. Both checks ask GetGate for the side's switch first, and a side whose gate is off accepts
 * whatever it is given, so the lists matter only behind a closed gate.
 */
#include "ui/model/MenuCommandList.h"

#include "ui/TextConstantsServerMenu.h"

#include <algorithm>

namespace ui {

std::vector<std::string> MenuCommandList::DefaultCommandNames()
{
    using namespace TextConstants;
    std::vector<std::string> names;
    for (const std::string_view name : {MenuKeyA, MenuCellCommand2, MenuCellCommand3, MenuKeyB, MenuCellCommand5, MenuKeyC,
             MenuTextCommand1, MenuTextCommand2, MenuTextCommand3, MenuTextCommand4, MenuStatusCommand, MenuNumberCommand,
             MenuSessionCommand1, MenuSessionCommand2, MenuSessionCommand3, MenuConfirmCommand1, MenuConfirmCommand2})
        names.emplace_back(name);
    return names;
}

bool MenuCommandList::IsListed(std::string_view name, bool side) const
{
    if (!GetGate(side))
        return true;
    if (name.empty())
        return false;
    return Contains(commandNames, name);
}

bool MenuCommandList::IsExtraAllowed(std::string_view value, bool side) const
{
    // Either switch is enough to accept: with the default settings, both gates on and
    // allowAllExtra true, extraNames is not consulted and even an empty value passes.
    if (!GetGate(side) || allowAllExtra)
        return true;
    if (value.empty())
        return false;
    return Contains(extraNames, value);
}

bool MenuCommandList::Contains(const std::vector<std::string>& names, std::string_view value)
{
    return std::find(names.begin(), names.end(), value) != names.end();
}

} // namespace ui
