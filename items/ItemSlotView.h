#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/core/Transient.h"
#include "items/CellHostLink.h"
#include "items/IInventoryItemCell.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Graphic;
class RawImage;
class RectTransform;
class Sprite;
} // namespace engine

namespace items {

// One equipment slot placed by the screen's author. Its group (0 to 12: which items it takes)
// and its second-cell flag come from its object's name when it is bound; the slot assignment
// fills it, and it reports clicks and drags of the item it shows to its host.
class ItemSlotView final : public engine::Behaviour,
                           public IInventoryItemCell,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler,
                           public engine::IPointerClickHandler {
public:
    // The group and second-cell flag of a slot with this name.
    struct Group {
        std::int32_t group = 0;
        bool secondCell = false;
    };
    static Group GroupFromName(std::string_view name);

    // Keeps the host and takes the group from the object's name.
    void Bind(IInventoryCellHost* host);
    // Once: the frame and the icon child (made when missing); a given frame sprite lights an
    // empty slot's own image.
    void Prepare(const std::shared_ptr<engine::Sprite>& frameSprite);
    // Empty and unlocked.
    void Reset();
    void Show(std::int32_t id, std::int32_t kind, std::string description, std::shared_ptr<engine::Texture> texture,
        bool marked, bool kindSix);
    // A locked slot stays empty and takes no drop.
    void SetLocked(bool locked) { m_locked = locked; }
    bool Locked() const { return m_locked; }
    std::int32_t SlotGroup() const { return m_group; }
    bool SecondCell() const { return m_secondCell; }
    bool HasItem() const { return m_hasItem; }
    engine::Vector2 AnchoredPosition() const;
    engine::RawImage* Icon() const;
    engine::Graphic* Frame() const;

    std::int32_t ItemId() const override { return m_id; }
    std::int32_t Kind() const override { return m_kind; }
    bool IsEquipped() const override { return m_hasItem; }
    bool IsMarked() const override { return m_marked; }
    const std::shared_ptr<engine::Texture>& Texture() const override { return m_texture; }
    const std::string& Description() const override { return m_description; }
    // A selected slot looks like any other.
    void SetSelected(bool) override { }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // A click that ends a drag selects nothing.
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void RefreshFrame();

    std::int32_t m_id = 0;
    std::int32_t m_kind = 0;
    bool m_hasItem = false;
    bool m_marked = false;
    bool m_kindSix = false;
    std::shared_ptr<engine::Texture> m_texture;
    std::string m_description;
    std::int32_t m_group = 0;
    bool m_secondCell = false;
    bool m_locked = false;
    engine::Transient<CellHostLink> m_host;
    engine::Ref<engine::RawImage> m_ownImage;
    engine::Ref<engine::RawImage> m_icon;
    engine::Ref<engine::Graphic> m_frame;
    engine::Transient<bool> m_dragHappened;
};

} // namespace items
