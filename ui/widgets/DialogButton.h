#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// One button of a dialog: its label and what a click does. The dialog keeps the record itself
// and reads Callback at the click, so a callback set after DialogService::Show returned (one that
// closes the returned window) is the one that runs.
struct DialogButton {
    DialogButton() = default;
    explicit DialogButton(std::string label, std::function<void()> callback = {})
        : Label(std::move(label))
        , Callback(std::move(callback))
    {
    }

    std::string Label;
    // Empty: a click does nothing.
    std::function<void()> Callback;
};

// The buttons of one dialog, in the order they are shown; shared with the caller.
using DialogButtons = std::vector<std::shared_ptr<DialogButton>>;

} // namespace ui
