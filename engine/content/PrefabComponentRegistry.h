#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Component types a prefab description may name, each with the function that adds the component
// to a game object from its JSON object ({"type": "TypeName", ...its own fields}). Engine folders
// register their components at start-up. A builder may throw on fields it cannot read; the loader
// logs that and skips the component. Main thread only.
class PrefabComponentRegistry {
public:
    using Builder = std::function<void(GameObject&, const nlohmann::json&)>;

    // Replaces an earlier builder of the same name.
    static void Register(std::string typeName, Builder builder);
    static bool Unregister(std::string_view typeName);
    static bool IsRegistered(std::string_view typeName);
    // A copy, so a builder may register others while it runs; empty when the name is unknown.
    static Builder Find(std::string_view typeName);
};

} // namespace engine
