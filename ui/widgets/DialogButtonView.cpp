#include "ui/widgets/DialogButtonView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ui {

void DialogButtonView::Bind(std::shared_ptr<DialogButton> button)
{
    if (LabelText)
        LabelText->SetText(button->Label);
    if (auto* engineButton = GetComponent<engine::Button>()) {
        engineButton->onClick.AddListener([button = std::move(button)] {
            // A copy: the callback may replace itself on the record while it runs.
            if (auto callback = button->Callback)
                callback();
        });
    }
}

} // namespace ui
