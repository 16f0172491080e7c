/*
 * Builds the shared skeleton of a menu prefab and wires it into the menu's fields. A caller makes
 * the root first, since Tab and Fill both add children to it.
 */
#include "ui/prefabs/MenuPrefabParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/ServerMenuBase.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/TextConstantsServerMenu.h"
#include "ui/widgets/MenuButtonItem.h"

namespace ui {

namespace {

constexpr engine::Vector2 kMenuSize {740.0f, 480.0f};
constexpr engine::Vector2 kTabSize {160.0f, 44.0f};
constexpr float kTabGap = 10.0f;
constexpr float kAccentHeight = 6.0f;
constexpr float kContentTop = 60.0f;

} // namespace

engine::GameObject& MenuPrefabParts::Root(std::string_view name)
{
    engine::GameObject& root = PrefabParts::BareRoot(name);
    PrefabParts::Place(root, {0.5f, 0.5f}, kMenuSize, {0.0f, -30.0f});
    return root;
}

engine::Button& MenuPrefabParts::Tab(engine::GameObject& root, std::string_view name, std::string_view label, int index)
{
    // Tabs step by their width plus the gap: index 0 starts at 10, index 1 at 180 and index 2 at
    // 350.
    engine::Button& tab = PrefabParts::Button(
        root, name, label, {0.0f, 1.0f}, kTabSize, {kTabGap + index * (kTabSize.x + kTabGap), 0.0f});
    engine::GameObject& accent = PrefabParts::Element(
        tab.gameObject(), TextConstants::ChildObjectName, {0.5f, 0.0f}, {kTabSize.x, kAccentHeight});
    accent.AddComponent<engine::Image>().SetRaycastTarget(false);
    return tab;
}

void MenuPrefabParts::Fill(engine::GameObject& root, ServerMenuBase& menu)
{
    menu.BackButton = PrefabParts::Button(
        root, TextConstants::MenuBackName, TextConstants::MenuBackLabel, {1.0f, 1.0f}, {120.0f, kTabSize.y}, {-kTabGap, 0.0f});
    // The content starts 60 below the root's top, which leaves 16 under the 44 high tabs. Its
    // height is zero here.
    engine::GameObject& content
        = PrefabParts::Element(root, TextConstants::MenuContentName, {0.5f, 1.0f}, {kMenuSize.x, 0.0f}, {0.0f, -kContentTop});
    menu.Content = static_cast<engine::RectTransform&>(content.transform());
    // The button template is a prefab of its own, not a child of this root, so it is not shown as
    // part of the menu.
    menu.ButtonPrefab = MenuButtonItem::CreatePrefab().GetComponent<MenuButtonItem>();
}

} // namespace ui
