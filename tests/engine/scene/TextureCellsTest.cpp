#include <gmock/gmock.h>

#include <functional>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "engine/scene/Texture.h"

namespace hx {
namespace {

using Cells = Texture::Cells;
using Span = Cells::Span;
using testing::ElementsAre;

constexpr Pixel ink{90, 40, 20, 255};

/// A picture of `size`, clear or opaque as `opaque(x, y)` says.
template <class Opaque>
std::vector<Pixel> picture(glm::ivec2 size, Opaque opaque) {
    std::vector<Pixel> pixels(static_cast<size_t>(size.x) * size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) pixels[static_cast<size_t>(y) * size.x + x] = opaque(x, y) ? ink : Pixel(0);
    }
    return pixels;
}

bool inSquare(glm::ivec2 point, int low, int high) {
    return point.x >= low && point.x < high && point.y >= low && point.y < high;
}

/// How many of the spans of that level hold the cell.
int holders(const Cells& cells, int level, glm::ivec2 cell) {
    return static_cast<int>(std::ranges::count_if(cells.spans[level], [&](const Span& span) {
        return cell.x >= span.x0 && cell.x < span.x1 && cell.y >= span.y0 && cell.y < span.y1;
    }));
}

#ifdef __linux__
TEST(Coverage, APageOfGlyphsIsResidentOnlyWhereItIsWritten) {
    Texture page(1024, 1024, Texture::Coverage{});
    std::vector<uint8_t>& texels = page.editCoverage();
    const auto pageSize = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const auto residentPages = [&] {
        const auto first = (reinterpret_cast<uintptr_t>(texels.data()) + pageSize - 1) / pageSize * pageSize;
        const auto end = reinterpret_cast<uintptr_t>(texels.data() + texels.size()) / pageSize * pageSize;
        std::vector<unsigned char> pages((end - first) / pageSize);
        mincore(reinterpret_cast<void*>(first), end - first, pages.data());
        return std::ranges::count_if(pages, [](unsigned char resident) { return (resident & 1) != 0; });
    };
    EXPECT_EQ(residentPages(), 0);
    // A row of glyphs, 40 texels high, near the top.
    std::fill_n(texels.begin() + 1024 * 8, 1024 * 40, uint8_t{200});
    EXPECT_LE(residentPages(), 40 * 1024 / static_cast<long>(pageSize) + 2);
    EXPECT_EQ(texels[1024 * 8], 200);
    EXPECT_EQ(texels[1024 * 900], 0);
}
#endif

TEST(TextureCells, EveryCellThatTheFilterCanReadSomethingFromIsDrawnOnce) {
    struct Case {
        const char* what;
        glm::ivec2 size;
        std::function<bool(int, int)> opaque;
    };
    const Case cases[]{
        {"an empty border",
         {96, 96},
         [](int x, int y) {
             return inSquare({x, y}, 40, 56);
         }},
        {"one texel", {256, 192}, [](int x, int y) { return x == 100 && y == 90; }},
        {"a hole",
         {512, 512},
         [](int x, int y) {
             return !inSquare({x, y}, 128, 384);
         }},
        {"a ring of dots",
         {720, 420},
         [](int x, int y) {
             const Vec2 away = Vec2(x - 360, y - 210) / Vec2(330, 180);
             const float round = glm::length(away);
             return round > 0.9f && round < 1.0f && (x / 40) % 2 == 0;
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::vector<Pixel> pixels = picture(test.size, [&](int x, int y) { return test.opaque(x, y); });
        const Cells cells = Texture::cellsOf(pixels.data(), test.size);
        EXPECT_EQ(cells.size, (test.size + 15) / 16);
        for (int level = 0; level < Cells::levels; ++level) {
            SCOPED_TRACE(level);
            if (cells.whole[level]) continue;
            // The filter reads the two texels of a level about a point, and each of those is made of 2^level
            // texels: nothing more than 2.5 x 2^level texels from a point can reach it.
            const float reach = 2.5f * static_cast<float>(1 << level);
            for (int y = 0; y < cells.size.y; ++y) {
                for (int x = 0; x < cells.size.x; ++x) {
                    const int held = holders(cells, level, {x, y});
                    ASSERT_LE(held, 1) << "a cell drawn twice is blended twice: " << x << ", " << y;
                    bool reached = false;
                    const glm::ivec2 low = glm::ivec2(x, y) * 16 - static_cast<int>(reach) - 1;
                    const glm::ivec2 high = glm::ivec2(x + 1, y + 1) * 16 + static_cast<int>(reach) + 1;
                    for (int ty = std::max(low.y, 0); ty < std::min(high.y, test.size.y) && !reached; ++ty) {
                        for (int tx = std::max(low.x, 0); tx < std::min(high.x, test.size.x) && !reached; ++tx) {
                            reached = pixels[static_cast<size_t>(ty) * test.size.x + tx].a != 0;
                        }
                    }
                    if (reached) {
                        EXPECT_EQ(held, 1) << "a cell that shows something is left out: " << x << ", " << y;
                    }
                }
            }
        }
    }
}

TEST(TextureCells, RectanglesFollowTheShapeThatShows) {
    const auto cellsOf = [](glm::ivec2 size, auto opaque) {
        const std::vector<Pixel> pixels = picture(size, opaque);
        return Texture::cellsOf(pixels.data(), size);
    };

    // 40 to 56, and 3 texels more for the level's own filter, lie in cells 2 and 3; 12 more reach into 1 and 4.
    const Cells border = cellsOf({96, 96}, [](int x, int y) { return inSquare({x, y}, 40, 56); });
    EXPECT_THAT(border.spans[0], ElementsAre(Span{2, 2, 4, 4}));
    EXPECT_THAT(border.spans[2], ElementsAre(Span{1, 1, 5, 5}));
    EXPECT_TRUE(border.whole[4]) << "48 texels from a corner of the square reach every cell";

    // Around a hole too wide to be drawn through, the rest is a band below, two sides and a band above.
    const Cells hole = cellsOf({1024, 1024}, [](int x, int y) { return !inSquare({x, y}, 256, 768); });
    EXPECT_THAT(hole.spans[0],
                ElementsAre(Span{0, 0, 64, 17}, Span{0, 17, 17, 47}, Span{47, 17, 64, 47}, Span{0, 47, 64, 64}));
    EXPECT_FALSE(hole.whole[4]);

    // A narrow hole costs less than the draws that would go round it.
    const Cells narrow = cellsOf({256, 256}, [](int x, int y) { return !inSquare({x, y}, 96, 160); });
    EXPECT_THAT(narrow.spans[0], ElementsAre(Span{0, 0, 16, 16}));

    // Colour without any opacity is premultiplied to nothing.
    std::vector<Pixel> clearColour(128 * 128, Pixel(200, 100, 50, 0));
    clearColour[0] = ink;
    EXPECT_THAT(Texture::cellsOf(clearColour.data(), {128, 128}).spans[0], ElementsAre(Span{0, 0, 1, 1}));

    const Cells full = cellsOf({128, 100}, [](int, int) { return true; });
    EXPECT_EQ(full.size, glm::ivec2(8, 7));
    // Also where the squares counted up to a corner pass 65,536.
    const Cells large = cellsOf({1280, 1280}, [](int, int) { return true; });
    for (int level = 0; level < Cells::levels; ++level) {
        EXPECT_TRUE(full.whole[level]);
        EXPECT_TRUE(full.spans[level].empty());
        EXPECT_TRUE(large.whole[level]) << level;
    }
}

TEST(TextureCells, OpaqueRectanglesHoldOnlyCellsThatTheFilterReadsNothingClearFor) {
    // 256 texels a side, with a clear square from 100 to 140 and a texel that is nearly opaque at 200, 40.
    std::vector<Pixel> pixels = picture({256, 256}, [](int x, int y) { return !inSquare({x, y}, 100, 140); });
    pixels[40 * 256 + 200].a = 254;
    const Cells cells = Texture::cellsOf(pixels.data(), {256, 256});
    for (int level = 0; level < Cells::levels; ++level) {
        SCOPED_TRACE(level);
        const int reach = 3 << level;
        int opaque = 0;
        for (int y = 0; y < cells.size.y; ++y) {
            for (int x = 0; x < cells.size.x; ++x) {
                const auto holding = std::ranges::count_if(cells.opaque[level], [&](const Span& span) {
                    return x >= span.x0 && x < span.x1 && y >= span.y0 && y < span.y1;
                });
                ASSERT_LE(holding, 1) << x << ", " << y;
                opaque += static_cast<int>(holding);
                if (!holding) continue;
                // Every texel that the filter may read for the cell is wholly opaque, and none lies beyond the edge.
                const glm::ivec2 low = glm::ivec2(x, y) * 16 - reach, high = glm::ivec2(x + 1, y + 1) * 16 + reach;
                ASSERT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= 256 && high.y <= 256) << x << ", " << y;
                for (int ty = low.y; ty < high.y; ++ty) {
                    for (int tx = low.x; tx < high.x; ++tx) {
                        ASSERT_EQ(pixels[static_cast<size_t>(ty) * 256 + tx].a, 255) << x << ", " << y;
                    }
                }
            }
        }
        // Most of the picture is opaque, and found so, at the finer levels.
        if (level < 2) {
            EXPECT_GT(opaque, 100);
        }
    }
    const Cells clear = Texture::cellsOf(picture({128, 128}, [](int, int) { return false; }).data(), {128, 128});
    for (int level = 0; level < Cells::levels; ++level) EXPECT_TRUE(clear.opaque[level].empty());
}

}  // namespace
}  // namespace hx
