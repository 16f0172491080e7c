/*
 * Fills an icon object with its item's data, sizes and places it on the grid, and turns button
 * clicks into the Clicked event.
 */
#include "items/GridItemIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "items/ItemRowView.h"

namespace items {

void GridItemIcon::Init(std::int32_t id, std::int32_t kind, const std::string& name, const std::string& extra,
    std::shared_ptr<engine::Texture> texture, int width, int height, int row, int column, int layer)
{
    m_id = id;
    m_kind = kind;
    m_detailText = ItemRowView::DetailTextOf(name, extra);
    m_texture = std::move(texture);
    if (auto* image = GetComponent<engine::RawImage>())
        image->SetTexture(m_texture);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) {
        rect->SetSizeDelta({static_cast<float>(width) * UnitsPerCell, static_cast<float>(height) * UnitsPerCell});
        // Rows count downwards, hence the minus sign: row 3, column 4 gives (6, -4.5), and a 2 by
        // 1 item measures 3 by 1.5.
        rect->SetAnchoredPosition(
            {static_cast<float>(column) * UnitsPerCell, -static_cast<float>(row) * UnitsPerCell});
    }
    // Only icons already under the parent are passed, so the order of the Init calls decides the
    // overlap.
    if (layer > 0)
        transform().SetAsLastSibling();
    if (auto* button = GetComponent<engine::Button>()) {
        // Every Init adds another listener, so call it once per icon, or one click raises Clicked
        // several times.
        button->onClick.AddListener([icon = engine::Ref<GridItemIcon>(this)] {
            if (icon)
                icon->Clicked.Raise(icon->m_id);
        });
    }
}

} // namespace items
