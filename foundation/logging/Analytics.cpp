/*
 * Joins the event name and its key-value pairs, in the order given and without escaping, into a
 * single line for the engine log.
 */
#include "foundation/logging/Analytics.h"

#include "engine/core/Log.h"
#include "foundation/TextConstantsShell.h"

namespace foundation {

void Analytics::CustomEvent(std::string_view name, const Values& values)
{
    std::string line(TextConstants::AnalyticsEventLog);
    line += name;
    for (const auto& [key, value] : values) {
        line += ' ';
        line += key;
        line += TextConstants::AnalyticsValueSeparator;
        line += value;
    }
    engine::Debug::Log(line);
}

} // namespace foundation
