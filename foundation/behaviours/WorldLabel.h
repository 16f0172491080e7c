#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

#include <any>
#include <string>

namespace foundation {

// A floating text label that is moved onto a point of the screen to show and out of sight to
// hide; it stays active either way. It keeps what it was shown for.
class WorldLabel : public engine::Behaviour {
public:
    // Where a hidden label waits.
    static constexpr float HiddenX = -1500.0f;

    engine::Ref<engine::Text> TextField;

    void Show(engine::Vector2 position, std::any payload, std::string text);
    void Hide();

    const std::any& Payload() const { return m_payload; }
    const std::string& Text() const { return m_text; }

private:
    std::any m_payload;
    std::string m_text;
};

} // namespace foundation
