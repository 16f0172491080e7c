/*
 * Uses an object's name unchanged as its asset name once the first letter matches.
 */
#include "world/WorldObjectCatalogue.h"

namespace world {

std::optional<std::string> WorldObjectCatalogue::FindAssetName(std::string_view objectName) const
{
    // The empty test goes first because front() on an empty view is undefined.
    if (objectName.empty() || objectName.front() != m_letter)
        return std::nullopt;
    return std::string(objectName);
}

} // namespace world
