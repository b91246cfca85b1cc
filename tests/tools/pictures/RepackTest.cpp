#include <gtest/gtest.h>

#include <png.h>

#include "engine/core/Files.h"
#include "engine/scene/Texture.h"
#include "pictures/Repack.h"
#include "support/ScratchFolder.h"

namespace hx::pictures {
namespace {

constexpr glm::ivec2 size{24, 16};

/// Grey texels that fade across the picture, with the first texel changed as `change` says.
std::vector<Pixel> fading(Pixel change) {
    std::vector<Pixel> texels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) texels.emplace_back(Pixel(glm::u8vec3(x * 10 + y), 255));
    }
    texels.front() = change;
    return texels;
}

struct Case {
    const char* name;
    Pixel first;
    /// As cairo writes an opaque picture; otherwise with alpha.
    bool withoutAlpha;
    int channels;
};

class Repack : public testing::TestWithParam<Case> {
protected:
    void SetUp() override { Assets::overlay = folder.path; }
    void TearDown() override { Assets::overlay.clear(); }

    ScratchFolder folder;
};

// What a reader that asks for RGBA gets stays as it was, to the byte, and what is left out is only what every texel
// has alike.
TEST_P(Repack, KeepsTheFewestChannelsThatHoldEveryTexel) {
    for (const bool uncompressed : {false, true}) {
        const Case& test = GetParam();
        const std::string name = fmt::format("{}{}", test.name, uncompressed);
        const std::filesystem::path file = folder.path / "art" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        const std::vector<Pixel> texels = fading(test.first);
        std::vector<png_byte> bytes;
        for (const Pixel& texel : texels) {
            bytes.insert(bytes.end(), &texel.r, &texel.r + (test.withoutAlpha ? 3 : 4));
        }
        png_image image{.version = PNG_IMAGE_VERSION,
                        .width = size.x,
                        .height = size.y,
                        .format = test.withoutAlpha ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA};
        ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, bytes.data(), 0, nullptr));

        repack(file, uncompressed);
        const auto picture = Texture::load(name);
        EXPECT_EQ(picture->channels(), test.channels) << name;
        // Rows run from the top in the file and from the bottom in a texture.
        std::vector<Pixel> read(picture->pixels().size());
        for (int y = 0; y < size.y; ++y) {
            std::copy_n(&picture->pixels()[(size.y - 1 - y) * size.x], size.x, &read[y * size.x]);
        }
        EXPECT_EQ(read, texels) << name;
        if (uncompressed) {
            EXPECT_GT(std::filesystem::file_size(file), size_t{size.x} * size.y * test.channels) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, Repack,
                         testing::Values(Case{"grey", Pixel(7, 7, 7, 255), true, 1},
                                         Case{"greyWithAlphaThatIsOpaque", Pixel(7, 7, 7, 255), false, 1},
                                         Case{"greyWithOneTexelOfColour", Pixel(7, 7, 8, 255), true, 3},
                                         Case{"greyWithOneTexelSeenThrough", Pixel(7, 7, 7, 254), false, 2},
                                         Case{"clear", Pixel(0, 0, 0, 0), false, 2},
                                         Case{"colour", Pixel(200, 7, 7, 255), true, 3},
                                         Case{"colourSeenThrough", Pixel(7, 200, 7, 0), false, 4}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hx::pictures
