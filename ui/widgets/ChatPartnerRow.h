#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace ui {

// One partner in the chat panel's partner list: its name, and a click that hands its id on.
// The name comes from another player and is shown without rich text.
class ChatPartnerRow : public engine::Behaviour {
public:
    static constexpr float Height = 40.0f;

    ChatPartnerRow() = default;
    // A copy takes the wiring, not the partner or the click action.
    ChatPartnerRow(const ChatPartnerRow& other);

    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Text> Label;

    // Shows the name; a click runs the action with the id.
    void Setup(std::string id, std::string text, std::function<void(const std::string&)> clicked);
    const std::string& Id() const { return m_id; }

    void Start() override;

private:
    std::string m_id;
    std::function<void(const std::string&)> m_clicked;
};

} // namespace ui
