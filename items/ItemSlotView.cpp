/*
 * Shows one equipped item in a slot and passes the pointer events on it to the host. Bind reads
 * the group from the object's name, Prepare finds or makes the child graphics, and after that
 * Reset and Show switch the slot between empty and filled. Both end in RefreshFrame, which derives
 * the frame's visibility from the item, its texture and the icon. The drag and click handlers
 * share one flag, so that a drag is not also taken for a click.
 */
#include "items/ItemSlotView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "items/CellParts.h"
#include "items/TextConstantsItems.h"

#include <array>

namespace items {
namespace {

constexpr float IconInset = 8.0f;

struct NamedGroup {
    std::string_view keyword;
    std::int32_t group;
    // The name marker makes it the second cell.
    bool pairs;
};

// Tested in this order; the first keyword the name holds decides.
constexpr std::array<NamedGroup, 12> kNamedGroups {{
    {TextConstants::SlotKeyword07, 7, false},
    {TextConstants::SlotKeyword06, 6, true},
    {TextConstants::SlotKeyword01, 1, false},
    {TextConstants::SlotKeyword02, 2, false},
    {TextConstants::SlotKeyword03, 3, false},
    {TextConstants::SlotKeyword04, 4, false},
    {TextConstants::SlotKeyword05, 5, false},
    {TextConstants::SlotKeyword08, 8, false},
    {TextConstants::SlotKeyword09, 9, false},
    {TextConstants::SlotKeyword10, 10, true},
    {TextConstants::SlotKeyword11, 11, true},
    {TextConstants::SlotKeyword12, 12, false},
}};

} // namespace

// The keywords are searched anywhere in the name, so a name holding both the group 7 and the group
// 6 keyword gets group 7. The marker counts only for groups 6, 10 and 11; elsewhere the slot is
// never a second cell. A name without a keyword gives group 0, which takes no drop.
ItemSlotView::Group ItemSlotView::GroupFromName(std::string_view name)
{
    for (const NamedGroup& entry : kNamedGroups) {
        if (name.find(entry.keyword) != std::string_view::npos)
            return {entry.group, entry.pairs && name.find(TextConstants::NameMarker) != std::string_view::npos};
    }
    return {};
}

// The name is read here only: renaming the object later leaves the group as it is until the next
// Bind.
void ItemSlotView::Bind(IInventoryCellHost* host)
{
    m_host.value = CellHostLink(host);
    m_ownImage = GetComponent<engine::RawImage>();
    const Group group = GroupFromName(gameObject().name());
    m_group = group.group;
    m_secondCell = group.secondCell;
}

void ItemSlotView::Prepare(const std::shared_ptr<engine::Sprite>& frameSprite)
{
    // The icon is set at the end of the first run, so it doubles as the sign that the slot is
    // prepared.
    if (m_icon)
        return;
    if (!m_ownImage)
        m_ownImage = GetComponent<engine::RawImage>();
    if (m_ownImage) {
        m_ownImage->SetRaycastTarget(true);
        if (!m_ownImage->texture() && frameSprite)
            m_ownImage->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    // The frame: the named child's graphic, else the first other child with an image.
    if (engine::Transform* named = CellParts::Child(transform(), TextConstants::ChildObjectName))
        m_frame = named->gameObject().GetComponent<engine::Graphic>();
    if (!m_frame) {
        for (size_t i = 0; i < transform().childCount(); ++i) {
            engine::GameObject& child = transform().GetChild(i).gameObject();
            // The item's own picture must not be taken for the frame, or RefreshFrame would hide
            // it whenever an item is shown.
            if (child.name() == TextConstants::SlotIconChildName || child.name() == TextConstants::CellFrameChildName)
                continue;
            if (auto* image = child.GetComponent<engine::Image>()) {
                m_frame = image;
                break;
            }
        }
    }
    if (m_frame) {
        m_frame->SetRaycastTarget(false);
        m_frame->SetEnabled(true);
    }
    if (engine::Transform* iconChild = CellParts::Child(transform(), TextConstants::SlotIconChildName)) {
        auto* icon = iconChild->gameObject().GetComponent<engine::RawImage>();
        m_icon = icon ? icon : &iconChild->gameObject().AddComponent<engine::RawImage>();
    } else {
        m_icon = &CellParts::NewIcon(transform(), TextConstants::SlotIconChildName, IconInset);
    }
    m_icon->SetRaycastTarget(false);
    m_icon->SetEnabled(false);
    // Later siblings are drawn on top, so the icon covers the frame and any other child.
    m_icon->transform().SetAsLastSibling();
    RefreshFrame();
}

// Clears the item and the lock but keeps the host, the group and the second-cell flag, which
// belong to the slot and not to what it shows.
void ItemSlotView::Reset()
{
    m_id = 0;
    m_kind = 0;
    m_description.clear();
    m_texture.reset();
    m_marked = false;
    m_kindSix = false;
    m_hasItem = false;
    m_locked = false;
    if (m_icon) {
        m_icon->SetTexture(nullptr);
        m_icon->SetEnabled(false);
    }
    RefreshFrame();
}

void ItemSlotView::Show(std::int32_t id, std::int32_t kind, std::string description,
    std::shared_ptr<engine::Texture> texture, bool marked, bool kindSix)
{
    m_id = id;
    m_kind = kind;
    m_description = std::move(description);
    m_texture = std::move(texture);
    m_marked = marked;
    m_kindSix = kindSix;
    m_hasItem = true;
    m_locked = false;
    // Without a texture the icon stays off, and RefreshFrame then leaves the frame visible
    // although the slot holds an item. A slot that was never prepared has no icon and shows the
    // texture on its own image.
    if (m_icon) {
        m_icon->SetTexture(m_texture);
        m_icon->SetEnabled(m_texture != nullptr);
    } else if (m_ownImage) {
        m_ownImage->SetTexture(m_texture);
    }
    RefreshFrame();
}

// The frame stands in for a missing picture: on for an empty slot or an item without a texture,
// off once the icon is enabled.
void ItemSlotView::RefreshFrame()
{
    if (!m_frame)
        return;
    if (!m_hasItem || !m_texture)
        m_frame->SetEnabled(true);
    else
        m_frame->SetEnabled(m_icon && !m_icon->enabled());
}

engine::RawImage* ItemSlotView::Icon() const { return m_icon.get(); }

engine::Graphic* ItemSlotView::Frame() const { return m_frame.get(); }

engine::Vector2 ItemSlotView::AnchoredPosition() const
{
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform());
    return rect ? rect->anchoredPosition() : engine::Vector2();
}

void ItemSlotView::OnBeginDrag(engine::PointerEventData& eventData)
{
    IInventoryCellHost* host = m_host->get();
    if (!m_hasItem || !host)
        return;
    // Set only when the host is told of the drag; OnPointerClick uses it to drop the click that
    // follows.
    m_dragHappened.value = true;
    host->OnDragBegin(*this, eventData);
}

void ItemSlotView::OnDrag(engine::PointerEventData& eventData)
{
    IInventoryCellHost* host = m_host->get();
    if (m_hasItem && host)
        host->OnDragMove(eventData);
}

// Unlike the other handlers this one does not ask for an item, so a host that saw the drag begin
// also hears of its end when the slot was reset meanwhile.
void ItemSlotView::OnEndDrag(engine::PointerEventData& eventData)
{
    if (IInventoryCellHost* host = m_host->get())
        host->OnDragEnd(*this, eventData);
}

void ItemSlotView::OnPointerClick(engine::PointerEventData&)
{
    if (m_dragHappened.value) {
        // The flag swallows one click; the next one selects again.
        m_dragHappened.value = false;
        return;
    }
    IInventoryCellHost* host = m_host->get();
    if (m_hasItem && host)
        host->OnCellClick(*this);
}

} // namespace items
