#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class RawImage;
class Text;
}

namespace ui {

// One row of the reply list: a title, a value and an icon. The row's transform must be a
// rectangle transform anchored at its parent's top.
class ReplyRow : public engine::Behaviour {
public:
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> ValueText;
    engine::Ref<engine::RawImage> Icon;

    void SetTexts(std::string title, std::string value);
    // Places the row's anchored position (the top of a row anchored at its parent's top).
    void SetTop(engine::Vector2 position);
    // The row's rectangle size.
    engine::Vector2 GetSize() const;
};

} // namespace ui
