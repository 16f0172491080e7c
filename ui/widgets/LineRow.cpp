/*
 * Builds a plain text row and fills it; stacking and height come from TextBlockRow, which works on
 * the Body and Padding set here.
 */
#include "ui/widgets/LineRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/TextConstantsChatPanels.h"

namespace ui {

engine::GameObject& LineRow::CreatePrefab()
{
    engine::GameObject& root = PrefabParts::BareRoot(TextConstants::LineRowName);
    PrefabParts::TopStrip(root, 0.0f);
    auto& row = root.AddComponent<LineRow>();
    row.Body = &PrefabParts::Label(root, {});
    row.Body->SetRichText(false);
    row.Body->SetAlignment(engine::TextAlignmentOptions::TopLeft);
    // Replaces the base's default of 50, so a text 20 high gives a row of 28 instead of 70.
    row.Padding = RowPadding;
    return root;
}

void LineRow::SetText(std::string text)
{
    if (!Body)
        return;
    // Set again because Body may belong to a row that CreatePrefab did not build.
    Body->SetRichText(false);
    Body->SetText(std::move(text));
}

} // namespace ui
