/*
 * Shows one bag item and routes pointer events by whether the cell holds one. PrepareCellTemplate
 * has to run on the template before it is cloned, and Init on each clone before it can show or
 * report an item. Init looks up the frame and icon that SetHighlight and SetIcon then change. The
 * drag handlers pass events to the host for a filled cell and to the enclosing scroll view for an
 * empty one. OnBeginDrag and OnPointerClick share a flag that keeps a drag from also counting as a
 * click.
 */
#include "items/BagCellView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "items/CellParts.h"
#include "items/TextConstantsItems.h"

namespace items {

void BagCellView::PrepareCellTemplate(engine::GameObject& cellTemplate)
{
    // Components and the icon child are added only where missing, so preparing the same template
    // again does not double them.
    if (!cellTemplate.GetComponent<BagCellView>())
        cellTemplate.AddComponent<BagCellView>();
    auto* image = cellTemplate.GetComponent<engine::Image>();
    if (!image)
        image = &cellTemplate.AddComponent<engine::Image>();
    image->SetSprite(nullptr);
    // Alpha 0 hides the image, but it still gives the cell a surface for the pointer to hit.
    image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    image->SetRaycastTarget(true);
    engine::Transform& root = cellTemplate.transform();
    if (engine::Transform* frame = CellParts::Child(root, TextConstants::CellFrameChildName)) {
        frame->SetAsFirstSibling();
        if (auto* frameImage = frame->gameObject().GetComponent<engine::Image>())
            frameImage->SetRaycastTarget(false);
    }
    if (!CellParts::Child(root, TextConstants::CellIconChildName))
        CellParts::NewIcon(root, TextConstants::CellIconChildName, IconInset);
}

void BagCellView::Init(IInventoryCellHost* host, std::int32_t id, std::int32_t kind, std::string description,
    bool marked, bool kindSix)
{
    // Wraps the raw pointer so that a host component destroyed later reads as null instead of
    // dangling.
    m_host.value = CellHostLink(host);
    m_id = id;
    m_kind = kind;
    m_description = std::move(description);
    m_marked = marked;
    m_kindSix = kindSix;
    m_frame = nullptr;
    if (engine::Transform* frame = CellParts::Child(transform(), TextConstants::CellFrameChildName))
        m_frame = frame->gameObject().GetComponent<engine::Image>();
    // Without a frame child the cell's own image serves as the frame, and SetHighlight then
    // colours that image.
    if (!m_frame)
        m_frame = GetComponent<engine::Image>();
    m_icon = nullptr;
    if (engine::Transform* icon = CellParts::Child(transform(), TextConstants::CellIconChildName))
        m_icon = icon->gameObject().GetComponent<engine::RawImage>();
    // Has to follow the lookups above, since both calls work through m_frame and m_icon. Clearing
    // the icon also drops the texture of an earlier item.
    SetHighlight(false);
    SetIcon(nullptr);
}

engine::Image* BagCellView::Frame() const { return m_frame.get(); }

engine::RawImage* BagCellView::Icon() const { return m_icon.get(); }

void BagCellView::SetHighlight(bool highlighted)
{
    if (m_frame)
        m_frame->SetColor(highlighted ? engine::Color(1.0f, 0.9f, 0.65f, 1.0f) : engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void BagCellView::SetIcon(std::shared_ptr<engine::Texture> texture)
{
    // Kept even when there is no icon child, so Texture() still answers for the cell.
    m_texture = std::move(texture);
    if (m_icon) {
        m_icon->SetTexture(m_texture);
        m_icon->SetEnabled(m_texture != nullptr);
    }
}

engine::ScrollRect* BagCellView::ParentScroll()
{
    // The scroll view is looked up on first use and kept; the search is repeated only while the
    // reference is empty.
    if (!m_scroll)
        m_scroll = GetComponentInParent<engine::ScrollRect>();
    return m_scroll.get();
}

void BagCellView::OnInitializePotentialDrag(engine::PointerEventData& eventData)
{
    if (!HasItem())
        if (engine::ScrollRect* scroll = ParentScroll())
            scroll->OnInitializePotentialDrag(eventData);
}

void BagCellView::OnBeginDrag(engine::PointerEventData& eventData)
{
    IInventoryCellHost* host = m_host->get();
    if (HasItem()) {
        // With no host the drag is dropped and the flag stays unset, so it is not passed to the
        // scroll view either.
        if (!host)
            return;
        m_dragHappened.value = true;
        host->OnDragBegin(*this, eventData);
    } else if (engine::ScrollRect* scroll = ParentScroll()) {
        scroll->OnBeginDrag(eventData);
    }
}

void BagCellView::OnDrag(engine::PointerEventData& eventData)
{
    // The host is asked for anew on every event because it may have been destroyed since the drag
    // began.
    IInventoryCellHost* host = m_host->get();
    if (HasItem()) {
        if (host)
            host->OnDragMove(eventData);
    } else if (engine::ScrollRect* scroll = ParentScroll()) {
        scroll->OnDrag(eventData);
    }
}

void BagCellView::OnEndDrag(engine::PointerEventData& eventData)
{
    IInventoryCellHost* host = m_host->get();
    if (HasItem()) {
        if (host)
            host->OnDragEnd(*this, eventData);
    } else if (engine::ScrollRect* scroll = ParentScroll()) {
        scroll->OnEndDrag(eventData);
    }
}

void BagCellView::OnPointerClick(engine::PointerEventData&)
{
    if (m_dragHappened.value) {
        m_dragHappened.value = false;
        return;
    }
    IInventoryCellHost* host = m_host->get();
    // An empty cell (id 0) reports no click.
    if (HasItem() && host)
        host->OnCellClick(*this);
}

} // namespace items
