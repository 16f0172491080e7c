#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "ui/widgets/TextBlockRow.h"

#include <string>

namespace engine {
class Component;
}

namespace ui {

// One contact in a chat list: its label, and a click that raises Clicked with its key. Setup
// makes any row clickable (it adds a nearly clear image and a button when the row has none).
// The label comes from another player and is shown without rich text. Main thread only.
class ContactRow : public TextBlockRow {
public:
    static constexpr float MinHeight = 36.0f;
    static constexpr float PreferredHeight = 40.0f;

    // Raised with the row's key on a click; a row with an empty key raises nothing.
    engine::Event<const std::string&> Clicked;
    // An element whose object Setup hides (a new-message mark).
    engine::Ref<engine::Component> Badge;

    void Setup(std::string key, std::string label);
    void OnClick();
    const std::string& Key() const { return m_key.value; }

private:
    engine::Transient<std::string> m_key;
};

} // namespace ui
