/*
 * Turns the properties of a JSON object into detail rows and later stacks them under their parent.
 * Build creates the rows at once and starts the icon fetches, whose textures may come in after it
 * has returned. StackRows is a coroutine that measures and places rows at the end of the frame.
 * Both hold rows through Ref, so a row destroyed in the meantime can be noticed.
 */
#include "items/DetailRowList.h"

#include "engine/content/Resources.h"
#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "foundation/json/JsonValue.h"
#include "items/ItemDetailRow.h"
#include "items/ItemIconFetch.h"
#include "items/TextConstantsItems.h"

#include <algorithm>
#include <string>

namespace items {
namespace {

// A JSON value as a row shows it: a string's own text, anything else as JSON.
std::string TokenText(const foundation::JsonValue& value)
{
    if (value.IsString())
        return std::string(value.GetString());
    // A number 5 becomes the text 5, whereas a string skips Dump and so gets no JSON quotes.
    return value.Dump();
}

ItemDetailRow& NewRow(const ItemDetailRow& prefab, engine::RectTransform& parent)
{
    ItemDetailRow& row = engine::GameObject::Instantiate(prefab, &parent);
    // Makes the copy visible even when the prefab is kept inactive.
    row.gameObject().SetActive(true);
    return row;
}

} // namespace

std::vector<engine::Ref<ItemDetailRow>> DetailRowList::Build(const foundation::JsonValue& object,
    std::span<const std::string_view> skipped, const ItemDetailRow& prefab, engine::RectTransform& parent,
    const ui::LabelTextureCatalog* catalog, const ItemIconFetch& icons)
{
    std::vector<engine::Ref<ItemDetailRow>> rows;
    for (const foundation::JsonMember member : object.Members()) {
        if (std::find(skipped.begin(), skipped.end(), member.name) != skipped.end())
            continue;
        if (!member.value.IsArray()) {
            ItemDetailRow& row = NewRow(prefab, parent);
            row.SetFromCatalog(member.name, TokenText(member.value), catalog);
            rows.emplace_back(&row);
            continue;
        }
        // Checked before a row is made, so a short array leaves no empty row behind and values[2]
        // below exists.
        if (member.value.Size() < 3) {
            engine::Debug::LogWarning(std::string(TextConstants::DetailRowErrorLog));
            continue;
        }
        std::vector<std::string> values;
        for (const foundation::JsonValue element : member.value.Elements()) {
            values.push_back(TokenText(element));
            if (values.size() == 3)
                break;
        }
        ItemDetailRow& row = NewRow(prefab, parent);
        // The order is swapped: ["12", "Power", icon] gives the label Power and the value 12.
        row.SetTexts(values[1], values[0]);
        // Set before the fetch starts, so that the default cannot overwrite a fetched icon.
        if (row.Icon)
            row.Icon->SetTexture(engine::Resources::Load<engine::Texture2D>(TextConstants::DefaultRowIconPath));
        // The callbacks capture this reference by value, because `row` is a local name that is
        // gone when they run. The first one tells the fetch whether the row still exists.
        const engine::Ref<ItemDetailRow> rowRef(&row);
        rows.push_back(rowRef);
        icons.Fetch(
            values[2], [rowRef] { return static_cast<bool>(rowRef); },
            [rowRef](std::shared_ptr<engine::Texture2D> texture) {
                // A null texture leaves the default icon in place.
                if (texture && rowRef->Icon)
                    rowRef->Icon->SetTexture(std::move(texture));
            });
    }
    return rows;
}

engine::Routine DetailRowList::StackRows(
    engine::Ref<engine::RectTransform> parent, std::vector<engine::Ref<ui::TextBlockRow>> rows, float gap)
{
    co_await engine::WaitForEndOfFrame {};
    // The parent may have been destroyed during the wait.
    if (!parent)
        co_return;
    float top = 0.0f;
    for (const auto& row : rows) {
        // Skipped rows take up neither height nor gap.
        if (!row || !row->Body)
            continue;
        row->SetTop(-top);
        row->FitHeight();
        // The height is read after FitHeight has set it. Heights 20 and 30 with gap 5 put the rows
        // at 0 and -25 and make the parent 60 high, the last gap included.
        top += row->ContentHeight() + gap;
    }
    parent->SetSizeDelta({parent->sizeDelta().x, top});
}

} // namespace items
