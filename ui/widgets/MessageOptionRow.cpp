/*
 * Connects the row's Button to its Clicked event and leaves placing and measuring to RowPlacement.
 */
#include "ui/widgets/MessageOptionRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/RowPlacement.h"

namespace ui {

void MessageOptionRow::Setup(std::string label)
{
    if (Label)
        Label->SetText(std::move(label));
    // Each call adds a listener and removes none, so a second Setup would raise Clicked twice per
    // click. The Ref lets the listener notice a row that has been destroyed.
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([row = engine::Ref<MessageOptionRow>(this)] {
            if (row)
                row->Clicked.Raise();
        });
}

void MessageOptionRow::SetTop(engine::Vector2 position) { RowPlacement::SetTop(*this, position); }

engine::Vector2 MessageOptionRow::GetSize() const { return RowPlacement::GetSize(*this); }

} // namespace ui
