/*
 * Shows the player's bag and equipped items, and turns clicks and drags into server requests.
 * Construct subscribes to inventory messages and Init finds the widgets once; each accepted reply
 * then goes through OnInventory to ApplyInventory, which clears the screen, creates bag cells,
 * pads the grid and fetches icons. Two pieces of shared state hold this together: a generation
 * number that discards icons belonging to an earlier repaint, and the busy and refreshPending
 * flags that allow one item action at a time and ignore replies older than its refresh. Selection
 * is kept by item id, so it survives the cells being destroyed and rebuilt. The last part builds
 * the prefab whose object names Init looks up.
 */
#include "items/InventoryScreen.h"

#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/json/JsonDocumentCache.h"
#include "foundation/json/JsonExtensions.h"
#include "items/BagCellView.h"
#include "items/CellParts.h"
#include "items/DetailRowList.h"
#include "items/InventoryReply.h"
#include "items/ItemPrefabs.h"
#include "items/ItemRequests.h"
#include "items/ItemDetailRow.h"
#include "items/ItemSlotView.h"
#include "items/TextConstantsItems.h"
#include "net/JsonHelper.h"
#include "net/ServerConnection.h"
#include "net/ServerMessage.h"
#include "net/requests/EquipRequest.h"
#include "net/requests/EquipRequestB.h"
#include "net/requests/InventoryItemRequest.h"
#include "net/requests/InventoryItemRequestB.h"
#include "net/requests/InventoryRequest.h"
#include "net/requests/ItemListRequest.h"
#include "ui/AliveCall.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/screens/ScreenSwitcher.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace items {

namespace {

// The kind of item the action button opens.
constexpr std::int32_t OpenableKind = 12;
// Compared with an item's kind and handed on as a flag: the last argument of BagCellView::Init for
// bag cells, kindSix for equipped entries.
constexpr std::int32_t HandKind = 6;
constexpr float DetailRowGap = 30.0f;

} // namespace

// Waits one frame after an item action, then asks for the inventory again; a hidden screen
// gives up the action's busy state instead.
engine::Routine RefreshAfterAction(engine::Ref<InventoryScreen> screen)
{
    // While this is set, AfterAction starts no second coroutine, so actions in the same frame
    // share one refresh.
    if (!screen)
        co_return;
    screen->m_state->refreshRunning = true;
    co_await engine::NextFrame {};
    // The screen may have been destroyed during the frame that was waited, so the reference is
    // tested again before its state is touched.
    if (!screen)
        co_return;
    screen->m_state->refreshRunning = false;
    if (screen->isActiveAndEnabled()) {
        // Must be set before the request goes out: while busy is set, OnInventory drops any reply
        // that finds refreshPending false.
        screen->m_state->refreshPending = true;
        screen->RequestCategory(screen->m_state->category);
    } else {
        // No request is sent here, so no reply would come to clear busy, and further item actions
        // would stay blocked.
        screen->m_state->busy = false;
    }
}

// Stores the services before anything uses them, then subscribes, runs Init and wires the buttons.
// The button fields are optional, and each is tested before use. The listeners hold a checked
// reference to the screen, so a call arriving after its destruction does nothing.
void InventoryScreen::Construct(net::ServerConnection& connection, ui::ScreenSwitcher* switcher,
    foundation::IByteDownloader* downloader, foundation::IRemoteImageLoader* images, ui::LabelTextureCatalog* catalog)
{
    State& state = m_state.value;
    state.connection = &connection;
    state.switcher = switcher;
    state.catalog = catalog;
    state.icons = ItemIconFetch(downloader, images);
    state.subscriptions += connection.On(TextConstants::MessageTypeInventory,
        [screen = engine::Ref<InventoryScreen>(this)](const net::ServerMessage& message, const std::string& text) {
            if (screen)
                screen->OnInventory(message, text);
        });
    Init();
    const engine::Ref<InventoryScreen> self(this);
    if (BackButton)
        BackButton->onClick.AddListener(ui::AliveCall(self, &InventoryScreen::GoBack));
    if (ActionButton) {
        // Nothing is selected yet; Select enables the button when the chosen item has the openable
        // kind.
        ActionButton->SetInteractable(false);
        ActionButton->onClick.AddListener(ui::AliveCall(self, &InventoryScreen::SendOpenRequest));
    }
    if (PanelButtonB)
        PanelButtonB->onClick.AddListener([self] {
            if (self)
                self->ShowPanel(true);
        });
    if (PanelButtonA)
        PanelButtonA->onClick.AddListener([self] {
            if (self)
                self->ShowPanel(false);
        });
}

// Init may already have run from Construct or SetVisible; its initialised flag makes this call
// harmless in that case.
void InventoryScreen::Start() { Init(); }

engine::RawImage* InventoryScreen::DetailsIcon() const { return m_state->detailsIcon.get(); }

engine::RectTransform* InventoryScreen::DragIcon() const { return m_state->dragIcon.get(); }

engine::GameObject* InventoryScreen::CellTemplate() const { return m_state->cellTemplate.get(); }

// The drag icon hangs under the root canvas and not under this screen, so disabling the screen
// would leave it visible in the middle of a drag.
void InventoryScreen::OnDisable() { HideDragIcon(); }

// Ends the message subscription and removes the drag icon, which as a child of the root canvas
// would outlive the screen.
void InventoryScreen::OnDestroy()
{
    m_state->subscriptions.Clear();
    if (m_state->dragIcon)
        engine::Object::Destroy(m_state->dragIcon->gameObject());
}

// Activation comes first because ApplyInventory draws nothing on an inactive screen. Showing the
// screen always asks the server again, so the cells reflect a new reply rather than what was there
// when it was hidden.
void InventoryScreen::SetVisible(bool visible)
{
    gameObject().SetActive(visible);
    if (!visible)
        return;
    Init();
    RequestCategory(m_state->category);
}

// A hidden screen asks for AllCategories rather than the chosen tab. Its reply is not drawn; it
// updates the marked flags and raises MarkedItemsChanged for whoever listens.
void InventoryScreen::RequestRefresh()
{
    if (!m_state->connection)
        return;
    if (isActiveAndEnabled())
        RequestCategory(m_state->category);
    else
        RequestCategory(AllCategories);
}

