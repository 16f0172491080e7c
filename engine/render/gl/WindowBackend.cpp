/*
 * Opens an SDL window with an OpenGL 3.3 core context, draws frames into it and turns SDL events
 * into the engine's input events. Create builds video, window, context and renderer in that order;
 * the destructor takes them down in reverse but leaves SDL's video running. Resized stores the
 * drawable size and the points-to-pixels scale, which drawing and pointer conversion then rely on.
 * Poll empties the SDL queue, translating through KeyOf and ButtonOf, and passes a window close or
 * quit on to Application.
 */
#include "engine/render/gl/WindowBackend.h"

#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Application.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <string>
#include <utility>

namespace engine::gl {
namespace {

// Maps an SDL key code to the engine's KeyCode, or to None for a key with no match, which Poll
// drops. SDL sets a high bit on keys without a character, so arrows and function keys lie far
// above 127 and miss the ASCII test.
KeyCode KeyOf(SDL_Keycode key)
{
    // Printable keys share their ASCII codes with ours.
    if (key >= 8 && key <= 127 && key != SDLK_DELETE)
        return static_cast<KeyCode>(key);
    switch (key) {
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_INSERT:
        return KeyCode::Insert;
    case SDLK_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_CAPSLOCK:
        return KeyCode::CapsLock;
    default:
        break;
    }
    // F5 is SDLK_F1 + 4 and so becomes KeyCode::F1 + 4; this needs both enums to keep these keys
    // consecutive.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
    // SDL places keypad 0 after keypad 9, so it falls outside the range above.
    if (key == SDLK_KP_0)
        return KeyCode::Keypad0;
    return KeyCode::None;
}

// SDL's buttons are 1 left, 2 middle, 3 right; ours 0 left, 1 right, 2 middle.
int ButtonOf(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        // Extra buttons shift down by one: SDL's 4 becomes 3 and its 5 becomes 4.
        return button - 1;
    }
}

} // namespace

struct WindowBackend::Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;

    // SDL's video stays started for the process: stopping it unloads the GL driver under memory
    // the driver still owns, and a later window starts it again at no cost.
    ~Window()
    {
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
    }
};

WindowBackend::WindowBackend() = default;

std::unique_ptr<WindowBackend> WindowBackend::Create(const std::string& title, int width, int height)
{
    std::unique_ptr<WindowBackend> backend(new WindowBackend());
    // From here each early return destroys the backend, whose destructor copes with a renderer,
    // window or context that was not made yet.
    backend->m_window = std::make_unique<Window>();
    Window& w = *backend->m_window;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::Log(std::string("no window: ") + SDL_GetError());
        return nullptr;
    }
    w.videoStarted = true;
    // The attributes only affect windows and contexts created after them, so they precede
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    w.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w.window) {
        Debug::Log(std::string("no window: ") + SDL_GetError());
        return nullptr;
    }
    w.context = SDL_GL_CreateContext(w.window);
    if (!w.context) {
        Debug::LogError(std::string("window: no OpenGL 3.3 core context: ") + SDL_GetError());
        return nullptr;
    }
    // The renderer's GL calls and the swap interval both act on the current context, so this comes
    // first.
    SDL_GL_MakeCurrent(w.window, w.context);
    // The frame loop paces itself; swapping does not wait for the display as well.
    SDL_GL_SetSwapInterval(0);
    backend->m_renderer = GlRenderer::Create();
    if (!backend->m_renderer)
        return nullptr;
    SDL_StartTextInput();
    // Takes the first size from the new window itself, so m_width, m_height and the Screen are set
    // before any size event arrives.
    backend->Resized();
    return backend;
}

WindowBackend::~WindowBackend()
{
    if (m_window && m_window->videoStarted)
        SDL_StopTextInput();
    // The renderer goes while its context still exists, since deleting GL objects needs one.
    m_renderer.reset();
    m_window.reset();
}

unsigned WindowBackend::windowId() const { return SDL_GetWindowID(m_window->window); }

