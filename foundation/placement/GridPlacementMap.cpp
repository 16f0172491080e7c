/*
 * Builds the log lines for placements that GridPlacementMap could not carry out. They sit outside
 * the template, so its header needs neither the text constants nor the formatter.
 */
#include "foundation/placement/GridPlacementMap.h"

#include "foundation/text/CompositeFormat.h"
#include "foundation/text/NumberText.h"
#include "foundation/placement/TextConstantsPlacement.h"

#include "engine/core/Log.h"

#include <string>

namespace foundation::detail {

void LogPlacementDropped(std::string_view name)
{
    engine::Debug::LogWarning(std::string(TextConstants::PlacementDroppedLog) + std::string(name));
}

// `what` is empty when the caught object was not a std::exception.
void LogPlacementThrew(std::string_view name, std::string_view what)
{
    engine::Debug::LogError(CompositeFormat::Format(TextConstants::PlacementThrewLog, { name, what }));
}

void LogPlacementBlocked(std::string_view name, float x, float z)
{
    engine::Debug::Log(CompositeFormat::Format(TextConstants::PlacementBlocked,
        { name, NumberText::FormatFloat(x), NumberText::FormatFloat(z) }));
}

} // namespace foundation::detail
