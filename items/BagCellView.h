#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/core/Transient.h"
#include "items/CellHostLink.h"
#include "items/IInventoryItemCell.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class RawImage;
class ScrollRect;
} // namespace engine

namespace items {

// One cell of the inventory's bag grid, made from the screen's cell template. A cell with an
// item reports clicks and drags to its host; dragging an empty cell scrolls the bag instead.
class BagCellView final : public engine::Behaviour,
                          public IInventoryItemCell,
                          public engine::IInitializePotentialDragHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IPointerClickHandler {
public:
    static constexpr float IconInset = 8.0f;

    // Makes the template object ready to be cloned: a clear image that takes the pointer, the
    // frame child first and not taking it, and an icon child last.
    static void PrepareCellTemplate(engine::GameObject& cellTemplate);

    void Init(IInventoryCellHost* host, std::int32_t id, std::int32_t kind, std::string description, bool marked,
        bool kindSix);
    // The selection look: a warm frame while selected.
    void SetHighlight(bool highlighted);
    // Shows the texture; the icon is enabled only with one.
    void SetIcon(std::shared_ptr<engine::Texture> texture);
    engine::Image* Frame() const;
    engine::RawImage* Icon() const;

    std::int32_t ItemId() const override { return m_id; }
    std::int32_t Kind() const override { return m_kind; }
    bool IsEquipped() const override { return false; }
    bool IsMarked() const override { return m_marked; }
    const std::shared_ptr<engine::Texture>& Texture() const override { return m_texture; }
    const std::string& Description() const override { return m_description; }
    void SetSelected(bool selected) override { SetHighlight(selected); }

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    engine::ScrollRect* ParentScroll();
    bool HasItem() const { return m_id != 0; }

    std::int32_t m_id = 0;
    std::int32_t m_kind = 0;
    bool m_marked = false;
    bool m_kindSix = false;
    std::shared_ptr<engine::Texture> m_texture;
    std::string m_description;
    engine::Transient<CellHostLink> m_host;
    engine::Ref<engine::Image> m_frame;
    engine::Ref<engine::RawImage> m_icon;
    engine::Ref<engine::ScrollRect> m_scroll;
    engine::Transient<bool> m_dragHappened;
};

} // namespace items
