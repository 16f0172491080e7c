/*
 * Looks up handlers by object type, giving null for an unregistered one, and logs failed lookups
 * for the Get templates.
 */
#include "foundation/TypeHandlerRegistry.h"

#include "foundation/TextConstantsFoundation.h"

#include "engine/core/Log.h"

namespace foundation {

ITypeHandler* TypeHandlerRegistry::FindHandler(std::type_index type) const
{
    const auto handler = m_handlers.find(type);
    return handler == m_handlers.end() ? nullptr : handler->second;
}

void TypeHandlerRegistry::LogMissingHandler(std::type_index type)
{
    // type.name() is implementation-defined, so the logged name differs between compilers.
    engine::Debug::LogError(std::string(TextConstants::HandlerMissingLog) + type.name());
}

} // namespace foundation
