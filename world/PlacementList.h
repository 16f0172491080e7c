#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/content/BundleCatalogue.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
}

namespace foundation {
class IPrefabSource;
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

// A catalogue prefab that comes with the downloaded content: its bundle and asset name.
struct PlacementPrefabName {
    foundation::BundleKey bundle = foundation::BundleKey::Props;
    std::string name;
};

// The placement list of the world and the prefabs it instantiates by index.
class PlacementList {
public:
    // The prefabs, by index.
    std::vector<engine::Ref<engine::Component>> catalogue;
    // The catalogue's prefabs named in the content, by the same index: an index without a prefab
    // of its own takes the named one once the content holds it.
    std::vector<PlacementPrefabName> contentCatalogue;

    PlacementList() = default;
    // The content the named prefabs come from; without it only the catalogue's own prefabs exist.
    explicit PlacementList(foundation::IPrefabSource* content)
        : m_content(content)
    {
    }

    // Reads the list from its text resource. A final line feed and CR LF line ends are fine; a
    // line that is not four whole numbers is logged and skipped alone.
    void Load();
    // The same from a text.
    void LoadText(std::string_view text);
    const std::vector<PlacementLine>& Lines() const { return m_lines; }

    // A new copy of the catalogue's prefab; null (logged) for an index outside it, a prefab that
    // is gone or a named prefab the content does not hold (yet).
    engine::Component* InstantiatePrefab(int index);

private:
    // The catalogue's prefab at the index, taken from the content when it has none of its own.
    engine::Component* CataloguePrefab(std::size_t index);

    std::vector<PlacementLine> m_lines;
    foundation::IPrefabSource* m_content = nullptr;
};

} // namespace world
