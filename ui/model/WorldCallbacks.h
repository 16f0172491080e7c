#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

class DialogWindow;
class ScreenSwitcher;

// The small actions and predicates the world controller hands to dialogs, buttons and list
// queries. Each factory returns a callable that holds what it needs.
class WorldCallbacks {
public:
    WorldCallbacks() = delete;

    // Closes the window (a dialog button that only closes its dialog); a window already gone is
    // left alone.
    static std::function<void()> DialogCloseAction(engine::Ref<DialogWindow> window);
    // Shows the switcher's previous screen, so two runs in a row go back and forth between the
    // same two screens. The switcher must outlive the action.
    static std::function<void()> BackAction(ScreenSwitcher& switcher);
    // Quits the application.
    static void QuitAction();

    template<typename Value>
    static const std::string& KeyOfPair(const std::pair<const std::string, Value>& pair)
    {
        return pair.first;
    }

    // True for a text that the list does not hold (exact comparison).
    static std::function<bool(const std::string&)> NotInList(std::vector<std::string> list);
};

} // namespace ui
