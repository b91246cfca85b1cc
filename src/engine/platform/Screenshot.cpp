#include "engine/platform/Screenshot.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/GlWindow.h"
#include "engine/render/Renderer.h"

namespace hx {

struct Screenshot::Device {
    GlWindow window{GlWindow::Display::None, "", {1, 1}};
    Renderer renderer;
    std::optional<gl::Target> target;

    void read(glm::ivec2 origin, glm::ivec2 size, Pixel* pixels) const {
        target.value().viewport().bind();
        glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
};

Screenshot::Screenshot() : device(std::make_unique<Device>()) {}

Screenshot::~Screenshot() = default;

FrameCost Screenshot::draw() {
    const double start = Time::real();
    const gl::Target& target = gl::fit(device->target, {.size = {Screen::width, Screen::height}, .depth = true});
    const gl::Counters drawn = device->renderer.draw(target.viewport());
    glFinish();
    if (const GLenum error = glGetError()) throw std::runtime_error(fmt::format("drawing failed with error {:#x}", error));
    return {drawn.drawCalls, drawn.triangles, (Time::real() - start) * 1000};
}

FrameCost Screenshot::save(const std::filesystem::path& file) {
    const FrameCost cost = draw();
    Texture picture(Screen::width, Screen::height);
    device->read({0, 0}, {Screen::width, Screen::height}, picture.edit().data());
    for (Pixel& pixel : picture.edit()) pixel.a = 255;
    picture.writePng(file);
    return cost;
}

std::array<uint8_t, 3> Screenshot::pixel(int x, int y) const {
    Pixel value;
    device->read({x, y}, {1, 1}, &value);
    return {value.r, value.g, value.b};
}

}  // namespace hx
