/*
 * Shows the inventory as a list of clickable rows and the equipped items as icons on a grid, and
 * sends requests for the item selected last. Construct subscribes to the inventory message and
 * wires the buttons; after that the content changes when a reply arrives. Each good reply clears
 * the screen and rebuilds it, and icons follow as their downloads end. A generation number in the
 * shared state, raised by each clearing, tells late downloads that their reply has been replaced.
 * CreatePrefab builds the objects that the references point to.
 */
#include "items/ItemListScreen.h"

#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/json/JsonDocumentCache.h"
#include "foundation/json/JsonExtensions.h"
#include "items/DetailRowList.h"
#include "items/GridItemIcon.h"
#include "items/InventoryReply.h"
#include "items/ItemDetailRow.h"
#include "items/ItemPrefabs.h"
#include "items/ItemRequests.h"
#include "items/ItemRowView.h"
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
#include "ui/widgets/TextBlockRow.h"

#include <algorithm>
#include <array>

namespace items {
namespace {

// The one kind whose selection shows the open button, for a row as well as for an icon.
constexpr std::int32_t OpenableKind = 12;
// The kinds a row's equip button is shown for.
constexpr std::array<std::int32_t, 14> kEquippableKinds {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 17, 24, 25};

void SetShown(const engine::Ref<engine::Button>& button, bool shown)
{
    if (button)
        button->gameObject().SetActive(shown);
}

// A vector of a derived row type does not convert by itself, so each reference is copied into the
// base type that StackRows takes.
template<typename Row>
std::vector<engine::Ref<ui::TextBlockRow>> AsTextRows(const std::vector<engine::Ref<Row>>& rows)
{
    return {rows.begin(), rows.end()};
}

} // namespace

// Meant to run once for a screen: a second call would add the button listeners and the message
// subscription again, and one click would then send its request twice. The connection is kept as a
// pointer, so it must outlive its use here.
void ItemListScreen::Construct(net::ServerConnection& connection, ui::ScreenSwitcher* switcher,
    foundation::IByteDownloader* downloader, foundation::IRemoteImageLoader* images, ui::LabelTextureCatalog* catalog)
{
    State& state = m_state.value;
    state.connection = &connection;
    state.switcher = switcher;
    state.catalog = catalog;
    state.fetch = ItemIconFetch(downloader, images);
    const engine::Ref<ItemListScreen> self(this);
    // The subscription holds a reference to the screen and tests it for each message, so a reply
    // that comes after the screen is gone is dropped.
    state.subscriptions += connection.On(
        TextConstants::MessageTypeInventory, [self](const net::ServerMessage& message, const std::string& text) {
            if (self)
                self->OnInventory(message, text);
        });
    // Taking a member function pointer lets the four request buttons share the SendAndRefresh
    // template, each with its own request type.
    const auto wire = [&](const engine::Ref<engine::Button>& button, void (ItemListScreen::*handler)()) {
        if (button)
            button->onClick.AddListener(ui::AliveCall(self, handler));
    };
    wire(BackButton, &ItemListScreen::GoBack);
    wire(EquipButton, &ItemListScreen::SendAndRefresh<net::EquipRequestB>);
    wire(SecondEquipButton, &ItemListScreen::SendAndRefresh<net::EquipRequest>);
    wire(UnequipButton, &ItemListScreen::SendAndRefresh<net::InventoryItemRequest>);
    wire(OpenButton, &ItemListScreen::SendAndRefresh<net::ItemListRequest>);
    // The panel handlers need an argument, which wire cannot pass, so these two buttons get their
    // own lambdas.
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

// Showing sends two requests, the general one and then the one for the stored category, so a
// reopened screen returns to the category chosen before. Hiding sends nothing and leaves the rows
// in place.
void ItemListScreen::SetVisible(bool visible)
{
    gameObject().SetActive(visible);
    if (!visible)
        return;
    RequestInventory();
    OnCategoryChanged(m_state->category);
}

void ItemListScreen::RequestInventory()
{
    if (m_state->connection)
        m_state->connection->Send(net::JsonHelper::Serialize(net::InventoryRequest {}));
}

// Serves as the dropdown's listener and as the refresh step of SetVisible and SendAndRefresh. The
// index is stored before the connection is tested, so it is kept even when nothing can be sent. It
// travels as text: index 3 goes out as "3".
void ItemListScreen::OnCategoryChanged(int index)
{
    m_state->category = index;
    if (!m_state->connection)
        return;
    net::InventoryItemRequestB request;
    request.Item = std::to_string(index);
    m_state->connection->Send(net::JsonHelper::Serialize(request));
}

// Sends the action for the selected id and then asks for the current category again. The order
// matters, since the list must be requested after the action that changes it. Nothing on the
// screen changes here; the rows and icons are rebuilt when a reply arrives.
template<typename Request>
void ItemListScreen::SendAndRefresh()
{
    if (!m_state->connection)
        return;
    m_state->connection->Send(ItemRequestText<Request>(m_state->selectedId));
    OnCategoryChanged(m_state->category);
}

void ItemListScreen::GoBack()
{
    if (ui::ScreenSwitcher* switcher = m_state->switcher)
        switcher->Show(switcher->Previous());
}

// One flag drives both panels in opposite directions, so with both set exactly one of them is
// switched on.
void ItemListScreen::ShowPanel(bool showB)
{
    if (PanelA)
        PanelA->SetActive(!showB);
    if (PanelB)
        PanelB->SetActive(showB);
}

// The separate host lets the stacking run while this screen is inactive. Both callers first check
// that the screen is active and enabled or that a host is set, and start no routine otherwise.
engine::Behaviour& ItemListScreen::RoutineHost() { return CoroutineHost ? *CoroutineHost : *this; }

// Reads the same text twice: as a typed reply for the rows and icons, then as a JSON document
// whose inventory object supplies the detail rows. A message that is not OK, or a text that does
// not parse as a reply, leaves the screen as it was. A missing or non-object inventory entry still
// updates the list, but without detail rows.
void ItemListScreen::OnInventory(const net::ServerMessage& message, const std::string& text)
{
    if (!net::ServerMessage::IsOk(message))
        return;
    const auto reply = foundation::JsonExtensions::FromJson<InventoryReply>(text);
    if (!reply) {
        engine::Debug::LogError(std::string(TextConstants::InventoryUnreadableLog) + reply.Error());
        return;
    }
    // Has to come before the detail rows are built, because it runs Clear, which destroys whatever
    // detailRows holds.
    ApplyReply(*reply);
    if (!DetailRowPrefab || !DetailRowsParent)
        return;
    const auto document = foundation::JsonDocumentCache::Parse(text);
    if (!document)
        return;
    const auto details = (*document)->Root().Find(TextConstants::MessageTypeInventory);
    if (!details || !details->IsObject())
        return;
    m_state->detailRows
        = DetailRowList::Build(*details, {}, *DetailRowPrefab, *DetailRowsParent, m_state->catalog, m_state->fetch);
    if (isActiveAndEnabled() || CoroutineHost)
        RoutineHost().StartCoroutine(
            DetailRowList::StackRows(DetailRowsParent, AsTextRows(m_state->detailRows), DetailRowGap));
}

// Used between replies and once by CreatePrefab, so the prefab starts without details. The
// selected id is kept; the buttons that would send it stay hidden until a row or an icon is
// clicked.
void ItemListScreen::HideDetails()
{
    if (DetailsImage)
        DetailsImage->gameObject().SetActive(false);
    if (DetailsText)
        DetailsText->SetText({});
    for (const auto* button : {&OpenButton, &EquipButton, &SecondEquipButton, &UnequipButton})
        SetShown(*button, false);
}

// Empties the screen before a reply is applied. The category, the selected id and the marked flags
// are kept, because they have to last from one reply to the next.
void ItemListScreen::Clear()
{
    State& state = m_state.value;
    // Makes the running icon downloads stale: one started at generation 4 finds 5 here when it
    // ends, and its callback is not called.
    ++state.generation;
    // The listener goes before the options are cleared and refilled, so that a value change on the
    // way cannot send a category request. The flag prevents removing a listener that was not
    // added.
    if (CategoryDropdown && state.dropdownWired) {
        CategoryDropdown->onValueChanged.RemoveListener(state.dropdownListener);
        state.dropdownWired = false;
    }
    HideDetails();
    if (CategoryDropdown)
        CategoryDropdown->ClearOptions();
    // Deactivated first, so that the object disappears at once even where its destruction takes
    // effect later.
    const auto destroy = [](engine::Component& component) {
        component.gameObject().SetActive(false);
        engine::Object::Destroy(component.gameObject());
    };
    for (const auto& [id, row] : state.rows) {
        if (row)
            destroy(*row);
    }
    state.rows.clear();
    for (const auto& [id, icon] : state.icons) {
        if (icon)
            destroy(*icon);
    }
    state.icons.clear();
    for (const auto& row : state.detailRows) {
        if (row)
            destroy(*row);
    }
    state.detailRows.clear();
    // Each applied reply brings the screen back to panel A, the panel that the prefab also starts
    // with.
    ShowPanel(false);
}

// Rebuilds the dropdown, the header, the rows and the icons. Rows exist when this returns, while
// icons with a picture come as each download ends. Both loops must finish before AnyMarked is
// asked, since they fill the flags it reads.
void ItemListScreen::ApplyReply(const InventoryReply& reply)
{
    Clear();
    State& state = m_state.value;
    if (CategoryDropdown) {
        CategoryDropdown->AddOptions(reply.categoryLabels);
        // Set before the listener is back, so that filling the list sends nothing.
        CategoryDropdown->SetValueWithoutNotify(state.category);
        // The handle is kept because Clear needs it to remove this very listener.
        state.dropdownListener
            = CategoryDropdown->onValueChanged.AddListener(ui::AliveCall(engine::Ref<ItemListScreen>(this),
                &ItemListScreen::OnCategoryChanged));
        state.dropdownWired = true;
    }
    if (HeaderText)
        HeaderText->SetText(std::string(TextConstants::InventoryHeaderPrefix) + reply.headerValue1
            + std::string(TextConstants::InventoryHeaderSeparator) + reply.headerValue2);

    const engine::Ref<ItemListScreen> self(this);
    for (const BagItemRecord& item : reply.bag) {
        // Written before the test for a repeated id, so the last status of an id counts even
        // though its first row stays. Any status other than StatusOk, an empty one included,
        // stores false.
        state.markedFlags[item.id] = item.status == TextConstants::StatusOk;
        // A repeated id keeps its first row.
        const bool known = std::any_of(
            state.rows.begin(), state.rows.end(), [&](const auto& entry) { return entry.first == item.id; });
        if (known || !ItemRowPrefab || !ItemRowsParent)
            continue;
        ItemRowView& row = engine::GameObject::Instantiate(*ItemRowPrefab, ItemRowsParent.get());
        row.gameObject().SetActive(true);
        row.Init(item.id, item.kind, item.name, item.iconUrl, item.extra, item.status);
        // The row reports its id and not itself; OnRowClicked looks the row up again and ignores
        // an id it no longer finds.
        state.subscriptions += row.Clicked.Add([self](std::int32_t id) {
            if (self)
                self->OnRowClicked(id);
        });
        // A vector of pairs keeps the reply's order, in which the rows are later handed to
        // StackRows.
        state.rows.emplace_back(item.id, &row);
    }
    // Read after Clear has raised it, so the downloads below belong to this reply and become stale
    // with the next one.
    const int generation = state.generation;
    for (const EquippedItemRecord& item : reply.equipped) {
        // Unlike in the bag, an empty status says nothing here and leaves the flag from an earlier
        // record in place.
        if (!item.status.empty())
            state.markedFlags[item.id] = item.status == TextConstants::StatusOk;
        // Placed also without an icon: a failed download gives no texture.
        state.fetch.Fetch(
            item.iconUrl, [self, generation] { return self && self->m_state->generation == generation; },
            [self, item](std::shared_ptr<engine::Texture2D> texture) { self->PlaceGridIcon(item, std::move(texture)); });
    }
    // Raised for each applied reply, whether or not the value differs from the last one.
    state.markedAny = AnyMarked(reply);
    MarkedItemsChanged.Raise(state.markedAny);
    std::vector<engine::Ref<ui::TextBlockRow>> rows;
    for (const auto& [id, row] : state.rows)
        rows.emplace_back(row);
    if (isActiveAndEnabled() || CoroutineHost)
        RoutineHost().StartCoroutine(DetailRowList::StackRows(ItemRowsParent, std::move(rows), ItemRowGap));
}

// Goes through the equipped items; a bag item counts only if its id is also equipped. The stored
// flags fill in for an empty status: if id 5 was in an earlier bag with StatusOk and is now
// equipped with an empty status, its flag is still true and the result is true. Equipped with some
// other status, its flag has just become false.
bool ItemListScreen::AnyMarked(const InventoryReply& reply) const
{
    return std::any_of(reply.equipped.begin(), reply.equipped.end(), [this](const EquippedItemRecord& item) {
        if (item.status == TextConstants::StatusOk)
            return true;
        const auto flag = m_state->markedFlags.find(item.id);
        return flag != m_state->markedFlags.end() && flag->second;
    });
}

// Runs when the fetch of an equipped item ends, so icons are created in order of arrival and not
// in the reply's order. The texture may be null and is handed to the icon as it is.
void ItemListScreen::PlaceGridIcon(const EquippedItemRecord& item, std::shared_ptr<engine::Texture> texture)
{
    // The first icon to arrive for an id wins.
    if (m_state->icons.contains(item.id) || !GridIconPrefab || !IconGridParent)
        return;
    GridItemIcon& icon = engine::GameObject::Instantiate(*GridIconPrefab, IconGridParent.get());
    icon.gameObject().SetActive(true);
    // An item without a placement takes the default values of ItemPlacement, so it still gets an
    // icon.
    const ItemPlacement placement = item.placement.value_or(ItemPlacement {});
    icon.Init(item.id, item.kind, item.name, item.extra, std::move(texture), placement.width, placement.height,
        placement.row, placement.column, placement.layer);
    const engine::Ref<ItemListScreen> self(this);
    m_state->subscriptions += icon.Clicked.Add([self](std::int32_t id) {
        if (self)
            self->OnIconClicked(id);
    });
    m_state->icons.emplace(item.id, &icon);
}

// Selects a bag item and picks the buttons by its kind. Kind 12 shows the open button alone, kind
// 3 the equip button alone, and kind 7 both equip buttons, or just the first one if the row is
// marked. An unknown id leaves the previous selection unchanged.
void ItemListScreen::OnRowClicked(std::int32_t id)
{
    State& state = m_state.value;
    const auto found = std::find_if(state.rows.begin(), state.rows.end(), [id](const auto& e) { return e.first == id; });
    if (found == state.rows.end() || !found->second)
        return;
    state.selectedId = id;
    ItemRowView& row = *found->second;
    if (DetailsText)
        DetailsText->SetText(row.DetailText());
    const engine::Ref<ItemListScreen> self(this);
    // If a reply is applied during the download, the number no longer matches and the picture of
    // the removed row is not shown.
    const int generation = state.generation;
    state.fetch.Fetch(
        row.IconUrl(), [self, generation] { return self && self->m_state->generation == generation; },
        [self](std::shared_ptr<engine::Texture2D> texture) { self->ShowDetailTexture(std::move(texture)); });
    const std::int32_t kind = row.Kind();
    SetShown(OpenButton, kind == OpenableKind);
    SetShown(SecondEquipButton, (kind == 7 || kind == 17) && !row.Marked());
    // A kind that cannot be worn offers no equip button.
    SetShown(EquipButton, std::find(kEquippableKinds.begin(), kEquippableKinds.end(), kind) != kEquippableKinds.end());
    SetShown(UnequipButton, false);
}

// An icon stands for an equipped item, so unequip is offered and both equip buttons are hidden.
// The picture is the one the icon already holds, which saves a second download.
void ItemListScreen::OnIconClicked(std::int32_t id)
{
    const auto found = m_state->icons.find(id);
    if (found == m_state->icons.end() || !found->second)
        return;
    m_state->selectedId = id;
    GridItemIcon& icon = *found->second;
    if (DetailsText)
        DetailsText->SetText(icon.DetailText());
    if (DetailsImage) {
        // Hidden first because ShowDetailTexture ignores a null texture: for an icon without a
        // picture the previous item's image would otherwise stay visible.
        DetailsImage->gameObject().SetActive(false);
        ShowDetailTexture(icon.Texture());
    }
    SetShown(OpenButton, icon.Kind() == OpenableKind);
    SetShown(SecondEquipButton, false);
    SetShown(EquipButton, false);
    SetShown(UnequipButton, true);
}

// Shows the picture at twice its pixel size, so a texture of 64 by 32 gets a rectangle of 128 by
// 64. A null texture changes nothing.
void ItemListScreen::ShowDetailTexture(std::shared_ptr<engine::Texture> texture)
{
    if (!texture || !DetailsImage)
        return;
    // The size is read before SetTexture, which takes over the pointer and leaves texture empty.
    if (auto* rect = DetailsImage->rectTransform())
        rect->SetSizeDelta({static_cast<float>(texture->width()) * 2.0f, static_cast<float>(texture->height()) * 2.0f});
    DetailsImage->SetTexture(std::move(texture));
    DetailsImage->gameObject().SetActive(true);
}

// ---- Prefab ----

namespace {

const engine::Color kRowColour {0.25f, 0.25f, 0.3f, 1.0f};

ItemRowView& BuildItemRow(engine::GameObject& parent)
{
    engine::GameObject& row = ui::PrefabParts::Child(parent, "ItemRow");
    ui::PrefabParts::TopStrip(row, 40.0f).SetPivot({0.0f, 1.0f});
    row.AddComponent<engine::CanvasRenderer>();
    row.AddComponent<engine::Image>().SetColor(kRowColour);
    row.AddComponent<engine::Button>();
    auto& view = row.AddComponent<ItemRowView>();
    view.Padding = 10.0f;
    engine::GameObject& label = ui::PrefabParts::Child(row, "Label");
    ItemPrefabs::Frame(label, 0.0f, 0.0f, 1.0f, 1.0f).SetOffsetMin({10.0f, 0.0f});
    auto& text = label.AddComponent<engine::Text>();
    text.SetFontSize(18.0f);
    // The label lets the pointer through, so that it hits the image of the row, where the button
    // is.
    text.SetRaycastTarget(false);
    view.Body = &text;
    return view;
}

GridItemIcon& BuildGridIcon(engine::GameObject& parent)
{
    engine::GameObject& object = ui::PrefabParts::Child(parent, "GridIcon");
    // Anchors and pivot share the upper left corner, so an icon's position is measured from that
    // corner of the grid to its own.
    engine::RectTransform& rect = ui::PrefabParts::RectOf(object);
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    object.AddComponent<engine::CanvasRenderer>();
    object.AddComponent<engine::RawImage>();
    object.AddComponent<engine::Button>();
    return object.AddComponent<GridItemIcon>();
}

} // namespace

// Creates the objects and fills the screen's references, but adds no listeners; Construct does
// that. CoroutineHost is left unset, so without a later assignment the stacking routines run on
// the screen itself.
engine::GameObject& ItemListScreen::CreatePrefab()
{
    using ui::PrefabParts;
    engine::GameObject& root = PrefabParts::Root(TextConstants::ItemListScreenName, {780.0f, 580.0f});
    auto& screen = root.AddComponent<ItemListScreen>();
    screen.HeaderText = PrefabParts::TextAt(
        root, TextConstants::InventoryHeaderName, {0.5f, 1.0f}, {740.0f, 30.0f}, {0.0f, -8.0f});
    screen.CategoryDropdown = PrefabParts::Dropdown(
        root, TextConstants::ItemListDropdownName, {0.0f, 1.0f}, {240.0f, 34.0f}, {10.0f, -44.0f});

    // Panel A: the rows and the grid; panel B: the detail rows.
    engine::GameObject& panelA = PrefabParts::Element(root, "ListPanel", {0.0f, 1.0f}, {480.0f, 380.0f}, {10.0f, -86.0f});
    screen.PanelA = &panelA;
    // The rows take 280 of the panel's 480 units and the grid 190 at the right edge, which leaves
    // 10 between them.
    engine::GameObject& rowsArea = PrefabParts::Element(panelA, "RowsArea", {0.0f, 1.0f}, {280.0f, 380.0f});
    // Rows go into the content of the scroll view and not into the area itself, so that they move
    // when it scrolls.
    screen.ItemRowsParent = ItemPrefabs::ScrollView(rowsArea).content();
    engine::GameObject& grid = PrefabParts::Element(
        panelA, TextConstants::IconGridName, {1.0f, 1.0f}, {190.0f, 380.0f}, {0.0f, 0.0f});
    // A grid cell is 1.5 units: the grid is drawn twenty times larger.
    ui::PrefabParts::RectOf(grid).SetLocalScale({20.0f, 20.0f, 1.0f});
    // Divided by the scale so that the drawn area keeps its size: 9.5 by 19 units, times 20, is
    // again 190 by 380.
    ui::PrefabParts::RectOf(grid).SetSizeDelta({190.0f / 20.0f, 380.0f / 20.0f});
    screen.IconGridParent = &ui::PrefabParts::RectOf(grid);

    // Has the same anchor, size and offset as panel A, so that ShowPanel swaps the two in place.
    engine::GameObject& panelB
        = PrefabParts::Element(root, TextConstants::InventoryPanelBName, {0.0f, 1.0f}, {480.0f, 380.0f}, {10.0f, -86.0f});
    screen.PanelB = &panelB;
    engine::GameObject& detailRows
        = PrefabParts::Element(panelB, TextConstants::DetailRowsName, {0.0f, 1.0f}, {460.0f, 0.0f}, {10.0f, -5.0f});
    screen.DetailRowsParent = &ui::PrefabParts::RectOf(detailRows);
    panelB.SetActive(false);

    // The details panel on the right.
    engine::GameObject& image = PrefabParts::Element(
        root, TextConstants::ItemListDetailsImageName, {1.0f, 1.0f}, {128.0f, 128.0f}, {-90.0f, -86.0f});
    image.AddComponent<engine::CanvasRenderer>();
    screen.DetailsImage = &image.AddComponent<engine::RawImage>();
    screen.DetailsImage->SetRaycastTarget(false);
    // Hidden until ShowDetailTexture has a picture; that call also replaces the starting size of
    // 128 by 128.
    image.SetActive(false);
    screen.DetailsText = PrefabParts::TextAt(
        root, TextConstants::InventoryDetailsName, {1.0f, 1.0f}, {270.0f, 100.0f}, {-10.0f, -230.0f});
    // The buttons are placed from the lower right corner in two columns, at -10 and -150. The
    // columns are 140 apart and a button is 130 wide, so 10 units stay free between them.
    const engine::Vector2 corner {1.0f, 0.0f};
    const engine::Vector2 size {130.0f, 36.0f};
    screen.OpenButton = PrefabParts::Button(
        root, TextConstants::ItemListOpenName, TextConstants::ItemListOpenLabel, corner, size, {-150.0f, 150.0f});
    screen.EquipButton = PrefabParts::Button(
        root, TextConstants::ItemListEquipName, TextConstants::ItemListEquipLabel, corner, size, {-10.0f, 150.0f});
    screen.SecondEquipButton = PrefabParts::Button(root, TextConstants::ItemListSecondEquipName,
        TextConstants::ItemListSecondEquipLabel, corner, size, {-150.0f, 106.0f});
    screen.UnequipButton = PrefabParts::Button(root, TextConstants::ItemListUnequipName,
        TextConstants::ItemListUnequipLabel, corner, size, {-10.0f, 106.0f});
    screen.PanelButtonA = PrefabParts::Button(root, TextConstants::InventoryPanelButtonAName,
        TextConstants::InventoryPanelButtonALabel, corner, size, {-150.0f, 60.0f});
    screen.PanelButtonB = PrefabParts::Button(root, TextConstants::InventoryPanelButtonBName,
        TextConstants::InventoryPanelButtonBLabel, corner, size, {-10.0f, 60.0f});
    screen.BackButton = PrefabParts::Button(
        root, TextConstants::InventoryBackName, TextConstants::InventoryBackLabel, corner, size, {-10.0f, 12.0f});

    // The row, icon and detail row templates share one parent. ApplyReply and PlaceGridIcon copy
    // the first two and switch each copy on themselves.
    engine::GameObject& templates = ItemPrefabs::Templates(root);
    screen.ItemRowPrefab = &BuildItemRow(templates);
    screen.GridIconPrefab = &BuildGridIcon(templates);
    screen.DetailRowPrefab = &ItemPrefabs::DetailRow(templates);
    // Has to follow the creation of the details and the buttons, since HideDetails skips a
    // reference that is not yet set.
    screen.HideDetails();
    return root;
}

} // namespace items
