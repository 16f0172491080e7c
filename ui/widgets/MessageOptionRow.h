#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class Text;
}

namespace ui {

// One choice of the message panel: a labelled button on the row's own object. Its transform must
// be a rectangle transform anchored at its parent's top.
class MessageOptionRow : public engine::Behaviour {
public:
    // Raised by a click of the row's button once Setup has run.
    engine::Event<> Clicked;
    engine::Ref<engine::Text> Label;

    // Shows the label and makes the button's click raise Clicked. Call it once per row.
    void Setup(std::string label);
    void SetTop(engine::Vector2 position);
    engine::Vector2 GetSize() const;
};

} // namespace ui
