#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// One button of a dialog: its label and what a click on it does (nothing when empty).
struct DialogChoice {
    std::string label;
    std::function<void()> action;
};

// How the foundation asks the player something: the interface shell's dialog service stands behind
// it. Every Show makes a new, independent window with the message above one button per choice, in
// order. A click runs that choice's action and leaves the window open; the caller closes the
// window it got back (destroying its game object, see DialogCloser). Main thread only.
class IDialogPresenter {
public:
    virtual ~IDialogPresenter() = default;

    // The dialog window component, or an empty handle when no window could be made.
    virtual engine::Ref<engine::Component> Show(std::string_view message, std::vector<DialogChoice> choices) = 0;
};

} // namespace foundation
