#pragma once

namespace ui {
class IScreen;
}

namespace world {

// The screens the world controller shows or watches; the composition root chooses them. Any may
// be null: a null screen is never taken for the current one.
struct WorldScreens {
    ui::IScreen* world = nullptr;
    ui::IScreen* dialog = nullptr;
    ui::IScreen* first = nullptr;
    // Showing either asks the server for the world menu.
    ui::IScreen* requestA = nullptr;
    ui::IScreen* requestB = nullptr;
    ui::IScreen* loading = nullptr;
    ui::IScreen* error = nullptr;
};

} // namespace world
