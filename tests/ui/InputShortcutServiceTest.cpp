/*
 * Checks when the shortcut service reports a click on the scene or a cancel by Escape, depending
 * on the screen shown and on whether the pointer is over the interface. A hook ticks the service
 * during each frame, and the handlers turn what it raises into strings in raised. Comparing that
 * whole list checks the order and also that nothing extra was reported.
 */
#include "PanelTestSupport.h"
#include "engine/core/Subscription.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/ports/IScreen.h"
#include "ui/InputShortcutService.h"
#include "ui/screens/ScreenSwitcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

// The tests use screens just as identities to switch between, so entering and leaving do nothing.
class Screen final : public ui::IScreen {
public:
    void Enter() override { }
    void Exit() override { }
};

// The service ticked inside each frame, as the container's tick list does, with a button on the
// canvas and every raise recorded in order.
class InputShortcutServiceTest : public paneltest::PanelScene {
protected:
    InputShortcutServiceTest()
    {
        engine::GameObject& object = engine::CreateUIObject("Button", &root());
        object.AddComponent<engine::Image>();
        button = &object.AddComponent<engine::Button>();
        paneltest::RectOf(object).SetSizeDelta({200, 100}); // the middle of the screen
        m_hook = player.AddHook(engine::FramePhase::Render, [this] { service.Tick(); });
        subscriptions += service.Clicked().Add([this](Vector3 at) {
            // The casts drop fractions, so an entry reads in whole pixels, such as "click 40,500".
            raised.push_back("click " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
        });
        subscriptions += service.Cancelled().Add([this] { raised.push_back("cancel"); });
        switcher.Show(&world);
        Frame();
    }
    // The hook's callback uses service, so it is removed before the members start to be destroyed.
    ~InputShortcutServiceTest() override { m_hook.Reset(); }

    ui::ScreenSwitcher switcher;
    Screen world;
    Screen board;
    Screen menu;
    // Built from the switcher and two of the screens, so it must be declared after them. The
    // third, menu, is not passed in and stands for a screen without shortcuts.
    ui::InputShortcutService service {switcher, world, board};
    engine::Button* button = nullptr;
    std::vector<std::string> raised;

private:
    engine::Subscription m_hook;
    engine::Subscriptions subscriptions;
};

TEST_F(InputShortcutServiceTest, AClickOnTheSceneIsReportedOnceAtTheMousePosition)
{
    Click(Vector2(40, 500));
    EXPECT_EQ(raised, std::vector<std::string> {"click 40,500"});
}

TEST_F(InputShortcutServiceTest, AClickOnTheInterfaceIsNotReportedButEscapeIs)
{
    int buttonClicks = 0;
    button->onClick.AddListener([&] { ++buttonClicks; });
    Click(*button);
    // Proves that the click reached the button, so the empty record is not just a click that
    // missed.
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_TRUE(raised.empty());

    Press(KeyCode::Escape); // the pointer is still over the button
    EXPECT_EQ(raised, std::vector<std::string> {"cancel"});
}

TEST_F(InputShortcutServiceTest, EscapeAndAClickInOneFrameCancelFirst)
{
    Next().KeyDown(KeyCode::Escape).ClickAt({30, 30}).KeyUp(KeyCode::Escape);
    Drain();
    EXPECT_EQ(raised, (std::vector<std::string> {"cancel", "click 30,30"}));
}

TEST_F(InputShortcutServiceTest, OnlyTheTwoGivenScreensListen)
{
    // The constructor left world on show; board is the other listening screen. Input on menu or
    // with no screen must leave no entry.
    switcher.Show(&board);
    Click(Vector2(10, 10));
    switcher.Show(&menu);
    Click(Vector2(20, 20));
    Press(KeyCode::Escape);
    switcher.Show(nullptr);
    Press(KeyCode::Escape);
    EXPECT_EQ(raised, std::vector<std::string> {"click 10,10"});
}

TEST_F(InputShortcutServiceTest, WithoutAnEventSystemEveryClickCounts)
{
    // Without an event system nothing can say that the pointer is over the interface, so a click
    // at the button's centre, (400, 300), counts as one on the scene.
    engine::Object::DestroyImmediate(engine::EventSystem::current()->gameObject());
    Click(*button);
    EXPECT_EQ(raised, std::vector<std::string> {"click 400,300"});
}

} // namespace
