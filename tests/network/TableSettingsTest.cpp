/*
 * Checks how settings text becomes a TableSettings, from strings through parse and from a file
 * through read, comparing whole structs so that a wrongly changed field fails too.
 */
#include "network/TableSettings.h"

#include <gtest/gtest.h>

#include <fstream>

namespace hx {
namespace {

TEST(TableSettings, ReadsEachChoiceAndLeavesOutWhatMakesNoSense) {
    struct Case {
        std::string_view text;
        TableSettings read;
    };
    // A rejected line does not stop the reading: `port 5000 5001` leaves the default port, yet
    // `table true` after it counts.
    const Case cases[] = {
        {"", {}},
        {"table true\n", {.table = true}},
        {"table false\nport 4000\npartnerPort 4001\n", {.port = 4000, .partnerPort = 4001}},
        {"partnerAddress 192.168.1.20\r\n", {.partnerAddress = "192.168.1.20"}},
        {"table yes\ntable 1\n", {}},
        {"port 0\nport 65536\nport -1\nport 12x\n", {}},
        {"# a note\nport 5000 5001\ntable true\n", {.table = true}},
    };
    for (const Case& test : cases) EXPECT_EQ(TableSettings::parse(test.text), test.read) << test.text;
}

TEST(TableSettings, TheDefaultsStandWhereThereIsNoFile) {
    const auto file = std::filesystem::path(testing::TempDir()) / "settings-test" / "settings.txt";
    // A file left by an earlier run would be read here.
    std::filesystem::remove_all(file.parent_path());
    EXPECT_EQ(TableSettings::read(file), TableSettings{});
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes as this statement ends, so the text is written out before the
    // read.
    std::ofstream(file) << "table true\nport 9300\n";
    EXPECT_EQ(TableSettings::read(file), (TableSettings{.table = true, .port = 9300}));
}

}  // namespace
}  // namespace hx
