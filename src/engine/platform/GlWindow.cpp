/*
 * Opens an SDL window with an OpenGL ES 3.0 context, or a hidden one on the offscreen driver, and
 * records what the graphics driver can do. The order of the constructor's steps matters: hints and
 * environment variables come before the video subsystem starts, context attributes before the
 * window is made, and the queries after the context exists. Failures go through one method that
 * closes what was opened before it throws, because the destructor does not run when a constructor
 * throws.
 */
#include "engine/platform/GlWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/platform/Heap.h"
#include "engine/platform/Platform.h"

namespace hx {
namespace {

constexpr int tallestWindow = 1280;
constexpr float desktopShare = 0.9f;  // leaves room for the title bar

// Always 9 to 16. A usable height of 1600 allows 1440, which the limit cuts to 1280, so the window
// is 720 by 1280; the same size serves when the desktop cannot be measured.
glm::ivec2 portraitOnDesktop() {
    int height = tallestWindow;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        height = std::min(height, int(float(desktop.h) * desktopShare));
    }
    return {height * 9 / 16, height};
}

void requestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// With a broken graphics driver the X library would print its own report and end the program before we can explain.
void muteDriverComplaints() {
    // The last argument, 0, keeps a value that the user has already set.
    SDL_setenv("LIBGL_DEBUG", "quiet", 0);
    SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);
    using Handler = int (*)(void*, void*);
    void* xlib = SDL_LoadObject("libX11.so.6");
    void* setHandler = xlib ? SDL_LoadFunction(xlib, "XSetErrorHandler") : nullptr;
    if (setHandler) reinterpret_cast<Handler (*)(Handler)>(setHandler)([](void*, void*) { return 0; });
}

GraphicsCapabilities queryCapabilities() {
    GraphicsCapabilities found;
    found.deviceName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    found.software = std::ranges::any_of(std::initializer_list<const char*>{"llvmpipe", "softpipe"},
                                         [&](const char* name) { return found.deviceName.starts_with(name); });
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Version 3.1 brought compute shaders to OpenGL ES, so 3.0 gives false, and 3.1 and 3.2 give
    // true.
    found.computeShaders = major > 3 || minor >= 1;
    glGetIntegerv(GL_MAX_SAMPLES, &found.maxSamples);
    return found;
}

}  // namespace

GlWindow::GlWindow(Display display, const std::string& title, glm::ivec2 size) {
    // Comes first, so that the allocator is set up before the graphics driver takes any memory.
    prepareHeap();
    const bool hidden = display == Display::None;
    // The mouse and the fingers each arrive once, as themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef __linux__
    // Without this folder Wayland cannot work, and trying it prints a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
    if (hidden) {
        // The override priority wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // With no event loop, an interrupt must end the program the usual way.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        muteDriverComplaints();
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(std::string("cannot open a display: ") + SDL_GetError());
    // SDL may settle for the offscreen driver when no other works. Someone who asked for a desktop
    // window would then see nothing, so this is a failure, unless the environment chose the
    // driver.
    if (!hidden && !SDL_getenv("SDL_VIDEODRIVER") && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        fail("cannot open a display: no desktop was found");
    }

    requestContext();
    if (size.x <= 0 || size.y <= 0) {
        size = portraitOnDesktop();
    } else if (SDL_Rect desktop; !hidden && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // A size kept from a larger screen.
        size = glm::min(size, glm::ivec2(desktop.w, desktop.h));
    }
    const Uint32 flags = hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | flags);
    if (window) context = SDL_GL_CreateContext(window);
    // Also reached when the window could not be made, since the context is then still null.
    if (!context) fail(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
    Platform::graphics = queryCapabilities();
}

void GlWindow::fail(const std::string& message) {
    close();
    throw std::runtime_error(message);
}

void GlWindow::close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace hx