// The tabs change at once, while the cells keep showing the previous category until the reply
// arrives.
void InventoryScreen::SelectCategory(std::int32_t category)
{
    m_state->category = category;
    UpdateTabSprites();
    RequestCategory(category);
}

void InventoryScreen::GoBack()
{
    if (ui::ScreenSwitcher* switcher = m_state->switcher)
        switcher->Show(switcher->Previous());
}

// The two panels exclude each other: showing one hides the other. Clear calls this with false, so
// a repaint brings panel A back.
void InventoryScreen::ShowPanel(bool showB)
{
    if (PanelB)
        PanelB->SetActive(showB);
    if (PanelA)
        PanelA->SetActive(!showB);
}

// ---- Init ----

void InventoryScreen::Init()
{
    // Construct, Start and SetVisible all call Init. A second run would add the tabs and their
    // click listeners again.
    if (m_state->initialised)
        return;
    m_state->initialised = true;
    // A root assigned beforehand, as CreatePrefab does, wins over the search by name.
    if (!SlotsRoot) {
        if (engine::Transform* found = CellParts::Descendant(transform(), TextConstants::SlotsRootName))
            SlotsRoot = dynamic_cast<engine::RectTransform*>(found);
    }
    FindBagGrid();
    FindCategoryTabs();
    for (const std::string_view hidden : {TextConstants::InitHiddenChildA, TextConstants::InitHiddenChildB}) {
        if (engine::Transform* found = CellParts::Descendant(transform(), hidden))
            found->gameObject().SetActive(false);
    }
    // The order matters from here: PrepareBag hands the frame sprite to the slot views, so they
    // must be registered first, and WireTabs needs the tabs collected above.
    RegisterSlotViews();
    PrepareBag();
    WireTabs();
}

// Prefers the content of a ScrollRect on the bag object, even over a GridContent that was already
// assigned. Without a scroll view, the bag object itself becomes the grid, but only if none was
// assigned.
void InventoryScreen::FindBagGrid()
{
    auto* bag = dynamic_cast<engine::RectTransform*>(CellParts::Descendant(transform(), TextConstants::BagGridName));
    if (!bag)
        return;
    auto* scroll = bag->gameObject().GetComponent<engine::ScrollRect>();
    if (scroll && scroll->content()) {
        BagScroll = scroll;
        GridContent = scroll->content();
        // The viewport is what FillEmptyCells measures: the content's own height can grow with its
        // cells and would not tell how many are visible.
        GridViewport = scroll->viewport() ? scroll->viewport() : bag;
    } else if (!GridContent) {
        GridContent = bag;
        GridViewport = bag;
    }
}

// Collects the direct children that carry a Button and whose name yields a category. A negative
// category means the name was not understood; such a tab is logged and left without a listener.
void InventoryScreen::FindCategoryTabs()
{
    engine::Transform* tabs = CellParts::Descendant(transform(), TextConstants::CategoryTabsName);
    if (!tabs)
        return;
    for (size_t i = 0; i < tabs->childCount(); ++i) {
        engine::GameObject& child = tabs->GetChild(i).gameObject();
        auto* button = child.GetComponent<engine::Button>();
        if (!button)
            continue;
        const std::int32_t category = SlotAssignment::CategoryFromTabName(child.name());
        if (category < 0) {
            engine::Debug::LogWarning(std::string(TextConstants::UnknownTabLogPrefix) + child.name());
            continue;
        }
        CategoryTab tab;
        tab.button = button;
        tab.category = category;
        m_state->tabs.push_back(std::move(tab));
    }
}

// Adds an ItemSlotView if the object has none, and ignores a view that is already listed. That
// lets RegisterSlotViews reach the same object by two routes without binding it twice.
void InventoryScreen::RegisterSlotView(engine::GameObject& object)
{
    auto* view = object.GetComponent<ItemSlotView>();
    if (!view)
        view = &object.AddComponent<ItemSlotView>();
    for (const auto& known : m_state->slotViews) {
        if (known.get() == view)
            return;
    }
    view->Bind(this);
    m_state->slotViews.emplace_back(view);
}

void InventoryScreen::RegisterSlotViews()
{
    if (!SlotsRoot)
        return;
    // The first pass takes slots that already have the component at any depth. The second looks at
    // direct children by name and gives the component to those without it.
    for (ItemSlotView* view : SlotsRoot->gameObject().GetComponentsInChildren<ItemSlotView>(true))
        RegisterSlotView(view->gameObject());
    for (size_t i = 0; i < SlotsRoot->childCount(); ++i) {
        engine::GameObject& child = SlotsRoot->GetChild(i).gameObject();
        if (child.name().find(TextConstants::SlotViewMarker) != std::string::npos)
            RegisterSlotView(child);
    }
}

// Turns the first child of the grid into the hidden template that CreateBagCell and FillEmptyCells
// copy, making a faint image if the grid is empty. Slot views are prepared last, since they borrow
// the frame sprite found in that template.
void InventoryScreen::PrepareBag()
{
    if (!GridContent) {
        // The flag keeps the warning to a single log entry.
        if (!m_state->missingGridLogged) {
            m_state->missingGridLogged = true;
            engine::Debug::LogWarning(std::string(TextConstants::MissingGridLog));
        }
        return;
    }
    engine::GameObject* cellTemplate = nullptr;
    if (GridContent->childCount() == 0) {
        engine::GameObject& made = engine::CreateUIObject(std::string(TextConstants::CellTemplateName), GridContent.get());
        made.AddComponent<engine::CanvasRenderer>();
        made.AddComponent<engine::Image>().SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.15f));
        cellTemplate = &made;
    } else {
        cellTemplate = &GridContent->GetChild(0).gameObject();
    }
    BagCellView::PrepareCellTemplate(*cellTemplate);
    // The template stays inactive so that it is not shown as a cell. Copies of it are activated
    // one by one after they are instantiated.
    cellTemplate->SetActive(false);
    m_state->cellTemplate = cellTemplate;
    // Drops over empty grid space must hit something.
    if (!BagScroll && GridContent->gameObject().GetComponents<engine::Graphic>().empty()) {
        auto& image = GridContent->gameObject().AddComponent<engine::Image>();
        image.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        image.SetRaycastTarget(true);
    }
    std::shared_ptr<engine::Sprite> frameSprite;
    if (engine::Transform* frame = CellParts::Child(cellTemplate->transform(), TextConstants::CellFrameChildName)) {
        if (auto* image = frame->gameObject().GetComponent<engine::Image>())
            frameSprite = image->sprite();
    }
    // frameSprite stays null when the template has no frame child or the frame has no Image;
    // Prepare is called with that null.
    for (const auto& view : m_state->slotViews) {
        if (view)
            view->Prepare(frameSprite);
    }
}

