#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/loop/Coroutine.h"
#include "engine/ui/RaycastResult.h"
#include "engine/core/Transient.h"
#include "items/IInventoryCellHost.h"
#include "items/ItemIconFetch.h"
#include "items/SlotAssignment.h"
#include "ui/ports/IInventoryScreen.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Canvas;
class GameObject;
class RawImage;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
class Texture;
class Transform;
} // namespace engine

namespace foundation {
class IByteDownloader;
class IRemoteImageLoader;
class JsonValue;
} // namespace foundation

namespace net {
class ServerConnection;
struct ServerMessage;
} // namespace net

namespace ui {
class ScreenSwitcher;
struct LabelTextureCatalog;
} // namespace ui

namespace items {

class BagCellView;
class IInventoryItemCell;
class ItemDetailRow;
class ItemSlotView;
struct BagItemRecord;
struct EquippedItemRecord;
struct InventoryReply;

// The inventory and equipment screen. It asks the server for the inventory (every item, or the
// category of a tab), shows the items not equipped as cells of a scrolling bag grid and the
// equipped ones in the named equipment slots, keeps one item selected with its description and
// icon, lists the reply's further properties as detail rows, and turns clicks and drags on the
// cells into equip, unequip and open requests, one at a time. Every scene reference may be
// missing. Main thread only.
class InventoryScreen final : public engine::Behaviour, public ui::IInventoryScreen, public IInventoryCellHost {
public:
    // The category that stands for every item.
    static constexpr std::int32_t AllCategories = -1;
    static constexpr float CellSize = 103.0f;
    static constexpr float CellSpacing = 5.0f;
    static constexpr float DragIconSize = 72.0f;

    engine::Ref<engine::Transform> SlotsRoot;
    engine::Ref<engine::Text> HeaderText;
    engine::Ref<engine::Text> DetailsText;
    // Interactable while the selected item can be opened; its click opens it.
    engine::Ref<engine::Button> ActionButton;
    // Goes back to the previous screen.
    engine::Ref<engine::Button> BackButton;
    // B shows panel B, A panel A.
    engine::Ref<engine::Button> PanelButtonA;
    engine::Ref<engine::Button> PanelButtonB;
    engine::Ref<engine::GameObject> PanelA;
    engine::Ref<engine::GameObject> PanelB;
    engine::Ref<engine::RectTransform> DetailRowsParent;
    engine::Ref<ItemDetailRow> DetailRowPrefab;
    // Found by Init under the object named TextConstants::BagGridName when not set.
    engine::Ref<engine::RectTransform> GridContent;
    engine::Ref<engine::RectTransform> GridViewport;
    engine::Ref<engine::ScrollRect> BagScroll;
    // Runs the one-frame refresh after an item action; without it the refresh is asked at once.
    engine::Ref<engine::Behaviour> CoroutineHost;

    // The screen with its header, tabs, slots, bag grid, details and buttons.
    static engine::GameObject& CreatePrefab();

    // Subscribes to the inventory replies, finds the parts and wires the buttons. The services
    // may be absent: without the switcher the back button does nothing, without the downloads
    // no icon arrives, without the catalogue the detail rows are labelled with their keys.
    void Construct(net::ServerConnection& connection, ui::ScreenSwitcher* switcher,
        foundation::IByteDownloader* downloader, foundation::IRemoteImageLoader* images,
        ui::LabelTextureCatalog* catalog);
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // True shows the screen and asks for the stored category.
    void SetVisible(bool visible) override;
    void RequestRefresh() override;
    // A tab: stores the category and asks for it.
    void SelectCategory(std::int32_t category);
    std::int32_t Category() const { return m_state->category; }

    // Whether an item action is awaiting its refresh; no other action is sent meanwhile.
    bool Busy() const { return m_state->busy; }
    std::int32_t SelectedId() const { return m_state->selectedId; }
    const std::vector<engine::Ref<BagCellView>>& BagCells() const { return m_state->bagCells; }
    const std::vector<engine::Ref<ItemSlotView>>& SlotViews() const { return m_state->slotViews; }
    const std::vector<engine::Ref<ItemDetailRow>>& DetailRows() const { return m_state->detailRows; }
    engine::RawImage* DetailsIcon() const;
    engine::RectTransform* DragIcon() const;
    engine::GameObject* CellTemplate() const;

