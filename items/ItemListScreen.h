#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transient.h"
#include "items/ItemIconFetch.h"
#include "ui/ports/IPanelView.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Dropdown;
class GameObject;
class RawImage;
class RectTransform;
class Text;
class Texture;
} // namespace engine

namespace foundation {
class IByteDownloader;
class IRemoteImageLoader;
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

class GridItemIcon;
class ItemDetailRow;
class ItemRowView;
struct EquippedItemRecord;
struct InventoryReply;

// A second view of the inventory: a category dropdown filled from the reply, the bag items as a
// list of rows, the equipped items as icons placed on a grid, the reply's further properties as
// detail rows, and a details panel with up to four action buttons for the row or icon last
// clicked. Each action sends its item request and asks for the current category again. Every
// reply rebuilds the whole view. Main thread only.
class ItemListScreen final : public engine::Behaviour, public ui::IPanelView {
public:
    static constexpr float ItemRowGap = 10.0f;
    static constexpr float DetailRowGap = 30.0f;

    // Raised after each applied reply with whether any equipped item is marked.
    engine::Event<bool> MarkedItemsChanged;

    engine::Ref<engine::Text> HeaderText;
    engine::Ref<engine::Dropdown> CategoryDropdown;
    engine::Ref<ItemRowView> ItemRowPrefab;
    engine::Ref<engine::RectTransform> ItemRowsParent;
    engine::Ref<engine::RawImage> DetailsImage;
    engine::Ref<engine::Text> DetailsText;
    engine::Ref<engine::RectTransform> IconGridParent;
    engine::Ref<GridItemIcon> GridIconPrefab;
    engine::Ref<engine::Button> OpenButton;
    engine::Ref<engine::Button> EquipButton;
    engine::Ref<engine::Button> UnequipButton;
    engine::Ref<engine::Button> SecondEquipButton;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::Button> PanelButtonA;
    engine::Ref<engine::Button> PanelButtonB;
    engine::Ref<engine::GameObject> PanelA;
    engine::Ref<engine::GameObject> PanelB;
    engine::Ref<engine::RectTransform> DetailRowsParent;
    engine::Ref<ItemDetailRow> DetailRowPrefab;
    // Runs the one-frame row stacking; without it the screen runs it itself.
    engine::Ref<engine::Behaviour> CoroutineHost;

    static engine::GameObject& CreatePrefab();

    // Subscribes to the inventory replies and wires the buttons (a missing one is left out).
    void Construct(net::ServerConnection& connection, ui::ScreenSwitcher* switcher,
        foundation::IByteDownloader* downloader, foundation::IRemoteImageLoader* images,
        ui::LabelTextureCatalog* catalog);

    // True shows the screen and asks for every item, then for the stored category.
    void SetVisible(bool visible) override;
    void RequestInventory();
    // The dropdown's choice: stores it and asks for that category.
    void OnCategoryChanged(int index);

    int Category() const { return m_state->category; }
    std::int32_t SelectedId() const { return m_state->selectedId; }
    // The rows and icons of the current reply, in reply order.
    const std::vector<std::pair<std::int32_t, engine::Ref<ItemRowView>>>& Rows() const { return m_state->rows; }
    const std::map<std::int32_t, engine::Ref<GridItemIcon>>& Icons() const { return m_state->icons; }
    const std::vector<engine::Ref<ItemDetailRow>>& DetailRows() const { return m_state->detailRows; }

private:
    // What a copy of the component starts without.
    struct State {
        net::ServerConnection* connection = nullptr;
        ui::ScreenSwitcher* switcher = nullptr;
        ui::LabelTextureCatalog* catalog = nullptr;
        ItemIconFetch fetch;
        engine::Subscriptions subscriptions;
        bool markedAny = false;
        std::vector<std::pair<std::int32_t, engine::Ref<ItemRowView>>> rows;
        std::map<std::int32_t, engine::Ref<GridItemIcon>> icons;
        std::vector<engine::Ref<ItemDetailRow>> detailRows;
        std::map<std::int32_t, bool> markedFlags;
        int category = 0;
        std::int32_t selectedId = 0;
        // Icons of an earlier reply are dropped when they arrive.
        int generation = 0;
        bool dropdownWired = false;
        engine::EventToken dropdownListener = 0;
    };

    void OnInventory(const net::ServerMessage& message, const std::string& text);
    void Clear();
    void HideDetails();
    void ApplyReply(const InventoryReply& reply);
    bool AnyMarked(const InventoryReply& reply) const;
    void PlaceGridIcon(const EquippedItemRecord& item, std::shared_ptr<engine::Texture> texture);
    void OnRowClicked(std::int32_t id);
    void OnIconClicked(std::int32_t id);
    void ShowDetailTexture(std::shared_ptr<engine::Texture> texture);
    template<typename Request>
    void SendAndRefresh();
    void GoBack();
    void ShowPanel(bool showB);
    engine::Behaviour& RoutineHost();

    engine::Transient<State> m_state;
};

} // namespace items
