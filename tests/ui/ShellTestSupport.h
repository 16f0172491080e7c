#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "engine/input/ManualInput.h"
#include "engine/loop/Player.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FrameTimer.h"
#include "ui/ports/IScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace uitest {

// A Player with an 800 x 600 overlay canvas, an event system, hand-driven input, and the frame
// timer advanced once per frame (as the world controller does) on a wall clock that moves by
// exactly each frame's step.
class ShellScene : public ::testing::Test {
protected:
    ShellScene()
    {
        engine::Screen::SetResolution(800, 600, false);
        foundation::FrameTimer::ResetForTests();
        foundation::FrameTimer::SetClock([this] { return m_now; });
        foundation::FrameTimer::Advance(); // the first advance only sets the tick
        m_timerHook = player.AddHook(engine::FramePhase::Input, [] { foundation::FrameTimer::Advance(); });
        canvasObject = &engine::CreateCanvasObject("Canvas");
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    }
    ~ShellScene() override
    {
        m_timerHook.Reset();
        foundation::FrameTimer::ResetForTests();
        engine::Screen::SetResolution(1280, 720, false);
    }

    engine::Transform& canvas() { return canvasObject->transform(); }

    // One frame in which `seconds` pass on the wall clock and for the engine.
    void Frame(float seconds = 1.0f / 60.0f)
    {
        m_now += std::chrono::microseconds(static_cast<long long>(seconds * 1.0e6f + 0.5f));
        player.Step(seconds);
    }
    void Frames(int count, float seconds)
    {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }
    // A left press and release at the point, over two frames.
    void Click(engine::Vector2 position)
    {
        input.MoveMouse(position);
        input.PressButton(0);
        Frame();
        input.ReleaseButton(0);
        Frame();
    }

    engine::Player player;
    engine::ManualInput input;
    engine::InputDriver driver {player, input};
    engine::GameObject* canvasObject = nullptr;

private:
    foundation::FrameTimer::TimePoint m_now {std::chrono::hours(24 * 365 * 50)};
    engine::Subscription m_timerHook;
};

// The screen-space centre of an interface element (an overlay canvas's world space is pixels).
inline engine::Vector2 CenterOf(const engine::GameObject& object)
{
    const auto corners = static_cast<const engine::RectTransform&>(object.transform()).GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// A screen that records its Enter and Exit calls into a shared log.
class ProbeScreen final : public ui::IScreen {
public:
    ProbeScreen(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }
    void Enter() override { m_log.push_back(m_name + ".Enter"); }
    void Exit() override { m_log.push_back(m_name + ".Exit"); }
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

} // namespace uitest
