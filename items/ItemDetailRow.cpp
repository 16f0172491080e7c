/*
 * Fills the label, icon and value of a detail row, either from a catalogue entry or from two given
 * texts; a widget that is not set is skipped.
 */
#include "items/ItemDetailRow.h"

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/prefabs/LabelTextureCatalog.h"

namespace items {

void ItemDetailRow::SetFromCatalog(std::string_view key, std::string value, const ui::LabelTextureCatalog* catalog)
{
    if (const ui::LabelTextureCatalog::Entry* entry = catalog ? catalog->Find(key) : nullptr) {
        if (Body)
            Body->SetText(entry->Label);
        if (Icon)
            Icon->SetTexture(entry->Texture);
    } else if (Body) {
        // Without an entry the icon keeps the texture it had.
        Body->SetText(std::string(key));
    }
    if (ValueText)
        ValueText->SetText(std::move(value));
}

void ItemDetailRow::SetTexts(std::string label, std::string value)
{
    if (Body)
        Body->SetText(std::move(label));
    if (ValueText)
        ValueText->SetText(std::move(value));
}

} // namespace items
