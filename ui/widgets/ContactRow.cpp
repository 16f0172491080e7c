/*
 * Makes a row clickable and ties the click to a key. Setup stores the key, shows the label and
 * makes sure the row has a Button; a later click goes through OnClick, which hands the stored key
 * to Clicked. Setup can be repeated on a reused row, because it looks for existing components
 * before adding new ones and replaces the old click listener.
 */
#include "ui/widgets/ContactRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "ui/AliveCall.h"

namespace ui {

namespace {

// Clear enough not to show, opaque enough to take the pointer.
constexpr engine::Color kClickSurface {0.0f, 0.0f, 0.0f, 0.01f};

} // namespace

void ContactRow::Setup(std::string key, std::string label)
{
    m_key.value = std::move(key);
    if (Body) {
        Body->SetRichText(false);
        Body->SetText(std::move(label));
    }
    if (Badge)
        Badge->gameObject().SetActive(false);

    auto* button = GetComponent<engine::Button>();
    if (!button) {
        auto* image = GetComponent<engine::Image>();
        if (!image) {
            image = &gameObject().AddComponent<engine::Image>();
            image->SetColor(kClickSurface);
        }
        // An image found on the row keeps its colour but may have had raycasts off, which would
        // leave the new button without a surface to hit.
        image->SetRaycastTarget(true);
        button = &gameObject().AddComponent<engine::Button>();
        button->SetTargetGraphic(image);
    }
    // Without the removal a second Setup would leave two listeners, and one click would raise
    // Clicked twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(AliveCall(engine::Ref<ContactRow>(this), &ContactRow::OnClick));
    if (Body)
        Body->SetRaycastTarget(false);

    auto* layout = GetComponent<engine::LayoutElement>();
    if (!layout)
        layout = &gameObject().AddComponent<engine::LayoutElement>();
    layout->SetMinHeight(MinHeight);
    layout->SetPreferredHeight(PreferredHeight);
    layout->SetFlexibleWidth(1.0f);
}

void ContactRow::OnClick()
{
    if (!m_key.value.empty())
        Clicked.Raise(m_key.value);
}

} // namespace ui
