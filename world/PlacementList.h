#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Component;
}

namespace world {

// One line of the placement list: a point of the world (x, 0, z) and its two numbers.
struct PlacementLine {
    engine::Vector3 position;
    int first = 0;
    int second = 0;

    // "first second x z", four whole numbers with single spaces; nothing for any other text.
    static std::optional<PlacementLine> Parse(std::string_view line);
};

// The placement list of the world and the prefabs it instantiates by index.
class PlacementList {
public:
    // The prefabs, by index.
    std::vector<engine::Ref<engine::Component>> catalogue;

    // Reads the list from its text resource. A final line feed and CR LF line ends are fine; a
    // line that is not four whole numbers is logged and skipped alone.
    void Load();
    // The same from a text.
    void LoadText(std::string_view text);
    const std::vector<PlacementLine>& Lines() const { return m_lines; }

    // A new copy of the catalogue's prefab; null (logged) for an index outside it or a prefab
    // that is gone.
    engine::Component* InstantiatePrefab(int index) const;

private:
    std::vector<PlacementLine> m_lines;
};

} // namespace world
