/*
 * Builds and drives one menu button with an optional badge. SetText and Setup both write the
 * caption and clear the badge, so a caller that wants a badge has to call SetBadge after them. The
 * methods that change position look up the rectangle on first need through EnsureRect. Badge
 * graphics are kept from taking the pointer, so that a click on the badge reaches the button
 * behind it.
 */
#include "ui/widgets/MenuButtonItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/text/CompositeFormat.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/TextConstantsServerMenu.h"

namespace ui {

namespace {

constexpr engine::Color kBadgeColour {0.75f, 0.12f, 0.12f, 1.0f};

} // namespace

engine::GameObject& MenuButtonItem::CreatePrefab()
{
    engine::GameObject& root = PrefabParts::BareRoot(TextConstants::MenuButtonName);
    PrefabParts::Place(root, {0.5f, 1.0f}, {220.0f, 64.0f});
    auto& background = root.AddComponent<engine::Image>();
    background.SetColor(PrefabParts::ButtonColour);
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&background);
    auto& item = root.AddComponent<MenuButtonItem>();
    item.Button = button;
    item.Rect = static_cast<engine::RectTransform&>(root.transform());
    engine::GameObject& caption = PrefabParts::Child(root, TextConstants::MenuButtonLabelName);
    PrefabParts::Stretch(caption, 4.0f);
    item.Label = PrefabParts::Label(caption, "");

    engine::GameObject& badge
        = PrefabParts::Element(root, TextConstants::MenuBadgeName, {1.0f, 1.0f}, {36.0f, 28.0f}, {6.0f, 6.0f});
    badge.AddComponent<engine::Image>().SetColor(kBadgeColour);
    engine::GameObject& count = PrefabParts::Child(badge, TextConstants::MenuBadgeTextName);
    PrefabParts::Stretch(count);
    item.BadgeText = PrefabParts::Label(count, "");
    item.BadgeRoot = badge;
    // Hidden until SetBadge receives a count.
    badge.SetActive(false);
    return root;
}

void MenuButtonItem::EnsureRect()
{
    // The cast gives null on an object with a plain transform; Rect then stays empty and the
    // placing methods do nothing.
    if (!Rect)
        Rect = dynamic_cast<engine::RectTransform*>(&transform());
}

void MenuButtonItem::SetText(const std::string& caption)
{
    EnsureRect();
    if (Label)
        Label->SetText(caption);
    SetBadge(std::nullopt);
}

void MenuButtonItem::Setup(const std::string& caption, int count)
{
    EnsureRect();
    // Zero counts as a number: a count of 0 goes through the format, while -1 shows the bare
    // caption.
    const std::string text = count >= 0
        ? foundation::CompositeFormat::Format(TextConstants::MenuButtonCountFormat, {caption, std::to_string(count)})
        : caption;
    if (Label)
        Label->SetText(text);
    SetBadge(std::nullopt);
}

// What matters is whether a count is given, not its value: 0 shows a badge reading 0, and nullopt
// hides it. The text's object is switched separately from the root, so the badge text also follows
// when BadgeRoot is missing.
void MenuButtonItem::SetBadge(std::optional<int> count)
{
    if (BadgeRoot)
        BadgeRoot->SetActive(count.has_value());
    if (BadgeText) {
        BadgeText->gameObject().SetActive(count.has_value());
        if (count)
            BadgeText->SetText(std::to_string(*count));
    }
    // Repeated on every call, so graphics added under the badge since the last one are covered
    // too.
    if (BadgeRoot)
        DisableRaycasts(*BadgeRoot);
}

void MenuButtonItem::DisableRaycasts(engine::GameObject& root)
{
    for (engine::Graphic* graphic : root.GetComponentsInChildren<engine::Graphic>(true))
        graphic->SetRaycastTarget(false);
}

void MenuButtonItem::SetInteractable(bool on)
{
    if (Button)
        Button->SetInteractable(on);
    if (!BadgeRoot)
        return;
    if (auto* badgeButton = BadgeRoot->GetComponent<engine::Button>()) {
        badgeButton->SetInteractable(on);
        // The target graphic of the badge's own button need not lie under BadgeRoot, where
        // DisableRaycasts would reach it, so it is switched off here.
        if (engine::Graphic* target = badgeButton->targetGraphic())
            target->SetRaycastTarget(false);
    }
}

// Being const, this cannot store the rectangle through EnsureRect and looks it up for the one call
// instead. The result is sizeDelta, which equals the real size only while both anchors coincide,
// as Place sets them. Without a rectangle it is zero.
engine::Vector2 MenuButtonItem::GetSize() const
{
    if (Rect)
        return Rect->sizeDelta();
    const auto* own = dynamic_cast<const engine::RectTransform*>(&transform());
    return own ? own->sizeDelta() : engine::Vector2 {};
}

void MenuButtonItem::SetPosition(engine::Vector2 position)
{
    EnsureRect();
    if (Rect)
        Rect->SetAnchoredPosition(position);
}

void MenuButtonItem::Place(engine::Vector2 position, engine::Vector2 size)
{
    EnsureRect();
    if (!Rect)
        return;
    // With anchors and pivot on this point, the position is the offset of the button's top centre
    // from the parent's: {0, -80} centres it with its top edge 80 below the parent's top.
    const engine::Vector2 topCentre {0.5f, 1.0f};
    Rect->SetAnchorMin(topCentre);
    Rect->SetAnchorMax(topCentre);
    Rect->SetPivot(topCentre);
    Rect->SetSizeDelta(size);
    Rect->SetAnchoredPosition(position);
}

} // namespace ui
