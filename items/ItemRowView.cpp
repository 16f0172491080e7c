/*
 * Fills a bag row from one item's data and turns clicks on its button into the Clicked event.
 */
#include "items/ItemRowView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "items/TextConstantsItems.h"
#include "net/TextConstantsNet.h"

namespace items {

std::string ItemRowView::DetailTextOf(const std::string& name, const std::string& extra)
{
    return std::string(TextConstants::ItemTextPrefix) + name + std::string(TextConstants::DescriptionSeparator) + extra;
}

void ItemRowView::Init(std::int32_t id, std::int32_t kind, const std::string& name, std::string iconUrl,
    const std::string& extra, const std::string& status)
{
    m_id = id;
    m_kind = kind;
    if (Body)
        Body->SetText(name);
    m_detailText = DetailTextOf(name, extra);
    m_iconUrl = std::move(iconUrl);
    m_marked = status == TextConstants::StatusOk;
    if (auto* button = GetComponent<engine::Button>()) {
        // The listener tests a Ref to the row instead of capturing a bare this. The id is read at
        // the time of the click, so it is the one from the latest Init.
        button->onClick.AddListener([row = engine::Ref<ItemRowView>(this)] {
            if (row)
                row->Clicked.Raise(row->m_id);
        });
    }
}

} // namespace items
