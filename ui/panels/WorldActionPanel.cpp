/*
 * Builds and runs a two-section popup whose visibility is the active state of its root object.
 * Construct wires the details button and the screen-change subscription once, while each Show
 * copies its target, resets the sections and replaces the action button's listener. The callbacks
 * hold a Ref to the panel and test it before use. Closing only deactivates the root, so the
 * sections keep their state until the next Show resets them.
 */
#include "ui/panels/WorldActionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/TextConstantsMenus.h"

namespace ui {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& section, bool shown)
{
    if (section)
        section->SetActive(shown);
}

} // namespace


engine::GameObject& WorldActionPanel::CreatePrefab()
{
    using engine::Vector2;
    engine::GameObject& root = PrefabParts::Root(TextConstants::WorldActionPanelName, {320.0f, 220.0f});
    auto& panel = root.AddComponent<WorldActionPanel>();
    panel.PanelRect = PrefabParts::RectOf(root);

    // The two sections fill the root's height exactly: insets of 10 at the top and bottom plus
    // twice 100 make 220. A taller section needs a taller root.
    const Vector2 sectionSize {300.0f, 100.0f};
    engine::GameObject& first
        = PrefabParts::Element(root, TextConstants::WorldActionFirstSectionName, {0.5f, 1.0f}, sectionSize, {0.0f, -10.0f});
    panel.FirstSection = first;
    panel.Caption
        = PrefabParts::TextAt(first, TextConstants::WorldActionCaptionName, {0.5f, 1.0f}, {300.0f, 40.0f});
    panel.DetailsButton = PrefabParts::Button(first, TextConstants::WorldActionDetailsName,
        TextConstants::WorldActionDetailsLabel, {0.0f, 0.0f}, {140.0f, 44.0f});
    panel.ActionButton = PrefabParts::Button(first, TextConstants::WorldActionButtonName,
        TextConstants::WorldActionButtonLabel, {1.0f, 0.0f}, {140.0f, 44.0f});

    engine::GameObject& second
        = PrefabParts::Element(root, TextConstants::WorldActionSecondSectionName, {0.5f, 0.0f}, sectionSize, {0.0f, 10.0f});
    panel.SecondSection = second;
    PrefabParts::TextAt(second, TextConstants::WorldActionDetailsTextName, {0.5f, 0.5f}, sectionSize);
    second.SetActive(false);
    // Hidden until the world controller shows it.
    root.SetActive(false);
    return root;
}

void WorldActionPanel::Construct(ScreenSwitcher& switcher)
{
    m_switcher = &switcher;
    const engine::Ref<WorldActionPanel> self(this);
    m_subscriptions += switcher.ScreenChanged.Add([self](IScreen*) {
        if (self)
            self->Close();
    });
    if (DetailsButton)
        DetailsButton->onClick.AddListener([self] {
            if (self)
                SetShown(self->SecondSection, true);
        });
    Close();
}

void WorldActionPanel::Show(const WorldActionTarget* target)
{
    // The click listener runs long after this call, so it captures this copy; the caller's target
    // need not outlive Show.
    std::optional<WorldActionTarget> kept;
    if (target)
        kept = *target;
    HideSections();
    if (kept && Caption)
        Caption->SetText(kept->DisplayName);
    if (ActionButton) {
        // Listeners would otherwise pile up: after Show for A and then for B, one press would run
        // both and report both keys.
        ActionButton->onClick.RemoveAllListeners();
        ActionButton->onClick.AddListener([self = engine::Ref<WorldActionPanel>(this), kept] {
            if (!self)
                return;
            if (kept && !self->Confirmed.Empty())
                self->Confirmed.Raise(kept->Key);
            // A handler may have destroyed the popup.
            if (self)
                self->Close();
        });
    }
    SetShown(FirstSection, true);
    // The root goes active last, once the caption, listener and sections already belong to the new
    // target.
    gameObject().SetActive(true);
}

void WorldActionPanel::HideSections()
{
    SetShown(FirstSection, false);
    SetShown(SecondSection, false);
}

void WorldActionPanel::Close() { gameObject().SetActive(false); }

void WorldActionPanel::Update()
{
    if (!engine::Input::GetMouseButtonDown(0) || !PanelRect)
        return;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    if (!engine::RectTransformUtility::RectangleContainsScreenPoint(*PanelRect, {mouse.x, mouse.y}))
        Close();
}

void WorldActionPanel::OnDestroy()
{
    m_subscriptions.Clear();
}

} // namespace ui
