/*
 * Reads a whole PNG into memory, finds the fewest channels that hold its texels, packs the rows in
 * place and writes them over the same file. The reading half owns the rows and the header until
 * the end, as the writing half takes both from it. A file that would lose no channel is left
 * untouched unless it is to be uncompressed.
 */
#include "pictures/Repack.h"

#include <fmt/format.h>
#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace hx::pictures {
namespace {

using File = std::unique_ptr<FILE, decltype(&std::fclose)>;

File open(const std::filesystem::path& file, const char* mode) {
    File opened(std::fopen(file.c_str(), mode), std::fclose);
    if (!opened) throw std::runtime_error(fmt::format("cannot open {}", file.string()));
    return opened;
}

// Gives 0 for a palette and other types, which repack takes as a sign to leave the texels as they
// are.
int channelsOf(int type) {
    switch (type) {
        case PNG_COLOR_TYPE_GRAY: return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
        case PNG_COLOR_TYPE_RGB: return 3;
        case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
        default: return 0;
    }
}

// With no handler of ours, the library prints an error and ends the program.
struct Reading {
    Reading() {
        reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        picture = png_create_info_struct(reader);
    }
    // This also frees the rows that png_read_png allocated, so it must not run before the picture
    // is written.
    ~Reading() { png_destroy_read_struct(&reader, &picture, nullptr); }
    png_structp reader;
    png_infop picture;
};

struct Writing {
    Writing() { writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr); }
    ~Writing() { png_destroy_write_struct(&writer, nullptr); }
    png_structp writer;
};

}  // namespace

void repack(const std::filesystem::path& file, bool uncompressed) {
    Reading reading;
    png_structp reader = reading.reader;
    png_infop picture = reading.picture;
    {
        // The block closes the file before the same path is opened for writing.
        const File from = open(file, "rb");
        png_init_io(reader, from.get());
        png_read_png(reader, picture, PNG_TRANSFORM_IDENTITY, nullptr);
    }
    const png_uint_32 width = png_get_image_width(reader, picture), height = png_get_image_height(reader, picture);
    const int channels = png_get_bit_depth(reader, picture) == 8 ? channelsOf(png_get_color_type(reader, picture)) : 0;
    png_bytepp rows = png_get_rows(reader, picture);

    int kept = channels;
    if (channels > 0) {
        const bool colour = channels >= 3, alpha = channels % 2 == 0;
        bool grey = true, opaque = true;
        for (png_uint_32 y = 0; y < height; ++y) {
            for (png_bytep texel = rows[y]; texel < rows[y] + width * channels; texel += channels) {
                grey &= !colour || (texel[0] == texel[1] && texel[1] == texel[2]);
                opaque &= !alpha || texel[channels - 1] == 255;
            }
        }
        // Opaque grey RGBA gives 1 + 0 = 1, half-transparent grey 1 + 1 = 2, and opaque colour 3 +
        // 0 = 3.
        kept = (grey ? 1 : 3) + (alpha && !opaque ? 1 : 0);
    }
    if (kept == channels && !uncompressed) return;

    if (kept != channels) {
        const bool keepsColour = kept >= 3, keepsAlpha = kept % 2 == 0;
        // In place: each texel moves to where it starts or before, once it has been read.
        for (png_uint_32 y = 0; y < height; ++y) {
            for (png_uint_32 x = 0; x < width; ++x) {
                const png_bytep from = rows[y] + x * channels;
                const png_byte red = from[0], green = from[1], blue = from[2], alpha = from[channels - 1];
                // Going from 4 channels to 3, texel 5 moves from byte 20 to byte 15, so walking
                // left to right never overwrites a texel still to be read.
                png_bytep to = rows[y] + x * kept;
                *to++ = red;
                if (keepsColour) {
                    *to++ = green;
                    *to++ = blue;
                }
                if (keepsAlpha) *to = alpha;
            }
        }
        const int types[] = {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_RGB,
                             PNG_COLOR_TYPE_RGB_ALPHA};
        // The writer takes the row layout from this header; with the old one it would read the
        // packed rows at the old channel count.
        png_set_IHDR(reader, picture, width, height, 8, types[kept - 1], PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // A background in colour cannot stand in a grey picture, and nothing reads it.
        if (!keepsColour) png_set_invalid(reader, picture, PNG_INFO_bKGD);
    }

    Writing writing;
    const File to = open(file, "wb");
    png_init_io(writing.writer, to.get());
    if (uncompressed) {
        // Level 0 stores the bytes as they are, and without row filters a reader has nothing to
        // undo.
        png_set_compression_level(writing.writer, 0);
        png_set_filter(writing.writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    }
    png_write_png(writing.writer, picture, PNG_TRANSFORM_IDENTITY, nullptr);
    // Bytes still buffered would otherwise fail only in the closing fclose, whose result the
    // deleter drops.
    if (std::fflush(to.get()) != 0) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

}  // namespace hx::pictures
