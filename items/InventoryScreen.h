#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/ports/IInventoryScreen.h"

#include <cstdint>
#include <optional>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace net {
class ServerConnection;
}

namespace ui {
class ScreenSwitcher;
}

namespace items {

// The inventory and equipment screen. Showing it asks the server for the stored category (all
// items until a tab chose one); the match screen asks it to refresh after a new battle. Every
// scene reference may be missing. Main thread only.
class InventoryScreen final : public engine::Behaviour, public ui::IInventoryScreen {
public:
    // The category that stands for every item.
    static constexpr std::int32_t AllCategories = -1;

    engine::Ref<engine::Transform> SlotsRoot;
    engine::Ref<engine::RectTransform> GridContent;
    engine::Ref<engine::Text> HeaderText;
    engine::Ref<engine::Text> DetailsText;
    // Goes back to the previous screen.
    engine::Ref<engine::Button> BackButton;

    // The screen with its header, bag grid, slots area, details line and back button.
    static engine::GameObject& CreatePrefab();

    // The switcher may be absent: the back button then does nothing.
    void Construct(net::ServerConnection& connection, ui::ScreenSwitcher* switcher);
    void Start() override;

    // True shows the screen and asks for the stored category.
    void SetVisible(bool visible) override;
    // Asks for the stored category while shown; a hidden screen asks for every item.
    void RequestRefresh() override;
    // A tab: stores the category and asks for it.
    void SelectCategory(std::int32_t category);
    std::int32_t Category() const { return m_category; }

private:
    // Once: finds the parts that are not set.
    void Init();
    void RequestCategory(std::int32_t category);
    void GoBack();

    net::ServerConnection* m_connection = nullptr;
    ui::ScreenSwitcher* m_switcher = nullptr;
    std::int32_t m_category = AllCategories;
    bool m_initialised = false;
};

} // namespace items
