/*
 * Stands between readers that throw and callers that take results: a std::exception becomes its
 * text, and nullopt means success.
 */
#include "foundation/json/JsonExtensions.h"

#include "foundation/json/JsonFields.h"

namespace foundation {

std::optional<std::string> JsonExtensions::Read(const JsonValue& document, void* out, Reader reader)
{
    try {
        JsonFields::RequireObject(document);
        reader(document, out);
        return std::nullopt;
    } catch (const std::exception& exception) {
        return std::string(exception.what());
    }
}

} // namespace foundation