// Reads the window size in points and the drawable size in pixels. With 800 points and 1600 pixels
// across, the scale is 2; a width of 0 points gives 1 and avoids a division by zero.
void WindowBackend::Resized()
{
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(m_window->window, &pointsWide, &pointsHigh);
    SDL_GL_GetDrawableSize(m_window->window, &m_width, &m_height);
    m_pixelScale = pointsWide > 0 ? static_cast<float>(m_width) / static_cast<float>(pointsWide) : 1.0f;
    // An empty drawable leaves the Screen at its last size.
    if (m_width > 0 && m_height > 0)
        Screen::SetResolution(m_width, m_height, FullScreenMode::Windowed);
}

void WindowBackend::RenderFrame()
{
    m_renderer->Draw(0, m_width, m_height);
    SDL_GL_SwapWindow(m_window->window);
}

RenderStats WindowBackend::lastFrameStats() const { return m_renderer->stats(); }

RenderPixels WindowBackend::ReadPixels() { return ReadFramebuffer(0, m_width, m_height); }

bool WindowBackend::touchSupported() const { return SDL_GetNumTouchDevices() > 0; }

void WindowBackend::Poll(const InputClock&, std::vector<InputEvent>& events)
{
    // Reads the members at each call, so events that follow a resize in the same queue use the new
    // size. With scale 2 and height 1200, the point (100, 50) becomes (200, 1100).
    const auto point = [this](int x, int y) {
        // SDL counts from the top-left in window points; the Screen from the bottom-left in pixels.
        return Vector2(static_cast<float>(x) * m_pixelScale, static_cast<float>(m_height) - static_cast<float>(y) * m_pixelScale);
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            // Closing the last window makes SDL send both a close and a quit event; the test
            // avoids a second Quit once one is requested.
            if (!Application::quitRequested())
                Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                Resized();
            else if (event.window.event == SDL_WINDOWEVENT_CLOSE && !Application::quitRequested())
                Application::Quit();
            break;
        case SDL_MOUSEMOTION:
            events.push_back(InputEvent::MouseMove(point(event.motion.x, event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The move comes first, so the pointer is already at the click's position when the
            // button changes.
            events.push_back(InputEvent::MouseMove(point(event.button.x, event.button.y)));
            events.push_back(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::ButtonDown(ButtonOf(event.button.button))
                                                              : InputEvent::ButtonUp(ButtonOf(event.button.button)));
            break;
        case SDL_MOUSEWHEEL: {
            // SDL reports flipped scrolling with reversed signs; the factor undoes that, so -2
            // becomes 2.
            const float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            events.push_back(InputEvent::Scroll(
                Vector2(static_cast<float>(event.wheel.x) * direction, static_cast<float>(event.wheel.y) * direction)));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key is one press: the input state repeats nothing by itself.
            if (event.key.repeat)
                break;
            const KeyCode key = KeyOf(event.key.keysym.sym);
            if (key != KeyCode::None)
                events.push_back(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
            break;
        }
        case SDL_TEXTINPUT:
            // Typed characters come as UTF-8 text apart from the key events, so a held key can
            // still repeat its text here.
            events.push_back(InputEvent::Text(event.text.text));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Fingers come normalised to the window, y down from the top.
            const Vector2 position(event.tfinger.x * static_cast<float>(m_width),
                (1.0f - event.tfinger.y) * static_cast<float>(m_height));
            const int finger = static_cast<int>(event.tfinger.fingerId);
            events.push_back(event.type == SDL_FINGERDOWN ? InputEvent::TouchBegin(finger, position)
                    : event.type == SDL_FINGERUP          ? InputEvent::TouchEnd(finger, position)
                                                          : InputEvent::TouchMove(finger, position));
            break;
        }
        default:
            break;
        }
    }
}

} // namespace engine::gl

// Under the leak checker (the sanitizer builds), libdbus, which SDL's video starts, keeps a
// buffer for the whole process; that is not a leak of ours.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    // Each line is "leak:" and a pattern; a leak whose stack contains a matching module is not
    // reported.
    return "leak:libdbus-1.so\n";
}
