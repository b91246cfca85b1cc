// The files that the game reads and might find damaged, each in turn, in a level of the first pack.

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cstdlib>
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTable.h"
#include "engine/core/Files.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "game/Game.h"
#include "playtest/Player.h"
#include "support/ScratchFolder.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

/// Bytes that no reader of the game takes for its own.
const Bytes noise = [] {
    Bytes bytes(3000);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 131 + 7);
    return bytes;
}();

/// Where a level goes on, and where it is closed with the loader's ticket.
enum class Outcome { PlaysOn, Closed };

struct DamagedFile {
    std::string asset;
    Bytes content;
    Outcome outcome;
    /// What else the player sees, with the level on show.
    std::function<void(Player&)> check = {};
    /// Log lines that name the file by its path: a keyframe file with the wrong mark is read on, and fails again.
    int lines = 1;
};

/// The copy of a baked file with the first half of its bytes only.
Bytes halfOf(std::string_view asset) {
    Bytes bytes = Assets::read(asset);
    bytes.resize(bytes.size() / 2);
    return bytes;
}

bool showsErrorScreen() {
    const SceneObject* screen = Scenes::find("Loader/ErrorScreen");
    return Scenes::activeName() == "Ads" && screen && screen->activeInHierarchy();
}

class DamagedFiles : public testing::TestWithParam<DamagedFile> {
protected:
    void SetUp() override { Assets::overlay = folder.path; }
    void TearDown() override { Assets::overlay.clear(); }

    void damage(const DamagedFile& file) {
        fs::create_directories((folder.path / file.asset).parent_path());
        writeFileIfChanged(folder.path / file.asset, file.content);
    }

    ScratchFolder folder;
};

TEST_P(DamagedFiles, LeaveAGameThatGoesOnAndTellsThePlayer) {
    const DamagedFile& file = GetParam();
    damage(file);
    Playthrough game({"Ads"}, {}, [] { Game::currentSelectedLevel = 1; });
    Player player(game);
    if (file.outcome == Outcome::Closed) {
        for (int step = 0; step < 1200 && !showsErrorScreen(); ++step) game.step();
        ASSERT_TRUE(showsErrorScreen()) << file.asset;
        player.press("ErrorScreen/ToMenu");
        player.wait(2);
        EXPECT_EQ(Scenes::activeName(), Game::MenuSceneName);
    } else {
        for (int step = 0; step < 1200 && Scenes::activeName() != "Level52"; ++step) game.step();
        player.waitUntilFree();
        EXPECT_EQ(Scenes::activeName(), "Level52");
        if (file.check) file.check(player);
    }
    const std::string path = (folder.path / file.asset).string();
    const auto naming = [&](const LogCapture::Entry& entry) { return entry.text.find(path) != std::string::npos; };
    EXPECT_EQ(std::ranges::count_if(game.log.entries, naming), file.lines) << file.asset;
}

INSTANTIATE_TEST_SUITE_P(, DamagedFiles,
                         testing::Values(DamagedFile{"scenes/Level52.scene", noise, Outcome::Closed},
                                         DamagedFile{"scenes/Level52.scene", halfOf("scenes/Level52.scene"),
                                                     Outcome::Closed},
                                         DamagedFile{"keyframes/Level52.taf", noise, Outcome::PlaysOn, {}, 2},
                                         DamagedFile{"Walkthroughs/Level52hints.bundle", noise, Outcome::PlaysOn,
                                                     [](Player& player) {
                                                         player.press("HelpButton");
                                                         player.press("hintScreen/Play");
                                                         EXPECT_TRUE(Scenes::find("Unavailable"));
                                                     }}),
                         [](const testing::TestParamInfo<DamagedFile>& info) { return std::to_string(info.index); });

TEST_F(DamagedFiles, ALanguageFileThatIsEmptyOrBrokenGivesWayToEnglish) {
    Localization::systemLanguage = std::string(Localization::DEFAULT_LANGUAGE);
    Localization::currentLanguage.clear();
    Localization::init();
    const std::string english = Localization::lookupInDictionary("menuPlay");
    for (const std::string_view content : {"", "menuPlay: \"Spielen\n\""}) {
        damage({"Languages/German.txt", Bytes(asBytes(content).begin(), asBytes(content).end()), Outcome::PlaysOn});
        LogCapture log;
        Localization::systemLanguage = "German";
        Localization::init();
        EXPECT_EQ(Localization::lookupInDictionary("menuPlay"), english);
        EXPECT_TRUE(log.contains((folder.path / "Languages/German.txt").string()));
        Localization::systemLanguage = std::string(Localization::DEFAULT_LANGUAGE);
        Localization::init();
    }
}

// The game keeps these for the whole process once it has read them, so each is read here under a name of its own.
TEST_F(DamagedFiles, AreSilentOrPlainOrNoneAndNamedByTheirPath) {
    const auto expectOneLineNaming = [&](const LogCapture& log, std::string_view asset) {
        EXPECT_EQ(log.count(LogLevel::Error), 1) << asset;
        EXPECT_TRUE(log.contains((folder.path / asset).string())) << asset;
    };
    for (const Bytes& content : {noise, Bytes{}}) {
        damage({"art/broken.png", content, Outcome::PlaysOn});
        damage({"sounds/broken.wav", content, Outcome::PlaysOn});
        damage({"audio/broken.table", content, Outcome::PlaysOn});
        {
            LogCapture log;
            const auto picture = Texture::load("broken");
            EXPECT_EQ(picture->pixels().size(), static_cast<size_t>(picture->width() * picture->height()));
            expectOneLineNaming(log, "art/broken.png");
        }
        {
            LogCapture log;
            const AudioClip clip("broken");
            EXPECT_EQ(clip.length(), 0);
            EXPECT_TRUE(clip.readSamples().empty());
            expectOneLineNaming(log, "sounds/broken.wav");
        }
        {
            LogCapture log;
            EXPECT_EQ(buildFromAudioTable<int>("broken", [](const Data&) { return 1; }), 0);
            expectOneLineNaming(log, "audio/broken.table");
        }
        {
            LogCapture log;
            const std::string name = content.empty() ? "broken" : "brokenToo";
            damage({"templates/" + name + ".scene", content, Outcome::PlaysOn});
            EXPECT_EQ(SceneLibrary::buildTemplate(name)->childCount(), 0);
            EXPECT_EQ(SceneLibrary::buildTemplate(name)->childCount(), 0);
            expectOneLineNaming(log, "templates/" + name + ".scene");
        }
    }
}

}  // namespace
}  // namespace hx
