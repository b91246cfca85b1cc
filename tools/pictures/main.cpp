// Renders one SVG picture to a PNG of the size that the picture declares.
// It stands apart from the engine, so that no change to the game's code bakes the pictures again.

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "pictures/Repack.h"

namespace {

constexpr double largestSide = 4096;

void check(GError* error) {
    if (error) throw std::runtime_error(error->message);
}

template <class T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

/// A picture may include only what lies beside it or below, so it is read as if it stood where `base` does.
Owned<RsvgHandle> load(const char* source, const char* base) {
    GError* error = nullptr;
    const Owned<GFile> file(g_file_new_for_path(source), g_object_unref);
    const Owned<GFile> baseFile(g_file_new_for_path(base), g_object_unref);
    const Owned<GInputStream> stream(G_INPUT_STREAM(g_file_read(file.get(), nullptr, &error)), g_object_unref);
    check(error);
    Owned<RsvgHandle> picture(
        rsvg_handle_new_from_stream_sync(stream.get(), baseFile.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error),
        g_object_unref);
    check(error);
    return picture;
}

void bake(const char* source, const char* target, const char* cast) {
    GError* error = nullptr;
    const auto picture = load(source, cast ? cast : source);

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
    const bool uncompressed = argc > 1 && std::string_view(argv[argc - 1]) == "--uncompressed";
    if (uncompressed) --argc;
    if (argc != 3 && argc != 4) {
        fmt::print(stderr, "usage: pictures SOURCE.svg TARGET.png [FILE_THAT_IT_INCLUDES] [--uncompressed]\n");
        return 2;
    }
    try {
        bake(argv[1], argv[2], argc == 4 ? argv[3] : nullptr);
        hx::pictures::repack(argv[2], uncompressed);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
