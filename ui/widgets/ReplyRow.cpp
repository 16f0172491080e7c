/*
 * Fills the two texts of a row, skipping whichever is missing, and leaves placing and measuring to
 * RowPlacement; Icon is not touched here.
 */
#include "ui/widgets/ReplyRow.h"

#include "engine/ui/Text.h"
#include "ui/widgets/RowPlacement.h"

namespace ui {

void ReplyRow::SetTexts(std::string title, std::string value)
{
    if (TitleText)
        TitleText->SetText(std::move(title));
    if (ValueText)
        ValueText->SetText(std::move(value));
}

void ReplyRow::SetTop(engine::Vector2 position) { RowPlacement::SetTop(*this, position); }

engine::Vector2 ReplyRow::GetSize() const { return RowPlacement::GetSize(*this); }

} // namespace ui