void InventoryScreen::WireTabs()
{
    const engine::Ref<InventoryScreen> self(this);
    for (CategoryTab& tab : m_state->tabs) {
        if (!tab.button)
            continue;
        // With no transition of its own, the button leaves its graphic to UpdateTabSprites.
        tab.button->SetTransition(engine::Selectable::Transition::None);
        if (engine::Image* image = tab.button->image())
            tab.ownSprite = image->sprite();
        // The button keeps no swap sprite of its own to read back: the tab's own serves.
        tab.alternateSprite = tab.ownSprite;
        // Copied out so that the listener captures a plain number and not a reference into the
        // tabs vector.
        const std::int32_t category = tab.category;
        tab.button->onClick.AddListener([self, category] {
            if (self)
                self->SelectCategory(category);
        });
    }
    UpdateTabSprites();
}

// Sets each tab's sprite by comparing its category with the current one. It runs after wiring, on
// a tab click and on each repaint, so it must give the same result however often it is called.
void InventoryScreen::UpdateTabSprites()
{
    for (const CategoryTab& tab : m_state->tabs) {
        if (!tab.button)
            continue;
        auto* image = dynamic_cast<engine::Image*>(tab.button->targetGraphic());
        if (!image)
            continue;
        if (tab.category == m_state->category)
            image->SetSprite(tab.ownSprite);
        else if (tab.alternateSprite)
            image->SetSprite(tab.alternateSprite);
        image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
}

// A negative category asks for the whole inventory with InventoryRequest. Zero and above go out as
// text in the Item field, so category 3 is sent as "3". Without a connection nothing is sent.
void InventoryScreen::RequestCategory(std::int32_t category)
{
    net::ServerConnection* connection = m_state->connection;
    if (!connection)
        return;
    if (category < 0) {
        connection->Send(net::JsonHelper::Serialize(net::InventoryRequest {}));
        return;
    }
    net::InventoryItemRequestB request;
    request.Item = std::to_string(category);
    connection->Send(net::JsonHelper::Serialize(request));
}

// ---- Replies ----

void InventoryScreen::OnInventory(const net::ServerMessage& message, const std::string& text)
{
    State& state = m_state.value;
    // The reply to an action is awaited: one that comes before the refresh was asked is stale.
    if (state.busy && !state.refreshPending)
        return;
    // Both flags are dropped before the status check below, so a failed reply also frees the
    // screen for the next action.
    if (state.refreshPending) {
        state.busy = false;
        state.refreshPending = false;
    }
    if (!net::ServerMessage::IsOk(message))
        return;
    const auto reply = foundation::JsonExtensions::FromJson<InventoryReply>(text);
    if (!reply) {
        engine::Debug::LogError(std::string(TextConstants::InventoryUnreadableLog) + reply.Error());
        return;
    }
    ApplyInventory(*reply);
    if (!isActiveAndEnabled())
        return;
    // The text is read again as a plain document because the detail rows are built from the fields
    // the object happens to hold, not from the typed InventoryReply.
    const auto document = foundation::JsonDocumentCache::Parse(text);
    if (!document)
        return;
    const auto details = (*document)->Root().Find(TextConstants::MessageTypeInventory);
    if (details && details->IsObject())
        BuildDetailRows(*details);
}

// A status equal to StatusOk decides at once; otherwise the last recorded flag does, and an id
// never recorded counts as unmarked. Call RecordMarked with the same status first, or an old true
// flag could outweigh a new status that says otherwise.
bool InventoryScreen::IsMarked(std::int32_t id, std::string_view status) const
{
    if (status == TextConstants::StatusOk)
        return true;
    const auto found = m_state->markedFlags.find(id);
    return found != m_state->markedFlags.end() && found->second;
}

// An empty status leaves the earlier flag alone. For example, item 7 arrives with StatusOk and is
// stored as true; a later reply with no status for 7 keeps it marked, while any other text stores
// false.
void InventoryScreen::RecordMarked(std::int32_t id, std::string_view status)
{
    if (!status.empty())
        m_state->markedFlags[id] = status == TextConstants::StatusOk;
}

// Works in two halves. The flags and MarkedItemsChanged are updated even for a hidden screen; the
// repaint after that needs an active one. Within the repaint, Clear must come before new cells are
// made, because it destroys what the grid holds apart from the template.
void InventoryScreen::ApplyInventory(const InventoryReply& reply)
{
    for (const BagItemRecord& item : reply.bag)
        RecordMarked(item.id, item.status);
    for (const EquippedItemRecord& item : reply.equipped)
        RecordMarked(item.id, item.status);
    // Runs after the flags are recorded, since IsMarked falls back on them. Only equipped items
    // count here; a marked item in the bag does not raise it.
    m_state->markedAny = std::any_of(reply.equipped.begin(), reply.equipped.end(),
        [this](const EquippedItemRecord& item) { return IsMarked(item.id, item.status); });
    MarkedItemsChanged.Raise(m_state->markedAny);
    if (!isActiveAndEnabled())
        return;

    // Clear sets selectedId to 0, so the id is saved first for Reselect to find the same item
    // among the new cells.
    m_state->rememberedId = m_state->selectedId;
    Clear();
    UpdateTabSprites();
    if (HeaderText)
        HeaderText->SetText(std::string(TextConstants::InventoryHeaderPrefix) + reply.headerValue1
            + std::string(TextConstants::InventoryHeaderSeparator) + reply.headerValue2);
    std::set<std::int32_t> equippedIds;
    for (const EquippedItemRecord& item : reply.equipped)
        equippedIds.insert(item.id);
    std::set<std::int32_t> shown;
    for (const BagItemRecord& item : reply.bag) {
        // An equipped item is not repeated in the bag, and insert reports false for an id already
        // shown. With bag ids 4, 7, 7, 9 and 9 equipped, cells are made for 4 and 7.
        if (equippedIds.contains(item.id) || !shown.insert(item.id).second)
            continue;
        RecordMarked(item.id, item.status);
        CreateBagCell(item);
    }
    FillEmptyCells();
    // Read after Clear has raised it, so the icon requests below belong to this repaint.
    const int generation = m_state->generation;
    for (const EquippedItemRecord& item : reply.equipped) {
        RecordMarked(item.id, item.status);
        LoadEquippedIcon(item, generation);
    }
    // Finds the remembered item if it is already in a cell or slot. An equipped item whose icon is
    // still loading gets another chance in AddEquipped.
    Reselect();
}

// Returns the screen to its empty state and starts a new generation. Cells are deactivated as well
// as destroyed, and the references to cells and rows are dropped here, so later code works with
// the new ones.
void InventoryScreen::Clear()
{
    State& state = m_state.value;
    // Outstanding icon requests compare their number with this one. A request made in generation 4
    // no longer matches once this becomes 5, so its texture is dropped.
    ++state.generation;
    state.equipped.clear();
    state.selected = nullptr;
    state.selectedCell = nullptr;
    state.selectedId = 0;
    HideDragIcon();
    if (GridContent) {
        for (size_t i = 0; i < GridContent->childCount(); ++i) {
            engine::GameObject& child = GridContent->GetChild(i).gameObject();
            // The template must survive to be copied again. Children already awaiting destruction
            // are skipped because a second Clear in the same frame can still meet them.
            if (&child == state.cellTemplate.get() || child.IsDestroyRequested())
                continue;
            // Out of the layout at once; gone at the end of the frame.
            child.SetActive(false);
            engine::Object::Destroy(child);
        }
    }
    // Covers tracked cells that the loop over the grid did not reach; those it did reach are
    // already marked for destruction and are passed over.
    for (const auto& cell : state.bagCells) {
        if (cell && !cell->gameObject().IsDestroyRequested()) {
            cell->gameObject().SetActive(false);
            engine::Object::Destroy(cell->gameObject());
        }
    }
    state.bagCells.clear();
    for (const auto& view : state.slotViews) {
        if (view)
            view->Reset();
    }
    for (const auto& row : state.detailRows) {
        if (row) {
            row->gameObject().SetActive(false);
            engine::Object::Destroy(row->gameObject());
        }
    }
    state.detailRows.clear();
    ShowPanel(false);
    if (DetailsText)
        DetailsText->SetText({});
    ShowDetailsIcon(nullptr);
    if (ActionButton)
        ActionButton->SetInteractable(false);
}

// Copies the template, fills it with the item's data and starts the icon fetch. The cell is usable
// before its icon arrives, and an item without an icon address stays without one.
void InventoryScreen::CreateBagCell(const BagItemRecord& item)
{
    if (!m_state->cellTemplate || !GridContent)
        return;
    engine::GameObject& object = engine::GameObject::Instantiate(*m_state->cellTemplate, GridContent.get());
    object.SetActive(true);
    auto* cell = object.GetComponent<BagCellView>();
    if (!cell)
        cell = &object.AddComponent<BagCellView>();
    cell->Init(this, item.id, item.kind, DescriptionText(item.name, item.extra), IsMarked(item.id, item.status),
        item.kind == HandKind);
    const engine::Ref<BagCellView> cellRef(cell);
    m_state->bagCells.push_back(cellRef);
    if (item.iconUrl.empty())
        return;
    const engine::Ref<InventoryScreen> self(this);
    const int generation = m_state->generation;
    // The first function tells whether the result is still wanted: screen and cell exist and no
    // repaint has happened since. The second uses both references untested and so depends on that
    // answer.
    m_state->icons.Fetch(
        item.iconUrl, [self, cellRef, generation] { return self && cellRef && self->m_state->generation == generation; },
        [self, cellRef](std::shared_ptr<engine::Texture2D> texture) {
            if (!texture)
                return;
            cellRef->SetIcon(texture);
            // The item may have been selected before its icon arrived, in which case the details
            // still lack the picture.
            if (cellRef->ItemId() == self->m_state->selectedId)
                self->ShowDetailsIcon(std::move(texture));
        });
}

// n cells need n * cell + (n - 1) * spacing, which gives n = (size + spacing) / (cell + spacing),
// rounded down. With size 430, cell 100 and spacing 10 that is 440 / 110 = 4. A size below one
// cell gives 0.
int InventoryScreen::CellsThatFit(float size, float cell, float spacing)
{
    if (size < cell)
        return 0;
    return static_cast<int>(std::floor((size + spacing) / (cell + spacing)));
}

// Returns how many cells the grid should hold: enough to fill the visible area, or whole rows for
// all items if that is more. An area too small to measure, as before the first layout, falls back
// to 5 columns and 4 rows.
int InventoryScreen::BagCellTarget(float width, float height, int itemCount)
{
    int columns = CellsThatFit(width, CellSize, CellSpacing);
    const int rows = CellsThatFit(height, CellSize, CellSpacing);
    if (columns <= 0)
        columns = 5;
    int target = columns * (rows <= 0 ? 4 : rows);
    // Rounds up to a full row. With 5 columns, 4 rows and 23 items, 20 is too few, and (23 + 4) /
    // 5 * 5 gives 25 in whole-number division.
    if (target < itemCount)
        target = (itemCount + columns - 1) / columns * columns;
    return target;
}

// Runs after the item cells are made, so the empty ones follow them in the grid. If the items
// already reach the target, none are added.
void InventoryScreen::FillEmptyCells()
{
    if (!m_state->cellTemplate || !GridContent)
        return;
    const engine::RectTransform& area = GridViewport ? *GridViewport : *GridContent;
    const engine::Rect rect = area.rect();
    const int target = BagCellTarget(rect.width, rect.height, static_cast<int>(m_state->bagCells.size()));
    while (static_cast<int>(m_state->bagCells.size()) < target) {
        engine::GameObject& object = engine::GameObject::Instantiate(*m_state->cellTemplate, GridContent.get());
        object.SetActive(true);
        auto* cell = object.GetComponent<BagCellView>();
        if (!cell)
            cell = &object.AddComponent<BagCellView>();
        // Item id 0 stands for an empty cell: Select treats it as clearing the selection, and the
        // drag methods ignore it.
        cell->Init(this, 0, 0, {}, false, false);
        m_state->bagCells.emplace_back(cell);
    }
    if (BagScroll) {
        // The new cells change the content's height, so the layout is brought up to date before
        // the scroll position, where 1 is the top, is set against it.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*GridContent);
        BagScroll->SetVerticalNormalizedPosition(1.0f);
    }
}

// Equipped items enter their slots when their icon request completes, not all together. Without an
// icon address the item is added straight away with a null texture.
void InventoryScreen::LoadEquippedIcon(const EquippedItemRecord& item, int generation)
{
    if (item.iconUrl.empty()) {
        AddEquipped(item, nullptr, generation);
        return;
    }
    const engine::Ref<InventoryScreen> self(this);
    m_state->icons.Fetch(
        item.iconUrl, [self, generation] { return self && self->m_state->generation == generation; },
        [self, item, generation](std::shared_ptr<engine::Texture2D> texture) {
            self->AddEquipped(item, std::move(texture), generation);
        });
}

// Adds one item and then assigns the slots again for the whole list, because items arrive one at a
// time in no fixed order. A stale generation or an id already in the list is ignored.
void InventoryScreen::AddEquipped(
    const EquippedItemRecord& item, std::shared_ptr<engine::Texture> texture, int generation)
{
    State& state = m_state.value;
    if (generation != state.generation)
        return;
    if (std::any_of(state.equipped.begin(), state.equipped.end(),
            [&](const EquippedItemEntry& entry) { return entry.id == item.id; }))
        return;
    EquippedItemEntry entry;
    entry.id = item.id;
    entry.kind = item.kind;
    entry.description = DescriptionText(item.name, item.extra);
    entry.marked = IsMarked(item.id, item.status);
    entry.kindSix = item.kind == HandKind;
    // Rows count downwards while y grows upwards, hence the minus sign: column 1, row 2 becomes
    // (1, -2). Without a placement the entry keeps its default position.
    if (item.placement)
        entry.position = {static_cast<float>(item.placement->column), -static_cast<float>(item.placement->row)};
    // Copied, not moved, as the texture may be needed again for the details icon below.
    entry.texture = texture;
    entry.slotGroup = SlotAssignment::SlotGroupForItem(item.type, item.kind);
    entry.type = item.type;
    state.equipped.push_back(std::move(entry));
    SlotAssignment::AssignSlots(state.equipped, state.slotViews);
    // The slots were shown again: a selected slot's cell is gone from the selection.
    if (item.id == state.selectedId)
        ShowDetailsIcon(std::move(texture));
    Reselect();
}

// Joins the prefix and the name, then adds either the fixed suffix or, when there is extra text, a
// separator and that text.
std::string InventoryScreen::DescriptionText(std::string_view name, std::string_view extra)
{
    std::string text(TextConstants::ItemTextPrefix);
    text += name;
    if (extra.empty()) {
        text += TextConstants::DescriptionSuffix;
    } else {
        text += TextConstants::DescriptionSeparator;
        text += extra;
    }
    return text;
}

// Makes rows from the reply's inventory object, leaving out the keys in the skipped list. The
// earlier rows must be gone by now; Clear removed them during ApplyInventory.
void InventoryScreen::BuildDetailRows(const foundation::JsonValue& object)
{
    if (!DetailRowPrefab || !DetailRowsParent)
        return;
    static constexpr std::string_view skipped[] {TextConstants::DetailSkipKey1, TextConstants::DetailSkipKey2,
        TextConstants::DetailSkipKey3, TextConstants::MessageTypeItems, TextConstants::DetailSkipKey5};
    m_state->detailRows = DetailRowList::Build(
        object, skipped, *DetailRowPrefab, *DetailRowsParent, m_state->catalog, m_state->icons);
    StackDetailRows();
}

void InventoryScreen::StackDetailRows()
{
    // The rows are stacked in a coroutine, which runs on CoroutineHost if there is one and on this
    // screen otherwise.
    engine::Behaviour* host = CoroutineHost ? CoroutineHost.get() : this;
    host->StartCoroutine(DetailRowList::StackRows(
        DetailRowsParent, {m_state->detailRows.begin(), m_state->detailRows.end()}, DetailRowGap));
}

// ---- Selection ----

IInventoryItemCell* InventoryScreen::SelectedCell() const
{
    return m_state->selectedCell ? m_state->selected : nullptr;
}

// Moves the highlight, then fills the text, icon and action button from the cell. A null or empty
// cell clears the selection instead, so clicking empty grid space deselects.
void InventoryScreen::Select(IInventoryItemCell* cell)
{
    if (!cell || cell->ItemId() == 0) {
        ClearSelection();
        return;
    }
    IInventoryItemCell* previous = SelectedCell();
    // Selecting the same cell again, as Reselect often does, skips the switch-off.
    if (previous && previous != cell)
        previous->SetSelected(false);
    m_state->selected = cell;
    m_state->selectedCell = dynamic_cast<engine::Component*>(cell);
    m_state->selectedId = cell->ItemId();
    cell->SetSelected(true);
    if (DetailsText)
        DetailsText->SetText(cell->Description());
    ShowDetailsIcon(cell->Texture());
    if (ActionButton)
        ActionButton->SetInteractable(cell->Kind() == OpenableKind);
}

// Searches the bag before the slots and stops at the first match. Callers pass a non-zero id; 0
// would match the first empty cell.
bool InventoryScreen::SelectById(std::int32_t id)
{
    for (const auto& cell : m_state->bagCells) {
        if (cell && cell->ItemId() == id) {
            Select(cell.get());
            return true;
        }
    }
    for (const auto& view : m_state->slotViews) {
        if (view && view->ItemId() == id) {
            Select(view.get());
            return true;
        }
    }
    return false;
}

// Uses the current id, or the remembered one after a repaint has set the current id to 0. Example:
// item 7 was selected and is equipped. Right after the repaint no slot holds it, so nothing is
// found and nothing is cleared; when AddEquipped places it, the next call selects it.
void InventoryScreen::Reselect()
{
    const std::int32_t id = m_state->selectedId != 0 ? m_state->selectedId : m_state->rememberedId;
    // Clears only when the current selection itself has vanished. A remembered id that is not
    // found yet stays, since its item may still arrive.
    if (id != 0 && !SelectById(id) && id == m_state->selectedId)
        ClearSelection();
}

void InventoryScreen::ClearSelection()
{
    if (IInventoryItemCell* previous = SelectedCell())
        previous->SetSelected(false);
    m_state->selected = nullptr;
    m_state->selectedCell = nullptr;
    m_state->selectedId = 0;
    if (DetailsText)
        DetailsText->SetText({});
    ShowDetailsIcon(nullptr);
    if (ActionButton)
        ActionButton->SetInteractable(false);
}

// Creates the icon under its holder on first use and reuses it afterwards. A null texture disables
// the image so that no blank rectangle is drawn.
void InventoryScreen::ShowDetailsIcon(std::shared_ptr<engine::Texture> texture)
{
    if (!m_state->detailsIcon) {
        engine::Transform* holder = CellParts::Descendant(transform(), TextConstants::DetailsIconHolderName);
        if (!holder)
            return;
        // The holder's own image is switched off so that it does not show behind the item's
        // picture.
        if (auto* image = holder->gameObject().GetComponent<engine::Image>())
            image->SetEnabled(false);
        engine::RawImage& icon = CellParts::NewIcon(*holder, TextConstants::CellIconChildName, 0.0f);
        m_state->detailsIcon = &icon;
    }
    engine::RawImage& icon = *m_state->detailsIcon;
    icon.SetTexture(texture);
    icon.SetEnabled(texture != nullptr);
    if (texture)
        FitDetailsIcon();
}

// Shrinks the icon within its parent so that the texture keeps its proportions. Textures or
// parents without a usable size are left alone, which also avoids dividing by zero.
void InventoryScreen::FitDetailsIcon()
{
    engine::RawImage& icon = *m_state->detailsIcon;
    const auto& texture = icon.texture();
    auto* rect = icon.rectTransform();
    auto* parent = rect ? dynamic_cast<engine::RectTransform*>(rect->parent()) : nullptr;
    if (!texture || !parent || texture->width() < 1 || texture->height() < 1)
        return;
    const float w = parent->rect().width;
    const float h = parent->rect().height;
    if (w <= 0.0f || h <= 0.0f)
        return;
    const float aspect = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
    // A texture wider than the parent's shape gets equal gaps above and below. For 200 x 100 in a
    // 120 x 120 parent, the aspect is 2, the drawn height 60 and the inset (120 - 60) / 2 = 30.
    // The other branch does the same at the sides.
    if (aspect > w / h) {
        const float inset = (h - w / aspect) / 2.0f;
        rect->SetOffsetMin({0.0f, inset});
        rect->SetOffsetMax({0.0f, -inset});
    } else {
        const float inset = (w - h * aspect) / 2.0f;
        rect->SetOffsetMin({inset, 0.0f});
        rect->SetOffsetMax({-inset, 0.0f});
    }
}

// ---- Drag and drop ----

void InventoryScreen::OnCellClick(IInventoryItemCell& cell) { Select(&cell); }

// Makes the floating icon on the first drag and keeps it for later ones. It is placed under the
// root canvas so that it can move over the whole interface, and that canvas is remembered for
// converting pointer positions.
void InventoryScreen::EnsureDragIcon()
{
    if (m_state->dragIcon)
        return;
    auto* canvas = GetComponentInParent<engine::Canvas>();
    if (!canvas)
        return;
    engine::Canvas& root = canvas->rootCanvas();
    engine::GameObject& object = engine::CreateUIObject(std::string(TextConstants::DragIconName), &root.transform());
    object.AddComponent<engine::CanvasRenderer>();
    // Neither the image nor its group takes the pointer, so the icon does not get in the way of
    // the cells and slots beneath it.
    object.AddComponent<engine::RawImage>().SetRaycastTarget(false);
    object.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    auto* rect = CellParts::RectOf(object);
    rect->SetSizeDelta({DragIconSize, DragIconSize});
    object.SetActive(false);
    m_state->dragIcon = rect;
    m_state->canvas = &root;
}

void InventoryScreen::HideDragIcon()
{
    if (m_state->dragIcon)
        m_state->dragIcon->gameObject().SetActive(false);
}

void InventoryScreen::MoveDragIcon(const engine::PointerEventData& pointer)
{
    if (!m_state->dragIcon || !m_state->canvas)
        return;
    auto* canvasRect = dynamic_cast<engine::RectTransform*>(&m_state->canvas->transform());
    if (!canvasRect)
        return;
    // An overlay canvas is measured in screen coordinates and needs a null camera; other modes
    // need the camera that saw the press. IsPointerOver makes the same choice.
    const engine::Camera* camera = m_state->canvas->renderMode() == engine::RenderMode::ScreenSpaceOverlay
        ? nullptr
        : pointer.pressEventCamera();
    engine::Vector2 local;
    // The result is local to the root canvas, which is the icon's parent, so it can be used
    // directly as the icon's local position.
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, pointer.position, camera, local))
        m_state->dragIcon->SetLocalPosition({local.x, local.y, 0.0f});
}