    // The number of cells of `cell` size with `spacing` between them that fit in `size`.
    static int CellsThatFit(float size, float cell, float spacing);
    // How many cells the bag shows for n items in a viewport of that size: whole rows of what
    // fits, at least enough rows for the items.
    static int BagCellTarget(float width, float height, int itemCount);
    static std::string DescriptionText(std::string_view name, std::string_view extra);

    void OnCellClick(IInventoryItemCell& cell) override;
    void OnDragBegin(IInventoryItemCell& cell, engine::PointerEventData& pointer) override;
    void OnDragMove(engine::PointerEventData& pointer) override;
    void OnDragEnd(IInventoryItemCell& cell, engine::PointerEventData& pointer) override;
    // The action button: opens the selected item.
    void SendOpenRequest();

private:
    struct CategoryTab {
        engine::Ref<engine::Button> button;
        std::shared_ptr<engine::Sprite> ownSprite;
        std::shared_ptr<engine::Sprite> alternateSprite;
        std::int32_t category = 0;
    };

    // What a copy of the component starts without.
    struct State {
        net::ServerConnection* connection = nullptr;
        ui::ScreenSwitcher* switcher = nullptr;
        ui::LabelTextureCatalog* catalog = nullptr;
        ItemIconFetch icons;
        engine::Subscriptions subscriptions;
        bool markedAny = false;
        engine::Ref<engine::Component> selectedCell;
        IInventoryItemCell* selected = nullptr;
        std::int32_t category = AllCategories;
        std::int32_t selectedId = 0;
        std::int32_t rememberedId = 0;
        int generation = 0;
        bool initialised = false;
        bool missingGridLogged = false;
        std::vector<CategoryTab> tabs;
        std::vector<engine::Ref<BagCellView>> bagCells;
        std::vector<engine::Ref<ItemSlotView>> slotViews;
        std::vector<EquippedItemEntry> equipped;
        std::vector<engine::Ref<ItemDetailRow>> detailRows;
        std::vector<engine::RaycastResult> raycastResults;
        std::map<std::int32_t, bool> markedFlags;
        bool refreshRunning = false;
        bool busy = false;
        bool refreshPending = false;
        engine::Ref<engine::GameObject> cellTemplate;
        engine::Ref<engine::RectTransform> dragIcon;
        engine::Ref<engine::Canvas> canvas;
        engine::Ref<engine::RawImage> detailsIcon;
    };

    friend engine::Routine RefreshAfterAction(engine::Ref<InventoryScreen> screen);

    void Init();
    void FindBagGrid();
    void FindCategoryTabs();
    void RegisterSlotViews();
    void PrepareBag();
    void WireTabs();
    void RegisterSlotView(engine::GameObject& object);
    void UpdateTabSprites();
    void RequestCategory(std::int32_t category);
    void GoBack();
    void ShowPanel(bool showB);

    void OnInventory(const net::ServerMessage& message, const std::string& text);
    void ApplyInventory(const InventoryReply& reply);
    void Clear();
    void CreateBagCell(const BagItemRecord& item);
    void FillEmptyCells();
    void LoadEquippedIcon(const EquippedItemRecord& item, int generation);
    void AddEquipped(const EquippedItemRecord& item, std::shared_ptr<engine::Texture> texture, int generation);
    void BuildDetailRows(const foundation::JsonValue& object);
    void StackDetailRows();

    bool IsMarked(std::int32_t id, std::string_view status) const;
    void RecordMarked(std::int32_t id, std::string_view status);

    void Select(IInventoryItemCell* cell);
    bool SelectById(std::int32_t id);
    void Reselect();
    void ClearSelection();
    IInventoryItemCell* SelectedCell() const;
    void ShowDetailsIcon(std::shared_ptr<engine::Texture> texture);
    void FitDetailsIcon();

    void EnsureDragIcon();
    void HideDragIcon();
    void MoveDragIcon(const engine::PointerEventData& pointer);
    bool IsPointerOver(engine::RectTransform* rect, const engine::PointerEventData& pointer) const;
    static engine::RectTransform* CellRect(IInventoryItemCell& cell);
    void AfterAction();
    template<typename Request>
    void SendItemRequest(std::int32_t id);

    engine::Transient<State> m_state;
};

} // namespace items
