/*
 * Compares a texture's rows, as they are handed out, with its pixels decoded whole, and then
 * checks how decodeAll interleaves decoding with use. In the second test the two callbacks write
 * down what they are given in begun, ended and used, and one mutex guards these lists because the
 * callbacks are expected to overlap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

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
        // Counts down with the rows: a height of 4 expects 3, 2, 1, 0 and leaves -1, so a missing
        // or repeated row shows.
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

TEST(TextureRows, EachPictureIsDecodedBeforeItIsUsedAndTheNextWhileItIs) {
    const std::vector<std::shared_ptr<Texture>> held{Texture::load("cages/wandSign"), Texture::load("surfaces/facets"),
                                                     Texture::load("ui/round"), Texture::load("cages/cageMap")};
    std::vector<const Texture*> textures;
    for (const auto& texture : held) textures.push_back(texture.get());
    // What the decoding thread has begun and ended, which the drawing thread reads.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<const Texture*> begun, ended;
    const Texture* slow = nullptr;
    const auto decode = [&](const Texture& texture) {
        {
            // The lock ends before the decoding starts; held any longer, it would keep use from
            // running alongside.
            const std::lock_guard lock(mutex);
            begun.push_back(&texture);
        }
        changed.notify_all();
        if (&texture == slow) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        texture.pixels();
        const std::lock_guard lock(mutex);
        ended.push_back(&texture);
    };
    // Call it with the mutex held. Counting to exactly one also catches a picture that was decoded
    // twice.
    const auto hasEnded = [&](const Texture* texture) { return std::ranges::count(ended, texture) == 1; };
    std::vector<const Texture*> used;
    const auto use = [&](const Texture& texture) {
        std::unique_lock lock(mutex);
        EXPECT_TRUE(hasEnded(&texture)) << "decoded before it is used";
        used.push_back(&texture);
        // The last picture has no successor to wait for.
        if (used.size() == textures.size()) return;
        // Waiting gives up the mutex, so that decode can record its start. During the first use
        // one picture is used and two must have begun. The time limit turns decoding strictly in
        // turn into a failure instead of a hang.
        const bool overlaps =
            changed.wait_for(lock, std::chrono::seconds(10), [&] { return begun.size() > used.size(); });
        EXPECT_TRUE(overlaps) << "the next is decoded while this one is used";
    };
    Texture::decodeAll(textures, use, decode);
    EXPECT_EQ(used, textures);
    EXPECT_EQ(begun, textures) << "each once, in turn";

    // A use that fails lets the exception go only once the picture being decoded is done with, as it may go with it.
    begun.clear();
    ended.clear();
    used.clear();
    for (const auto& texture : held) texture->releasePixels();
    // The second use returns once the third picture has begun, and the sleep keeps that one
    // unfinished while the exception is thrown.
    slow = textures[2];
    const auto failing = [&](const Texture& texture) {
        use(texture);
        if (used.size() == 2) throw std::runtime_error("a fault");
    };
    EXPECT_THROW(Texture::decodeAll(textures, failing, decode), std::runtime_error);
    const std::lock_guard lock(mutex);
    // The fourth must not be started after the fault.
    EXPECT_EQ(begun.size(), 3u);
    EXPECT_TRUE(hasEnded(textures[2])) << "the third was decoded to its end before the fault came out";
    for (const auto& texture : held) texture->releasePixels();
}

}  // namespace
}  // namespace hx
