#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/loop/Player.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include "tests/support/ScopedPersistentData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace settingstest {

inline constexpr float kFrame = 1.0f / 60.0f;

// A point inside a widget's rectangle: (0, 0) its lower-left corner, (1, 1) its upper right.
inline engine::Vector2 PointIn(const engine::Component& widget, float x = 0.5f, float y = 0.5f)
{
    const auto corners = static_cast<const engine::RectTransform&>(widget.transform()).GetWorldCorners();
    return {corners[0].x + (corners[2].x - corners[0].x) * x, corners[0].y + (corners[2].y - corners[0].y) * y};
}

// One run of the client: a Player on an 800 x 600 screen with an overlay canvas, an event system
// and scripted input.
struct Session {
    Session()
    {
        canvas = &engine::CreateCanvasObject("Canvas");
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    }

    engine::Player player;
    engine::ScriptedInput script;
    engine::InputDriver driver {player, script};
    engine::GameObject* canvas = nullptr;
};

// Fresh preferences and a running session; Restart quits the way the application does (the
// preferences reach the disk) and starts a new session that reads them back.
class SettingsScene : public ::testing::Test {
protected:
    SettingsScene() { engine::Screen::SetResolution(800, 600, false); }
    ~SettingsScene() override
    {
        session.reset();
        engine::Application::ResetQuitRequest();
        engine::Screen::SetResolution(1280, 720, false);
    }

    // An instance of the prefab on the canvas, started by one frame.
    template <typename T> T& Show(engine::GameObject& prefab)
    {
        engine::GameObject& object = engine::GameObject::Instantiate(prefab, &session->canvas->transform());
        Frame();
        return *object.GetComponent<T>();
    }
    // As Show, with the behaviour set up (injected) before its first frame.
    template <typename T, typename SetUp> T& Show(engine::GameObject& prefab, SetUp setUp)
    {
        engine::GameObject& object
            = engine::GameObject::Instantiate(prefab, &session->canvas->transform(), engine::InstantiateMode::Inactive);
        setUp(*object.GetComponent<T>());
        object.SetActive(true);
        Frame();
        return *object.GetComponent<T>();
    }

    void Restart()
    {
        engine::Application::Quit();
        engine::Application::ResetQuitRequest();
        session.reset();
        engine::PlayerPrefs::Reload();
        session = std::make_unique<Session>();
    }

    void Frame(float seconds = kFrame) { session->player.Step(seconds); }
    void Frames(int count, float seconds = kFrame)
    {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }
    // Steps frames until the script has delivered everything, then one more for the release.
    void Drain()
    {
        for (int frame = 0; frame < 600 && !session->script.finished(); ++frame)
            Frame();
        ASSERT_TRUE(session->script.finished());
        Frame();
    }
    engine::ScriptedInput& Next() { return session->script.AtFrame(engine::Time::frameCount() + 1); }
    void Click(engine::Vector2 point)
    {
        Next().ClickAt(point);
        Drain();
    }
    void Click(const engine::Component& widget) { Click(PointIn(widget)); }
    // Clicks into the field, types the text and presses Return.
    void Type(const engine::Component& field, std::string text)
    {
        Next().ClickAt(PointIn(field)).TypeText(std::move(text)).KeyPress(engine::KeyCode::Return);
        Drain();
    }

    support::ScopedPersistentData data;
    std::unique_ptr<Session> session = std::make_unique<Session>();
};

} // namespace settingstest
