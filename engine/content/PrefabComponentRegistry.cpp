/*
 * Keeps one process-wide map from component type names to the functions that build them.
 */
#include "engine/content/PrefabComponentRegistry.h"

#include <map>

namespace engine {
namespace {

// Being local to the function, the map is constructed on first use, so registration during static
// initialisation works too. The std::less<> comparison lets find and contains take a string_view
// without building a string.
std::map<std::string, PrefabComponentRegistry::Builder, std::less<>>& Builders()
{
    static std::map<std::string, PrefabComponentRegistry::Builder, std::less<>> builders;
    return builders;
}

} // namespace

void PrefabComponentRegistry::Register(std::string typeName, Builder builder)
{
    Builders()[std::move(typeName)] = std::move(builder);
}

bool PrefabComponentRegistry::Unregister(std::string_view typeName)
{
    auto& builders = Builders();
    const auto found = builders.find(typeName);
    if (found == builders.end())
        return false;
    builders.erase(found);
    return true;
}

bool PrefabComponentRegistry::IsRegistered(std::string_view typeName) { return Builders().contains(typeName); }

PrefabComponentRegistry::Builder PrefabComponentRegistry::Find(std::string_view typeName)
{
    const auto& builders = Builders();
    const auto found = builders.find(typeName);
    return found == builders.end() ? Builder() : found->second;
}

} // namespace engine
