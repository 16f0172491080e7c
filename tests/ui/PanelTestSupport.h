#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loop/Player.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace paneltest {

inline constexpr float kFrame = 1.0f / 60.0f;

inline engine::RectTransform& RectOf(engine::GameObject& object)
{
    return static_cast<engine::RectTransform&>(object.transform());
}

// The screen point at the middle of a widget's rectangle.
inline engine::Vector2 CenterOf(const engine::Component& widget)
{
    const auto corners = static_cast<const engine::RectTransform&>(widget.transform()).GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// A Player on an 800 x 600 screen with an overlay canvas, an event system and scripted input:
// the tests click and type the way a player would.
class PanelScene : public ::testing::Test {
protected:
    PanelScene()
    {
        engine::Screen::SetResolution(800, 600, false);
        canvas = &engine::CreateCanvasObject("Canvas");
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    }
    ~PanelScene() override { engine::Screen::SetResolution(1280, 720, false); }

    engine::Transform& root() { return canvas->transform(); }

    void Frame(float seconds = kFrame) { player.Step(seconds); }
    // Steps frames until the script has delivered everything, then one more for the release.
    void Drain(float seconds = kFrame)
    {
        for (int frame = 0; frame < 600 && !script.finished(); ++frame)
            Frame(seconds);
        ASSERT_TRUE(script.finished());
        Frame(seconds);
    }
    // Events queued from here reach the next frame.
    engine::ScriptedInput& Next() { return script.AtFrame(engine::Time::frameCount() + 1); }
    void Click(engine::Vector2 point)
    {
        Next().ClickAt(point);
        Drain();
    }
    void Click(const engine::Component& widget) { Click(CenterOf(widget)); }
    void Press(engine::KeyCode key)
    {
        Next().KeyPress(key);
        Drain();
    }

    engine::Player player;
    engine::ScriptedInput script;
    engine::InputDriver driver {player, script};
    engine::GameObject* canvas = nullptr;
};

} // namespace paneltest
