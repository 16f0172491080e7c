/*
 * Makes an OpenGL context without a window through EGL, gives it a framebuffer of colour and
 * depth-stencil renderbuffers, and has the renderer draw into that. Create goes in a fixed order:
 * context, framebuffer, renderer, then the Screen size; the first step that fails gives null, and
 * the destructors take down what was made. Teardown runs the other way, renderer before context.
 * The framebuffer can be read back as pixels, which WritePng turns into a file.
 */
#include "engine/render/gl/OffscreenBackend.h"

#include "engine/content/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderer.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace engine::gl {
namespace {

// eglGetError reports and clears the outcome of the thread's last EGL call, so this has to run
// before another EGL call is made.
std::string EglError(const char* what)
{
    return std::string("offscreen rendering: ") + what + " failed (EGL error 0x" + [] {
        char code[16];
        std::snprintf(code, sizeof code, "%x", static_cast<unsigned>(eglGetError()));
        return std::string(code);
    }() + ")";
}

// A display with no window system: Mesa's surfaceless platform where the EGL has it, else the
// default display.
EGLDisplay OpenDisplay()
{
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (extensions && std::string_view(extensions).find("EGL_MESA_platform_surfaceless") != std::string_view::npos) {
        EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY)
            return display;
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

} // namespace

struct OffscreenBackend::Context {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;

    ~Context()
    {
        if (context != EGL_NO_CONTEXT) {
            glDeleteRenderbuffers(1, &color);
            glDeleteRenderbuffers(1, &depth);
            glDeleteFramebuffers(1, &framebuffer);
            // The GL deletions above need the context current. It is unbound before the destroy
            // because EGL puts off destroying a context that is still current.
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(display, context);
        }
        if (surface != EGL_NO_SURFACE)
            eglDestroySurface(display, surface);
        // The display stays initialised: EGL keeps one per platform for the whole process, and
        // terminating it unloads the driver under memory it still owns.
    }

    bool Open()
    {
        display = OpenDisplay();
        EGLint major = 0;
        EGLint minor = 0;
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
            Debug::LogError(EglError("eglInitialize"));
            display = EGL_NO_DISPLAY;
            return false;
        }
        // eglCreateContext makes a context for the API bound on this thread, which is OpenGL ES
        // until this call.
        if (!eglBindAPI(EGL_OPENGL_API)) {
            Debug::LogError(EglError("eglBindAPI"));
            return false;
        }
        const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
            EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint configs = 0;
        // The call can succeed and still match nothing, so the count is tested too; the log then
        // shows 0x3000, which is EGL_SUCCESS.
        if (!eglChooseConfig(display, configAttributes, &config, 1, &configs) || configs == 0) {
            Debug::LogError(EglError("eglChooseConfig"));
            return false;
        }
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
            EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
        if (context == EGL_NO_CONTEXT) {
            Debug::LogError(EglError("eglCreateContext (OpenGL 3.3 core)"));
            return false;
        }
        // Without surfaceless contexts a tiny pbuffer stands in; the drawing goes to our own
        // framebuffer either way.
        const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
        if (!extensions || std::string_view(extensions).find("EGL_KHR_surfaceless_context") == std::string_view::npos) {
            const EGLint pbuffer[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
            // A failure here leaves EGL_NO_SURFACE, which eglMakeCurrent refuses on a display
            // without the surfaceless extension, so it is reported there.
            surface = eglCreatePbufferSurface(display, config, pbuffer);
        }
        if (!eglMakeCurrent(display, surface, surface, context)) {
            Debug::LogError(EglError("eglMakeCurrent"));
            return false;
        }
        return true;
    }

    bool MakeFramebuffer(int width, int height)
    {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &color);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        // A size over the renderbuffer limit only sets a GL error above; the attachment is left
        // without storage and is caught here as incomplete.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Debug::LogError("offscreen rendering: the " + std::to_string(width) + " x " + std::to_string(height)
                + " framebuffer is not complete");
            return false;
        }
        return true;
    }
};

OffscreenBackend::OffscreenBackend() = default;

std::unique_ptr<OffscreenBackend> OffscreenBackend::Create(int width, int height)
{
    if (width <= 0 || height <= 0) {
        Debug::LogError("offscreen rendering: a " + std::to_string(width) + " x " + std::to_string(height) + " surface is not valid");
        return nullptr;
    }
    std::unique_ptr<OffscreenBackend> backend(new OffscreenBackend());
    backend->m_context = std::make_unique<Context>();
    // MakeFramebuffer calls GL and needs the context Open made current, so it runs only when Open
    // succeeds. Returning null destroys the backend and with it whatever was made so far.
    if (!backend->m_context->Open() || !backend->m_context->MakeFramebuffer(width, height))
        return nullptr;
    backend->m_renderer = GlRenderer::Create();
    if (!backend->m_renderer)
        return nullptr;
    backend->m_width = width;
    backend->m_height = height;
    // Reached only when the steps above succeeded, so a failed one does not get as far as setting
    // the Screen's size.
    Screen::SetResolution(width, height, FullScreenMode::Windowed);
    return backend;
}

OffscreenBackend::~OffscreenBackend()
{
    // The GL objects go while their context is still current.
    m_renderer.reset();
    // The members would go in this order anyway, the renderer being declared after the context;
    // spelled out, the order holds even if the fields are moved.
    m_context.reset();
}

void OffscreenBackend::RenderFrame()
{
    m_renderer->Draw(m_context->framebuffer, m_width, m_height);
    // Blocks until GL has finished the frame, so the time spent in this call covers the drawing
    // and not just its submission.
    glFinish();
}

RenderStats OffscreenBackend::lastFrameStats() const { return m_renderer->stats(); }

RenderPixels OffscreenBackend::ReadPixels() { return ReadFramebuffer(m_context->framebuffer, m_width, m_height); }

bool OffscreenBackend::SaveScreenshot(const std::filesystem::path& path) { return WritePng(ReadPixels(), path); }

bool WritePng(const RenderPixels& pixels, const std::filesystem::path& path)
{
    Texture2D image(pixels.width, pixels.height);
    if (pixels.width <= 0 || pixels.height <= 0 || !image.SetPixelData(pixels.rgba)) {
        Debug::LogError("screenshot " + path.string() + ": no pixels to write");
        return false;
    }
    const std::vector<std::uint8_t> png = EncodeToPNG(image);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Flushing sends the buffered bytes out while the result can still be checked; a failed open
    // or write has already put the stream in a failed state, so this one test catches those as
    // well.
    if (png.empty() || !file.flush()) {
        Debug::LogError("screenshot " + path.string() + ": the file cannot be written");
        return false;
    }
    return true;
}

} // namespace engine::gl
