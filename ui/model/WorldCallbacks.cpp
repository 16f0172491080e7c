/*
 * Makes callables that act when they are invoked, not when they are made: BackAction, for example,
 * asks for the previous screen on each run.
 */
#include "ui/model/WorldCallbacks.h"

#include "engine/io/Application.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/screens/ScreenSwitcher.h"

#include <algorithm>

namespace ui {

std::function<void()> WorldCallbacks::DialogCloseAction(engine::Ref<DialogWindow> window)
{
    return [window = std::move(window)] { DialogWindow::Close(window); };
}

std::function<void()> WorldCallbacks::BackAction(ScreenSwitcher& switcher)
{
    return [&switcher] { switcher.Show(switcher.Previous()); };
}

void WorldCallbacks::QuitAction() { engine::Application::Quit(); }

std::function<bool(const std::string&)> WorldCallbacks::NotInList(std::vector<std::string> list)
{
    // The callable owns the moved list, so it can outlive the caller's; an empty list accepts
    // every text.
    return [list = std::move(list)](
               const std::string& text) { return std::find(list.begin(), list.end(), text) == list.end(); };
}

} // namespace ui
