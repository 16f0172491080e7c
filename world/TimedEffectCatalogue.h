#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace world {

// The effect prefabs by name: a component set up on its prefab.
class TimedEffectCatalogue : public engine::Behaviour {
public:
    struct Entry {
        std::string name;
        engine::Ref<engine::GameObject> prefab;
    };

    // The prefab of the first entry with the name (exact), or null; an entry whose prefab is gone
    // gives null.
    engine::GameObject* Find(std::string_view name) const;

    std::vector<Entry> entries;
};

} // namespace world
