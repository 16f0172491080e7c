/*
 * Opens a real SDL window on a private X server and drives it with synthetic SDL events, to check
 * that mouse, wheel, touch and quit events reach the engine. Events are pushed into SDL's queue,
 * the next player step lets the input driver pass them on, and the test then looks at the button's
 * click count, the static Input state or the quit request. What lasts a single frame, such as a
 * wheel step, has to be read before the following step. The X server has to be up before the
 * window is created and is stopped after the window has gone.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/io/Application.h"
#include "engine/loop/Player.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/WindowBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable; it hands the test's own environment to
// the spawned server.
extern char** environ;

namespace {

using engine::Vector2;

// An X server of its own for the test: Xvfb picks a free display and writes its number to a
// pipe once it accepts clients; stopped when the test ends.
class VirtualDisplay {
public:
    // Starts the server and waits up to about 20 seconds for its display number. On failure the
    // object is still built, with an empty display(), which the caller has to check.
    VirtualDisplay()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        // The child inherits the write end of the pipe under the same descriptor number, so the
        // number can be passed as an argument.
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp", nullptr};
        if (posix_spawnp(&m_pid, "Xvfb", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
            m_pid = 0;
        // With the parent's copy of the write end closed, a server that exits early ends the pipe,
        // and the loop sees a hang-up instead of waiting for the deadline.
        close(fds[1]);
        std::string number;
        pollfd wait {fds[0], POLLIN, 0};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The wait is cut into slices of 200 ms so that the deadline is looked at in between; a
        // slice without data leaves revents at zero and the loop goes on.
        while (m_pid && std::chrono::steady_clock::now() < deadline && poll(&wait, 1, 200) >= 0) {
            if (!(wait.revents & (POLLIN | POLLHUP)))
                continue;
            char c = 0;
            // Reads byte by byte up to the line break: "99" and a newline become ":99". A read of
            // zero bytes means that the server closed the pipe, and ends the loop too.
            if (read(fds[0], &c, 1) != 1 || c == '\n')
                break;
            number.push_back(c);
        }
        close(fds[0]);
        if (!number.empty())
            m_display = ":" + number;
    }
    ~VirtualDisplay()
    {
        // The check matters: kill with process id 0 would signal the test's whole process group.
        // Waiting after the signal reaps the child and makes sure it has ended.
        if (m_pid) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = 0;
    std::string m_display;
};

// A finger at a point given in 0..1 of the window, y down from the top.
void PushFinger(unsigned window, Uint32 type, SDL_FingerID finger, float x, float y)
{
    SDL_Event event {};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.windowID = window;
    // SDL copies the event into its queue, so the local may go out of scope; the effect is visible
    // after the next player step.
    SDL_PushEvent(&event);
}

// Queues a press or a release, with the button state derived from the event type so the two agree.
// The point is in window pixels, y down from the top.
void PushButton(unsigned window, Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
    SDL_Event event {};
    event.type = type;
    event.button.windowID = window;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

TEST(WindowTest, OpensTakesAClickAndClosesLikeAQuit)
{
    // Declared outside the inner block, so the server outlives the window and the player.
    VirtualDisplay x11;
    ASSERT_FALSE(x11.display().empty()) << "Xvfb did not start";
    // Both variables have to be set before SDL opens its video driver: the first points it at the
    // private server, the second keeps it from using a Wayland session of the desktop.
    setenv("DISPLAY", x11.display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    // The quit request is static and outlives a player, so it is cleared here and again at the
    // end, where this test has set it.
    engine::Application::ResetQuitRequest();
    {
        engine::Player player;
        auto window = engine::gl::WindowBackend::Create("window test", 320, 240);
        ASSERT_TRUE(window);
        EXPECT_EQ(engine::Screen::width(), window->width());
        EXPECT_EQ(engine::Screen::height(), window->height());
        engine::InputDriver driver(player, *window);
        const engine::Subscription drawing = player.AddHook(engine::FramePhase::Render, [&] { window->RenderFrame(); });

        engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
        engine::GameObject& canvas = engine::CreateCanvasObject("Canvas");
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        engine::GameObject& object = engine::CreateUIObject("Button", &canvas.transform());
        auto& rect = static_cast<engine::RectTransform&>(object.transform());
        // With anchors and pivot at zero the position is that of the button's bottom-left corner,
        // measured from the corner of the canvas: it covers x from 100 to 180 and y from 100 to
        // 140, with its middle at (140, 120).
        rect.SetAnchorMin(Vector2::zero());
        rect.SetAnchorMax(Vector2::zero());
        rect.SetPivot(Vector2::zero());
        rect.SetSizeDelta({80, 40});
        rect.SetAnchoredPosition({100, 100});
        object.AddComponent<engine::Image>();
        int clicks = 0;
        object.AddComponent<engine::Button>().onClick.AddListener([&clicks] { ++clicks; });
        // A first frame without input, so the canvas, the button and the event system have run
        // once before the press arrives.
        player.Step(1.0f / 60.0f);

        // The button's middle, in the window's own coordinates (y down from the top).
        const int x = 140;
        // The middle is 120 up from the bottom; the window counts from the top, hence the height
        // less 120.
        const int y = window->height() - 120;
        PushButton(window->windowId(), SDL_MOUSEBUTTONDOWN, x, y);
        // Press and release go into separate frames, and the count is read after the release.
        player.Step(1.0f / 60.0f);
        PushButton(window->windowId(), SDL_MOUSEBUTTONUP, x, y);
        player.Step(1.0f / 60.0f);
        EXPECT_EQ(clicks, 1);

        // The world camera's inputs: the right button held, a wheel step and moving fingers.
        PushButton(window->windowId(), SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_RIGHT);
        SDL_Event wheel {};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.windowID = window->windowId();
        wheel.wheel.y = 2;
        wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&wheel);
        PushFinger(window->windowId(), SDL_FINGERDOWN, 7, 0.25f, 0.5f);
        player.Step(1.0f / 60.0f);
        EXPECT_TRUE(engine::Input::GetMouseButton(1));
        EXPECT_FLOAT_EQ(engine::Input::mouseScrollDelta().y, 2.0f);
        ASSERT_EQ(engine::Input::touchCount(), 1);
        const float w = static_cast<float>(window->width());
        const float h = static_cast<float>(window->height());
        // Touch positions are in pixels: in a window of 320 by 240, (0.25, 0.5) becomes (80, 120).
        // At half height the direction of y makes no difference; the move below tests that.
        EXPECT_FLOAT_EQ(engine::Input::GetTouch(0).position.x, 0.25f * w);
        EXPECT_FLOAT_EQ(engine::Input::GetTouch(0).position.y, 0.5f * h);
        // Moves the same finger a quarter of the width to the right and, since SDL counts y from
        // the top, a quarter of the height up. The expected delta is therefore positive in both:
        // 80 and 60 pixels at 320 by 240.
        PushFinger(window->windowId(), SDL_FINGERMOTION, 7, 0.5f, 0.25f);
        player.Step(1.0f / 60.0f);
        ASSERT_EQ(engine::Input::touchCount(), 1);
        EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Moved);
        EXPECT_FLOAT_EQ(engine::Input::GetTouch(0).deltaPosition.x, 0.25f * w);
        EXPECT_FLOAT_EQ(engine::Input::GetTouch(0).deltaPosition.y, 0.25f * h) << "up the window is up the screen";
        EXPECT_FLOAT_EQ(engine::Input::mouseScrollDelta().y, 0.0f) << "a wheel step lasts one frame";
        PushFinger(window->windowId(), SDL_FINGERUP, 7, 0.5f, 0.25f);
        PushButton(window->windowId(), SDL_MOUSEBUTTONUP, x, y, SDL_BUTTON_RIGHT);
        player.Step(1.0f / 60.0f);
        // A lifted finger is still reported for one frame, with its phase at Ended; the touch
        // count falls to zero in the step after that.
        EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
        player.Step(1.0f / 60.0f);
        EXPECT_EQ(engine::Input::touchCount(), 0);
        EXPECT_FALSE(engine::Input::GetMouseButton(1));

        SDL_Event quit {};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        player.Step(1.0f / 60.0f);
        // The quit event is recorded as a request; the player and its scenes are still there to be
        // used.
        EXPECT_TRUE(engine::Application::quitRequested());
        // Unloads the scene objects while the window, the input driver and the player still exist,
        // as they are destroyed at the end of this block.
        player.scenes().UnloadAll();
    }
    engine::Application::ResetQuitRequest();
}

} // namespace
