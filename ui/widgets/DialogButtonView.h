#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/widgets/DialogButton.h"

#include <memory>

namespace engine {
class Text;
}

namespace ui {

// One button of a dialog window, on an object that also carries the engine's Button.
class DialogButtonView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> LabelText;

    // Shows the label and makes a click run the record's callback as it stands at the click. The
    // window stays open and the button stays clickable.
    void Bind(std::shared_ptr<DialogButton> button);
};

} // namespace ui
