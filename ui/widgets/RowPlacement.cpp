/*
 * Moves, measures and destroys rows for the panels that stack them. SetTop and GetSize both go
 * through RectOf, which logs the object's name when the transform is of the wrong kind and lets
 * them carry on without it.
 */
#include "ui/widgets/RowPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "ui/TextConstantsUi.h"

#include <string>

namespace ui {

namespace {

engine::RectTransform* RectOf(const engine::Component& row)
{
    auto* rect = dynamic_cast<engine::RectTransform*>(&row.transform());
    if (!rect)
        engine::Debug::LogError(std::string(TextConstants::RowNotRectLog) + row.gameObject().name());
    return rect;
}

} // namespace

void RowPlacement::SetTop(engine::Component& row, engine::Vector2 position)
{
    if (auto* rect = RectOf(row))
        rect->SetAnchoredPosition(position);
}

engine::Vector2 RowPlacement::GetSize(const engine::Component& row)
{
    const auto* rect = RectOf(row);
    // The computed rectangle is used rather than sizeDelta, so the size is also right for a row
    // stretched between its anchors.
    return rect ? rect->rect().size() : engine::Vector2 {};
}

void RowPlacement::DestroyRow(engine::Component* row)
{
    // DestroyAll passes null for a row that is already gone.
    if (row)
        engine::Object::Destroy(row->gameObject());
}

void RowPlacement::SetHeight(engine::RectTransform* parent, float height)
{
    if (parent)
        parent->SetSizeDelta({parent->sizeDelta().x, height});
}

} // namespace ui
