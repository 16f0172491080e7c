/*
 * Logs an exception that Execute caught, naming the object whose handler threw it.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/core/Log.h"

namespace engine {

void ExecuteEvents::ReportFailure(const GameObject& object, const char* what)
{
    Debug::LogError("an interface event handler on " + object.name() + " threw: " + what);
}

} // namespace engine
