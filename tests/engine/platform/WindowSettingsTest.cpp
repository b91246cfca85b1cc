/*
 * Checks that window settings survive being written and read back, and that a missing file, an
 * oversized one or unusable text gives the defaults.
 */
#include "engine/platform/WindowSettings.h"

#include <gtest/gtest.h>

#include <fstream>

namespace hx {
namespace {

TEST(WindowSettings, WhatIsWrittenIsReadBack) {
    const auto file = std::filesystem::path(testing::TempDir()) / "window-settings" / "window.txt";
    // The folder goes too, so write has to succeed without finding it there.
    std::filesystem::remove_all(file.parent_path());
    EXPECT_EQ(WindowSettings::read(file), WindowSettings{}) << "nothing is kept before the first start";

    const WindowSettings settings{.size = glm::ivec2(1600, 900), .fullscreen = true};
    ASSERT_TRUE(settings.write(file));
    EXPECT_EQ(WindowSettings::read(file), settings);
}

TEST(WindowSettings, LeavesOutWhatMakesNoSense) {
    struct Case {
        std::string_view text;
        WindowSettings read;
    };
    // The length 7 keeps the zero byte inside the text; without it the view would end after two
    // bytes.
    const Case cases[] = {
        {"size 1600 900\nfullscreen 0\n", {.size = glm::ivec2(1600, 900)}},
        {"fullscreen 1", {.fullscreen = true}},
        {"size 1600 900 12\n", {}},
        {"size 1600 x\n", {}},
        {"size 63 900\n", {}},
        {"size 1600 8193\n", {}},
        {"size -1600 900\n", {}},
        {"fullscreen yes\nsize 800 600\n", {.size = glm::ivec2(800, 600)}},
        {std::string_view("\xff\xfe\0size", 7), {}},
        {"", {}},
    };
    for (const Case& test : cases) EXPECT_EQ(WindowSettings::parse(test.text), test.read) << test.text;
}

TEST(WindowSettings, AFileFarLargerThanTheSettingsIsLeftUnread) {
    const auto file = std::filesystem::path(testing::TempDir()) / "window-large.txt";
    {
        // The block closes the stream, so that the whole file is on disk before it is read. Its
        // first line alone is valid, so getting the defaults shows that the size decided.
        std::ofstream out(file);
        out << "size 1600 900\n" << std::string(100000, '\n');
    }
    EXPECT_EQ(WindowSettings::read(file), WindowSettings{});
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace hx