bool InventoryScreen::IsPointerOver(engine::RectTransform* rect, const engine::PointerEventData& pointer) const
{
    if (!rect)
        return false;
    const engine::Camera* camera = nullptr;
    if (m_state->canvas && m_state->canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay)
        camera = pointer.pressEventCamera();
    return engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, pointer.position, camera);
}

// Prefers the frame child, so that the test for leaving a slot follows the visible frame, and
// falls back to the cell's own rectangle.
engine::RectTransform* InventoryScreen::CellRect(IInventoryItemCell& cell)
{
    auto* component = dynamic_cast<engine::Component*>(&cell);
    if (!component)
        return nullptr;
    if (engine::Transform* frame = CellParts::Child(component->transform(), TextConstants::CellFrameChildName)) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(frame))
            return rect;
    }
    return dynamic_cast<engine::RectTransform*>(&component->transform());
}

void InventoryScreen::OnDragBegin(IInventoryItemCell& cell, engine::PointerEventData& pointer)
{
    if (cell.ItemId() == 0)
        return;
    EnsureDragIcon();
    if (!m_state->dragIcon)
        return;
    engine::GameObject& icon = m_state->dragIcon->gameObject();
    icon.SetActive(true);
    if (auto* image = icon.GetComponent<engine::RawImage>())
        image->SetTexture(cell.Texture());
    // Last among its siblings means drawn last, above the rest of the canvas.
    icon.transform().SetAsLastSibling();
    MoveDragIcon(pointer);
}

