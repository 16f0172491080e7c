#pragma once

#include "ui/widgets/DialogButton.h"

#include <string_view>

namespace engine {
class Container;
}

namespace ui {

class DialogWindow;
struct DialogSettings;

// Makes the windows of DialogService: a new instance of the dialog prefab, made through the
// container (with injection), at the scene's root and the prefab's own position, then filled.
class DialogWindowFactory {
public:
    DialogWindowFactory(engine::Container& container, DialogSettings& settings);

    // Throws std::runtime_error, before making anything, when the prefab, its window, the
    // window's message text, its button template (with a Button) or a button entry is missing.
    DialogWindow& Create(std::string_view message, const DialogButtons& buttons);

private:
    engine::Container& m_container;
    DialogSettings& m_settings;
};

} // namespace ui
