#pragma once

#include "net/IConnectionScreen.h"
#include "net/IDialogService.h"
#include "net/INoticePopup.h"
#include "net/IPlayerStartState.h"
#include "net/IScreenNavigator.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nettest {

// What the interface shell and the world would do, recorded for the protocol layer's tests.

class FakeScreens final : public net::IScreenNavigator {
public:
    bool IsShown(net::ScreenRole role) const override { return current == role; }
    void Show(net::ScreenRole role) override
    {
        previous = current;
        current = role;
        shown.push_back(role);
        if (onShow)
            onShow(role);
    }
    void ShowPrevious() override
    {
        ++backs;
        if (previous)
            Show(*previous);
    }

    std::optional<net::ScreenRole> current;
    std::optional<net::ScreenRole> previous;
    std::vector<net::ScreenRole> shown;
    int backs = 0;
    // Runs after each Show, as the screens that a change leaves and enters would.
    std::function<void(net::ScreenRole)> onShow;
};

class FakeConnectionScreen final : public net::IConnectionScreen {
public:
    void SetCloseAction(std::function<void()> closeAction) override { action = std::move(closeAction); }
    void RunClose()
    {
        if (action)
            action();
    }

    std::function<void()> action;
};

class FakeNotices final : public net::INoticePopup {
public:
    void Show(std::string_view message) override { shown.emplace_back(message); }

    std::vector<std::string> shown;
};

// Each Show makes a window object in the active scene (a frame loop must exist).
class FakeDialogs final : public net::IDialogService {
public:
    class Window final : public engine::Behaviour { };

    struct Dialog {
        std::string message;
        std::vector<foundation::DialogChoice> buttons;
        engine::Ref<engine::Component> window;

        std::vector<std::string> Labels() const
        {
            std::vector<std::string> labels;
            for (const auto& button : buttons)
                labels.push_back(button.label);
            return labels;
        }
        bool IsOpen() const { return window && !window->gameObject().IsDestroyRequested(); }
        void Click(std::size_t index) const
        {
            const auto action = buttons.at(index).action;
            if (action)
                action();
        }
    };

    engine::Ref<engine::Component> Show(std::string_view message, std::vector<foundation::DialogChoice> buttons) override
    {
        auto& window = engine::GameObject::Create("dialog").AddComponent<Window>();
        dialogs.push_back({ std::string(message), std::move(buttons), engine::Ref<engine::Component>(window) });
        return dialogs.back().window;
    }
    void SetMessage(const engine::Ref<engine::Component>& window, std::string_view message) override
    {
        for (auto& dialog : dialogs) {
            if (dialog.window == window)
                dialog.message = message;
        }
    }

    std::vector<Dialog> OpenDialogs() const
    {
        std::vector<Dialog> open;
        for (const auto& dialog : dialogs) {
            if (dialog.IsOpen())
                open.push_back(dialog);
        }
        return open;
    }
    const Dialog& Last() const { return dialogs.back(); }

    std::vector<Dialog> dialogs;
};

class FakePlayerState final : public net::IPlayerStartState {
public:
    void SetProfileState(const net::ProfileState& state) override { profile = state; }
    void SetStartPlacement(const net::Placement& placement) override { start = placement; }
    void SetExtraPlacement(const net::Placement& placement) override { extra = placement; }

    std::optional<net::ProfileState> profile;
    std::optional<net::Placement> start;
    std::optional<net::Placement> extra;
};

} // namespace nettest
