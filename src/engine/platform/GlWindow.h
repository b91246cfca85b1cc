#pragma once

#include <glm/vec2.hpp>
#include <string>

struct SDL_Window;

namespace hx {

/// A system window whose OpenGL ES 3 context is current. Opening one fills in `Platform::graphics`.
class GlWindow {
public:
    enum class Display { Desktop, None };

    /// A zero size fits a portrait window to the desktop. Throws `std::runtime_error` on failure.
    GlWindow(Display display, const std::string& title, glm::ivec2 size);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow() { close(); }

    SDL_Window* handle() const { return window; }

private:
    [[noreturn]] void fail(const std::string& message);
    void close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace hx
