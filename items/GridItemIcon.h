#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace items {

// One equipped item of the item list screen, an icon placed on the grid by its placement: 1.5
// units a cell, a layer above 0 drawn in front of the icons placed before it. The object must
// hold a raw image and a button, and its transform must be a rectangle transform.
class GridItemIcon final : public engine::Behaviour {
public:
    static constexpr float UnitsPerCell = 1.5f;

    // Raised with the item's id on a click.
    engine::Event<std::int32_t> Clicked;

    void Init(std::int32_t id, std::int32_t kind, const std::string& name, const std::string& extra,
        std::shared_ptr<engine::Texture> texture, int width, int height, int row, int column, int layer);

    std::int32_t Id() const { return m_id; }
    std::int32_t Kind() const { return m_kind; }
    const std::string& DetailText() const { return m_detailText; }
    // May be null.
    const std::shared_ptr<engine::Texture>& Texture() const { return m_texture; }

private:
    std::string m_detailText;
    std::shared_ptr<engine::Texture> m_texture;
    std::int32_t m_kind = 0;
    std::int32_t m_id = 0;
};

} // namespace items
