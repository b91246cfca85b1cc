#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/InputMapper.h"
#include "engine/render/Renderer.h"

namespace hx {
namespace {

constexpr double stepSeconds = 1.0 / Time::stepsPerSecond;
/// A frame that is later than this many steps was a stall, and its time is dropped...
constexpr double stallSteps = 15;
/// ...unless the one before was nearly as late, up to this many: then the machine is slow, and the game must keep time.
constexpr double mostStepsInFrame = 60;
constexpr glm::ivec2 smallestWindow{180, 320};

void setIcon(SDL_Window* window, const Texture& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.width(), icon.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    for (int y = 0; y < icon.height(); ++y) {
        SDL_memcpy(static_cast<char*>(surface->pixels) + (icon.height() - 1 - y) * surface->pitch,
                   &icon.pixels()[y * icon.width()], icon.width() * sizeof(Pixel));
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

class Window::Loop {
public:
    explicit Loop(const WindowOptions& options)
        : window_(GlWindow::Display::Desktop, options.title, options.size), input_(options.allowKeys) {
        SDL_SetWindowMinimumSize(window_.handle(), smallestWindow.x, smallestWindow.y);
        SDL_GetWindowSize(window_.handle(), &windowed_.x, &windowed_.y);
        if (options.fullscreen) setFullscreen(true);
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
        if (!options.icon.empty()) setIcon(window_.handle(), *Texture::load(options.icon));
        measure();
    }

    void run(const LoopHooks& hooks) {
        stepped_ = Time::real() - stepSeconds;
        while (!Engine::quitRequested) {
            if (minimised_) {
                if (SDL_Event event; SDL_WaitEvent(&event)) handle(event, hooks);
                continue;
            }
            const int steps = awaitSteps();
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event, hooks);
            if (minimised_) continue;
            Input::hoverPosition = input_.hover;
            measure();
            step(steps);
            if (hooks.afterSteps) hooks.afterSteps();
            // A frame like the last one drawn is not drawn again: the last picture stays on the screen.
            if (renderer_.drawIfChanged({0, input_.area.origin, input_.area.size}, std::exchange(lost_, false))) {
                SDL_GL_SwapWindow(window_.handle());
            }
        }
    }

    WindowSettings settings() const { return {.size = windowed_, .fullscreen = fullscreen_}; }

private:
    /// Sleeps until a frame is due, and returns how many steps are.
    int awaitSteps() {
        const int rate = std::clamp(Engine::targetFrameRate, 1, Time::stepsPerSecond);
        const double early = stepped_ + std::round(Time::stepsPerSecond / double(rate)) * stepSeconds - Time::real();
        if (early > 0) SDL_Delay(static_cast<Uint32>(std::ceil(early * 1000)));
        const double due = (Time::real() - stepped_) / stepSeconds;
        const double allowed = std::clamp(2 * std::exchange(lastDue_, due), stallSteps, mostStepsInFrame);
        if (due <= allowed) return std::max(static_cast<int>(due), 1);
        stepped_ = Time::real() - stepSeconds;
        return 1;
    }

    void step(int steps) {
        input_.stampSamples(stepped_, steps * stepSeconds);
        for (const InputEvent& sample : input_.samples) Input::post(sample);
        input_.samples.clear();
        for (int i = 0; i < steps && !Engine::quitRequested; ++i) Engine::step(stepped_ += stepSeconds);
    }

    void measure() {
        glm::ivec2 pixels, points;
        SDL_GL_GetDrawableSize(window_.handle(), &pixels.x, &pixels.y);
        SDL_GetWindowSize(window_.handle(), &points.x, &points.y);
        input_.area = GameArea::within(pixels, points);
        Screen::width = input_.area.size.x;
        Screen::height = input_.area.size.y;
    }

    void setFullscreen(bool fullscreen) {
        if (SDL_SetWindowFullscreen(window_.handle(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
            fullscreen_ = fullscreen;
        }
    }

    void handle(const SDL_Event& event, const LoopHooks& hooks) {
        if (event.type == SDL_QUIT) Engine::quitRequested = true;
        if (InputMapper::switchesFullscreen(event)) return setFullscreen(!fullscreen_);
        if (event.type != SDL_WINDOWEVENT) return input_.translate(event);
        // Whatever else happens to the window, what it shows may have been lost.
        if (event.window.event != SDL_WINDOWEVENT_ENTER && event.window.event != SDL_WINDOWEVENT_LEAVE &&
            event.window.event != SDL_WINDOWEVENT_FOCUS_LOST && event.window.event != SDL_WINDOWEVENT_FOCUS_GAINED) {
            lost_ = true;
        }
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // Only a window that is not full screen tells the size to come back to.
                if (!(SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_FULLSCREEN)) {
                    SDL_GetWindowSize(window_.handle(), &windowed_.x, &windowed_.y);
                }
                break;
            case SDL_WINDOWEVENT_LEAVE: input_.hover.reset(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::setFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                input_.releaseAll();
                Engine::setFocus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: setMinimised(true, hooks); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: setMinimised(false, hooks); break;
            default: break;
        }
    }

    void setMinimised(bool minimised, const LoopHooks& hooks) {
        if (std::exchange(minimised_, minimised) == minimised) return;
        if (minimised) input_.releaseAll();
        Engine::setPaused(minimised);
        if (hooks.onPause) hooks.onPause(minimised);
    }

    GlWindow window_;
    Renderer renderer_;
    InputMapper input_;
    /// In points, as it was when last not full screen.
    glm::ivec2 windowed_{0};
    bool fullscreen_ = false;
    /// The real time up to which the game has been stepped.
    double stepped_ = 0;
    double lastDue_ = 0;
    bool minimised_ = false;
    /// The window's content may be gone, and the next frame is drawn whatever it is like.
    bool lost_ = true;
};

Window::Window(const WindowOptions& options) : loop(std::make_unique<Loop>(options)) {}

Window::~Window() = default;

void Window::run(const LoopHooks& hooks) {
    loop->run(hooks);
}

WindowSettings Window::settings() const {
    return loop->settings();
}

}  // namespace hx
