/*
 * Positions a row and fits its height to its text. A stacking caller uses SetTop, FitHeight and
 * ContentHeight together, and the text must already be set, since the height is measured from it.
 */
#include "ui/widgets/TextBlockRow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/TextConstantsUi.h"

#include <string>

namespace ui {

engine::RectTransform* TextBlockRow::Rect()
{
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rect)
        engine::Debug::LogError(std::string(TextConstants::RowNotRectLog) + gameObject().name());
    return rect;
}

void TextBlockRow::SetTop(float y)
{
    if (auto* rect = Rect())
        rect->SetAnchoredPosition({0.0f, y});
}

// Body must be set. A text 30 high with the default padding of 50 gives 80.
float TextBlockRow::ContentHeight() const { return Body->textBounds().size().y + Padding; }

void TextBlockRow::FitHeight()
{
    if (auto* rect = Rect())
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, ContentHeight());
}

} // namespace ui