void InventoryScreen::OnDragMove(engine::PointerEventData& pointer) { MoveDragIcon(pointer); }

// Sends one item action and starts the refresh that follows it. The connection is used untested,
// so callers check it first, along with busy.
template<typename Request>
void InventoryScreen::SendItemRequest(std::int32_t id)
{
    m_state->connection->Send(ItemRequestText<Request>(id));
    m_state->busy = true;
    // Reset before AfterAction, which may set it to true at once; the other way round, the awaited
    // reply would be taken for a stale one.
    m_state->refreshPending = false;
    AfterAction();
}

// Decides by where the drag ended. An equipped item is taken off when released outside its slot; a
// bag item is put on when released over a slot that accepts it, or opened when released on the
// action button. Other places do nothing.
void InventoryScreen::OnDragEnd(IInventoryItemCell& cell, engine::PointerEventData& pointer)
{
    HideDragIcon();
    State& state = m_state.value;
    if (cell.ItemId() == 0)
        return;
    if (cell.IsEquipped()) {
        // Released inside its own slot: nothing; anywhere else takes it off.
        if (IsPointerOver(CellRect(cell), pointer) || state.busy || !state.connection)
            return;
        SendItemRequest<net::InventoryItemRequest>(cell.ItemId());
        return;
    }
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events)
        return;
    events->RaycastAll(pointer, state.raycastResults);
    // Only the frontmost hit counts, so a slot covered by another element receives no drop.
    if (state.raycastResults.empty() || !state.raycastResults.front().gameObject)
        return;
    engine::GameObject& hit = *state.raycastResults.front().gameObject;
    auto* slot = hit.GetComponent<ItemSlotView>();
    if (slot && IsPointerOver(dynamic_cast<engine::RectTransform*>(&slot->transform()), pointer)) {
        if (state.busy || !SlotAssignment::CanDrop(slot, &cell) || !state.connection)
            return;
        // The slot's SecondCell flag chooses between the two equip requests; the item id is sent
        // either way.
        if (slot->SecondCell())
            SendItemRequest<net::EquipRequest>(cell.ItemId());
        else
            SendItemRequest<net::EquipRequestB>(cell.ItemId());
        return;
    }
    if (ActionButton && hit.transform().IsChildOf(ActionButton->transform()) && cell.Kind() == OpenableKind) {
        state.selectedId = cell.ItemId();
        if (state.busy || state.selectedId == 0 || !state.connection)
            return;
        SendItemRequest<net::ItemListRequest>(state.selectedId);
    }
}

