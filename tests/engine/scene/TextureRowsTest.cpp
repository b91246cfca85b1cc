#include <gtest/gtest.h>

#include "engine/scene/Texture.h"

namespace hx {
namespace {

TEST(TextureRows, ReadFromTheFileOneAtATimeTheyAreThePixelsDecodedWhole) {
    // A picture in each form that the baking leaves: colour with alpha, colour, grey with alpha, grey, and one whose
    // width is odd.
    for (const char* name :
         {"Items/CageBench/itemCube1", "cages/cageMap", "cages/wandSign", "surfaces/facets", "ui/awning"}) {
        SCOPED_TRACE(name);
        const std::shared_ptr<Texture> texture = Texture::load(name);
        const int width = texture->width(), height = texture->height();
        std::vector<Pixel> rows(static_cast<size_t>(width) * height);
        int next = height - 1;
        texture->readRows([&](int y, const Pixel* row) {
            EXPECT_EQ(y, next--) << "from the top down";
            std::copy_n(row, width, &rows[static_cast<size_t>(y) * width]);
        });
        EXPECT_EQ(next, -1) << "every row";
        EXPECT_TRUE(rows == texture->pixels());
        texture->releasePixels();
    }
}

}  // namespace
}  // namespace hx
