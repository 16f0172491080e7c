#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace ui {

// One button of the server-driven menus: a caption, an optional numeric badge that never takes a
// click, the clickable button and the rectangle the menus place in their grid. Every part may be
// missing; a call that needs a missing part does nothing. Main thread only.
class MenuButtonItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Label;
    engine::Ref<engine::Text> BadgeText;
    // May carry a Button of its own.
    engine::Ref<engine::GameObject> BadgeRoot;
    // The menus add their click listener to it.
    engine::Ref<engine::Button> Button;
    // Fetched from the own object when missing.
    engine::Ref<engine::RectTransform> Rect;

    // A 220 x 64 button with its caption and a hidden badge at its upper right.
    static engine::GameObject& CreatePrefab();

    // The caption as it stands; no badge.
    void SetText(const std::string& caption);
    // The caption formatted with the count when the count is 0 or more; no badge.
    void Setup(const std::string& caption, int count);
    // Shows the badge with the count, or hides it without one.
    void SetBadge(std::optional<int> count);
    void SetInteractable(bool on);
    engine::Vector2 GetSize() const;
    void SetPosition(engine::Vector2 position);
    // Anchored and pivoted at the top centre, at the position with the size.
    void Place(engine::Vector2 position, engine::Vector2 size);

    // Every graphic under the root, inactive ones too, stops taking the pointer.
    static void DisableRaycasts(engine::GameObject& root);

private:
    void EnsureRect();
};

} // namespace ui