void InventoryScreen::SendOpenRequest()
{
    if (m_state->busy || m_state->selectedId == 0 || !m_state->connection)
        return;
    SendItemRequest<net::ItemListRequest>(m_state->selectedId);
}

// With a CoroutineHost the refresh waits a frame; without one it is asked for at once. In both
// cases refreshPending is set before the request, so that OnInventory accepts the reply.
void InventoryScreen::AfterAction()
{
    if (!CoroutineHost) {
        m_state->refreshPending = true;
        RequestCategory(m_state->category);
        return;
    }
    if (!m_state->refreshRunning)
        CoroutineHost->StartCoroutine(RefreshAfterAction(engine::Ref<InventoryScreen>(this)));
}

} // namespace items

// ---- Prefab ----

namespace items {

namespace {

// A slot's object name and its cell in a layout of three columns and four rows, counted from the
// top left.
struct SlotPlace {
    std::string_view name;
    int column;
    int row;
};

// The equipment slots as the screen's author laid them out.
constexpr SlotPlace kSlotPlaces[] {
    {"HelmetSlot", 0, 0}, {"AmuletSlot", 1, 0}, {"CloakSlot", 2, 0},
    {"HandSlot", 0, 1}, {"ArmourSlot", 1, 1}, {"HandSlotSecond", 2, 1},
    {"GlovesSlot", 0, 2}, {"BeltSlot", 1, 2}, {"ShieldSlot", 2, 2},
    {"RingSlotA", 0, 3}, {"BootsSlot", 1, 3}, {"RingSlotB", 2, 3},
};
constexpr int kTabCount = 5;
constexpr float kSlotSide = 64.0f;
// Distance between the starts of neighbouring slots: the 64 of a slot's side plus a gap of 11.
constexpr float kSlotStep = 75.0f;
const engine::Color kSlotColour {0.18f, 0.18f, 0.22f, 1.0f};
const engine::Color kFrameColour {0.35f, 0.35f, 0.42f, 1.0f};

// Places the slots from kSlotPlaces by their top left corner. Column 2, row 1 gives x = 10 + 150 =
// 160 and y = -10 - 75 = -85. The last column ends at 224 and the last row at 299, inside the 230
// x 310 root.
void BuildSlots(engine::GameObject& root, InventoryScreen& screen)
{
    engine::GameObject& slots = ui::PrefabParts::Element(
        root, TextConstants::SlotsRootName, {0.0f, 1.0f}, {230.0f, 310.0f}, {10.0f, -84.0f});
    screen.SlotsRoot = slots.transform();
    for (const SlotPlace& place : kSlotPlaces) {
        engine::GameObject& slot = ui::PrefabParts::Element(slots, place.name, {0.0f, 1.0f}, {kSlotSide, kSlotSide},
            {10.0f + kSlotStep * static_cast<float>(place.column), -10.0f - kSlotStep * static_cast<float>(place.row)});
        slot.AddComponent<engine::CanvasRenderer>();
        slot.AddComponent<engine::RawImage>().SetColor(kSlotColour);
        engine::GameObject& frame = ui::PrefabParts::Child(slot, TextConstants::ChildObjectName);
        ui::PrefabParts::Stretch(frame, 2.0f);
        frame.AddComponent<engine::Image>().SetColor(kFrameColour);
        slot.AddComponent<ItemSlotView>();
    }
}

// Builds the scrolling grid with the same cell size and spacing that BagCellTarget calculates
// with; if they differed, the number of padding cells would no longer match the visible area.
void BuildBag(engine::GameObject& root)
{
    engine::GameObject& bag = ui::PrefabParts::Element(
        root, TextConstants::BagGridName, {1.0f, 1.0f}, {440.0f, 330.0f}, {-10.0f, -84.0f});
    engine::ScrollRect& scroll = ItemPrefabs::ScrollView(bag);
    engine::GameObject& content = scroll.content()->gameObject();
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({InventoryScreen::CellSize, InventoryScreen::CellSize});
    grid.SetSpacing({InventoryScreen::CellSpacing, InventoryScreen::CellSpacing});
    // Lets the content grow in height with its rows, which gives the scroll view something to
    // scroll.
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    // The template: a frame under a clear image that takes the pointer, and the icon above.
    engine::GameObject& cell = ui::PrefabParts::Child(content, TextConstants::CellTemplateName);
    cell.AddComponent<engine::CanvasRenderer>();
    cell.AddComponent<engine::Image>();
    engine::GameObject& frame = ui::PrefabParts::Child(cell, TextConstants::CellFrameChildName);
    ui::PrefabParts::Stretch(frame, 2.0f);
    frame.AddComponent<engine::Image>().SetColor(kFrameColour);
    BagCellView::PrepareCellTemplate(cell);
    cell.SetActive(false);
}

// Builds the two panels that ShowPanel switches between. They have the same size and position, so
// one must be hidden, and panel B starts that way.
void BuildDetails(engine::GameObject& root, InventoryScreen& screen)
{
    engine::GameObject& panelA = ui::PrefabParts::Element(
        root, TextConstants::InventoryPanelAName, {0.0f, 0.0f}, {600.0f, 150.0f}, {10.0f, 10.0f});
    screen.PanelA = &panelA;
    engine::GameObject& holder = ui::PrefabParts::Element(
        panelA, TextConstants::DetailsIconHolderName, {0.0f, 0.5f}, {120.0f, 120.0f}, {10.0f, 0.0f});
    holder.AddComponent<engine::Image>().SetColor(kSlotColour);
    screen.DetailsText = ui::PrefabParts::TextAt(
        panelA, TextConstants::InventoryDetailsName, {1.0f, 0.5f}, {450.0f, 140.0f}, {-10.0f, 0.0f});

    engine::GameObject& panelB = ui::PrefabParts::Element(
        root, TextConstants::InventoryPanelBName, {0.0f, 0.0f}, {600.0f, 150.0f}, {10.0f, 10.0f});
    screen.PanelB = &panelB;
    // Starts with no height of its own; the rows are added and stacked when a reply is shown.
    engine::GameObject& rows = ui::PrefabParts::Element(
        panelB, TextConstants::DetailRowsName, {0.0f, 1.0f}, {580.0f, 0.0f}, {10.0f, -5.0f});
    screen.DetailRowsParent = &ui::PrefabParts::RectOf(rows);
    panelB.SetActive(false);

    engine::GameObject& templates = ItemPrefabs::Templates(root);
    screen.DetailRowPrefab = &ItemPrefabs::DetailRow(templates);
}

} // namespace

// Builds the screen's objects and fills its public fields. The parts found by name use the same
// constants as the searches in Init, so a rename must go through those constants. No listeners are
// added here; Construct and Init do that.
engine::GameObject& InventoryScreen::CreatePrefab()
{
    using ui::PrefabParts;
    engine::GameObject& root = PrefabParts::Root(TextConstants::InventoryScreenName, {780.0f, 580.0f});
    auto& screen = root.AddComponent<InventoryScreen>();
    screen.HeaderText = PrefabParts::TextAt(
        root, TextConstants::InventoryHeaderName, {0.5f, 1.0f}, {740.0f, 30.0f}, {0.0f, -8.0f});
    engine::GameObject& tabs = PrefabParts::Element(
        root, TextConstants::CategoryTabsName, {0.0f, 1.0f}, {500.0f, 32.0f}, {10.0f, -44.0f});
    // The number in the object's name starts at 0, while the label shown starts at 1. Tabs are 60
    // wide at steps of 65, so the fifth begins at 260 and ends at 320.
    for (int i = 0; i < kTabCount; ++i)
        PrefabParts::Button(tabs, std::string(TextConstants::CategoryTabPrefix) + std::to_string(i),
            std::to_string(i + 1), {0.0f, 0.5f}, {60.0f, 30.0f}, {65.0f * static_cast<float>(i), 0.0f});
    BuildSlots(root, screen);
    BuildBag(root);
    BuildDetails(root, screen);
    const engine::Vector2 corner {1.0f, 0.0f};
    screen.PanelButtonA = PrefabParts::Button(root, TextConstants::InventoryPanelButtonAName,
        TextConstants::InventoryPanelButtonALabel, corner, {70.0f, 32.0f}, {-90.0f, 118.0f});
    screen.PanelButtonB = PrefabParts::Button(root, TextConstants::InventoryPanelButtonBName,
        TextConstants::InventoryPanelButtonBLabel, corner, {70.0f, 32.0f}, {-10.0f, 118.0f});
    screen.ActionButton = PrefabParts::Button(root, TextConstants::InventoryActionName,
        TextConstants::InventoryActionLabel, corner, {150.0f, 40.0f}, {-10.0f, 64.0f});
    screen.BackButton = PrefabParts::Button(root, TextConstants::InventoryBackName, TextConstants::InventoryBackLabel,
        corner, {150.0f, 40.0f}, {-10.0f, 12.0f});
    return root;
}

} // namespace items
