#pragma once

// What the content download tests share: the demo content packed and served over loopback, a
// dialog presenter that records what the player would see, a probe on the status hub, and
// frame stepping until something happened.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Player.h"
#include "foundation/IDialogPresenter.h"
#include "foundation/content/StatusEvents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace contenttest {

using Bytes = std::vector<std::uint8_t>;

// The demo content of the repository: content/demo beside tests/.
inline std::filesystem::path DemoContent()
{
    return std::filesystem::path(CLIENT_SOURCE_DIR) / "content" / "demo";
}

inline std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& path, std::string_view text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Stands for the interface shell's dialog window.
class DialogWindowStub : public engine::Behaviour { };

// Shows "windows" as game objects and keeps every message and choice in the order shown.
class RecordingDialogs : public foundation::IDialogPresenter {
public:
    struct Shown {
        std::string message;
        std::vector<foundation::DialogChoice> choices;
        engine::Ref<engine::Component> window;

        bool open() const { return window && !window->IsDestroyRequested(); }
        std::vector<std::string> labels() const
        {
            std::vector<std::string> labels;
            for (const auto& choice : choices)
                labels.push_back(choice.label);
            return labels;
        }
    };

    engine::Ref<engine::Component> Show(std::string_view message, std::vector<foundation::DialogChoice> choices) override
    {
        auto& window = engine::GameObject::Create("dialog").AddComponent<DialogWindowStub>();
        shown.push_back({std::string(message), std::move(choices), engine::Ref<engine::Component>(&window)});
        return shown.back().window;
    }

    // Clicks the button of that label on the last dialog shown.
    void Click(std::string_view label)
    {
        ASSERT_FALSE(shown.empty());
        for (const auto& choice : shown.back().choices) {
            if (choice.label == label) {
                // The action may show another dialog, which moves the recorded ones.
                const auto action = choice.action;
                action();
                return;
            }
        }
        FAIL() << "no button " << label;
    }

    const Shown& last() const { return shown.back(); }

    std::vector<Shown> shown;
};

// Everything the status hub said while it lived.
class StatusProbe {
public:
    StatusProbe()
        : m_text(foundation::StatusEvents::StatusText.Add([this](const std::string& text) { texts.push_back(text); }))
        , m_loaded(foundation::StatusEvents::AllLoaded.Add([this] { ++allLoaded; }))
    {
    }
    StatusProbe(const StatusProbe&) = delete;
    StatusProbe& operator=(const StatusProbe&) = delete;

    std::vector<std::string> texts;
    int allLoaded = 0;

private:
    engine::Subscription m_text;
    engine::Subscription m_loaded;
};

// Steps frames (the loop takes the network's completions) until the condition holds or time is up.
inline bool StepUntil(engine::Player& player, const std::function<bool()>& done)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        player.Step(0.02f);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

} // namespace contenttest
