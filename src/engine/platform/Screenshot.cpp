/*
 * Renders frames into an offscreen target and reads them back as pictures. Both ways of drawing
 * first fit the target to `Screen`, and after drawing wait for the device, so that the time covers
 * its work. The target belongs to the shared device, so `picture` returns what any instance drew
 * last.
 */
#include "engine/platform/Screenshot.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/GlWindow.h"
#include "engine/render/Renderer.h"

namespace hx {

struct Screenshot::Device {
    // Comes first because its OpenGL context must exist before the members below are made, and
    // must outlive them: members are destroyed in reverse order.
    GlWindow window{GlWindow::Display::None, "", {1, 1}};
    Renderer renderer;
    std::optional<gl::Target> target;
};

Screenshot::Screenshot() {
    // Being weak, this lets the device close with the last instance; the next one then makes it
    // anew.
    static std::weak_ptr<Device> open;
    device = open.lock();
    if (!device) open = device = std::make_shared<Device>();
}

Screenshot::~Screenshot() = default;

namespace {

/// With several samples the scene goes through a target of its own, with a depth of its own.
const gl::Target& fitOutput(std::optional<gl::Target>& target) {
    return gl::fit(target, {.size = {Screen::width, Screen::height}, .depth = Renderer::sampleCount() == 1});
}

}  // namespace

FrameCost Screenshot::draw() {
    const double start = Time::real();
    const gl::Target& target = fitOutput(device->target);
    const gl::Counters drawn = device->renderer.draw(target.viewport());
    glFinish();
    if (const GLenum error = glGetError())
        throw std::runtime_error(fmt::format("drawing failed with error {:#x}", error));
    return {drawn.drawCalls, drawn.triangles, (Time::real() - start) * 1000};
}

std::optional<FrameCost> Screenshot::drawIfChanged() {
    const double start = Time::real();
    const gl::Target& target = fitOutput(device->target);
    if (!device->renderer.drawIfChanged(target.viewport(), false)) return std::nullopt;
    glFinish();
    return FrameCost{gl::counters.drawCalls, gl::counters.triangles, (Time::real() - start) * 1000};
}

FrameCost Screenshot::save(const std::filesystem::path& file) {
    const FrameCost cost = draw();
    picture().writePng(file);
    return cost;
}

Texture Screenshot::picture() const {
    // Throws `std::bad_optional_access` when nothing has been drawn yet.
    const gl::Viewport drawn = device->target.value().viewport();
    drawn.bind();
    Texture copy(drawn.size.x, drawn.size.y);
    // OpenGL gives the bottom row first, which is also how a `Texture` keeps its rows, so nothing
    // is flipped.
    glReadPixels(0, 0, drawn.size.x, drawn.size.y, GL_RGBA, GL_UNSIGNED_BYTE, copy.edit().data());
    for (Pixel& pixel : copy.edit()) pixel.a = 255;
    return copy;
}

}  // namespace hx
