#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/platform/WindowSettings.h"

namespace hx {

struct WindowOptions {
    std::string title;
    /// Zero opens the tallest portrait window that fits the desktop.
    glm::ivec2 size{0};
    bool fullscreen = false;
    /// A picture, as `Texture::load` names it.
    std::string icon;
    /// Lets keys other than the back key through to `Input`.
    bool allowKeys = false;
};

/// What the program does around the engine's steps.
struct LoopHooks {
    /// Runs after the steps of each frame, before it is drawn.
    std::function<void()> afterSteps;
    /// The window was minimised (true) or came back (false). Nothing steps or draws in between.
    std::function<void(bool)> onPause;
};

/// The game's window and its main loop. The scene fills the window at any shape. F11 and Alt+Enter switch between the
/// window and the full screen.
class Window {
public:
    /// Opens the window and sets the size of `Screen`. Throws `std::runtime_error` with one clear line when there is
    /// no display or no usable OpenGL.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Steps the engine at its fixed rate and draws, until the window is closed or the game asks to quit.
    void run(const LoopHooks& hooks = {});
    /// How the window stands now, to be opened so the next time.
    WindowSettings settings() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

}  // namespace hx
