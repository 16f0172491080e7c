/*
 * Ties one board cell to the Button and RectTransform beside it: a button click raises the cell's
 * coordinates, and the rectangle supplies and takes the size and position.
 */
#include "battle/CellView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace battle {

void CellView::SetCell(engine::Vector2Int cell)
{
    m_cell = cell;
    // The listener reads m_cell at click time, so a later SetCell changes the reported cell
    // without adding a second listener.
    if (std::exchange(m_listening.value, true))
        return;
    auto* button = GetComponent<engine::Button>();
    if (!button)
        return;
    const engine::Ref<CellView> self(this);
    (void)button->onClick.AddListener([self] {
        if (self && !self->Clicked.Empty())
            self->Clicked.Raise(self->m_cell);
    });
}

engine::Vector2 CellView::GetSize() const
{
    const auto* rect = GetComponent<engine::RectTransform>();
    return rect ? rect->sizeDelta() : engine::Vector2 {};
}

engine::Vector2 CellView::GetPosition() const
{
    const auto* rect = GetComponent<engine::RectTransform>();
    return rect ? rect->anchoredPosition() : engine::Vector2 {};
}

void CellView::SetPosition(engine::Vector2 position)
{
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(position);
}

} // namespace battle
