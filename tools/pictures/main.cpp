// Renders one SVG picture to a PNG of the size that the picture declares.
// It stands apart from the engine, so that no change to the game's code bakes the pictures again.

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

constexpr double largestSide = 4096;

void check(GError* error) {
    if (error) throw std::runtime_error(error->message);
}

void bake(const char* source, const char* target) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> picture(rsvg_handle_new_from_file(source, &error),
                                                                   g_object_unref);
    check(error);

    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(picture.get(), &width, &height) || width < 1 || height < 1 ||
        width > largestSide || height > largestSide) {
        throw std::runtime_error(fmt::format("expected a width and a height of 1 to {} pixels", largestSide));
    }
    const RsvgRectangle area{0, 0, std::round(width), std::round(height)};

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(area.width), int(area.height)), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    rsvg_handle_render_document(picture.get(), canvas.get(), &area, &error);
    check(error);

    if (auto status = cairo_surface_write_to_png(surface.get(), target); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", target, cairo_status_to_string(status)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: pictures SOURCE.svg TARGET.png\n");
        return 2;
    }
    try {
        bake(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
