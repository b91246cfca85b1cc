// The letters that the glass shows as its frame slides along the strip.
#include <gmock/gmock.h>

#include "levels/cage/level18/LetterWindow.h"

namespace hx {
namespace {

// Letters are numbered from 1 and come out in rising order, which the checks on front and back
// below rely on.
std::vector<int> shown(float frame) {
    std::vector<int> letters;
    for (int k = 0; k < LetterWindow::count; ++k)
        if (LetterWindow::shows(k, frame)) letters.push_back(k + 1);
    return letters;
}

TEST(LetterWindow, TheFrameShowsSevenOrEightLettersAndNeverTheEndsOfTheStrip) {
    EXPECT_THAT(shown(0), testing::ElementsAre(31, 32, 33, 34, 35, 36, 37, 38));
    EXPECT_THAT(shown(1), testing::ElementsAre(3, 4, 5, 6, 7, 8, 9, 10));
    // One slot more than there are letters, because slot 0 stays unused.
    std::vector<bool> ever(LetterWindow::count + 1);
    for (int step = 0; step <= 1000; ++step) {
        const std::vector<int> letters = shown(static_cast<float>(step) / 1000);
        // Stopping here on a short list also keeps front and back from being called on an empty
        // one.
        ASSERT_GE(letters.size(), 7u) << step;
        ASSERT_LE(letters.size(), 8u) << step;
        // The numbers rise without repeats, so the sum matches the size only if none is skipped:
        // 38 - 31 + 1 = 8.
        EXPECT_EQ(letters.back() - letters.front() + 1, std::ssize(letters)) << "a window without gaps, " << step;
        for (const int letter : letters) ever[letter] = true;
    }
    for (const int end : {1, 2, 39, 40}) EXPECT_FALSE(ever[end]) << end;
    for (int letter = 3; letter <= 38; ++letter) EXPECT_TRUE(ever[letter]) << letter;
}

}  // namespace
}  // namespace hx
