// The files that the game reads and might find damaged, each in turn, in a level of the first pack.

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTable.h"
#include "engine/core/Files.h"
#include "engine/platform/WindowSettings.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "game/AchievementBook.h"
#include "game/Game.h"
#include "game/Services.h"
#include "network/TableSettings.h"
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

/// What stands at a file's path in place of the file: an endless device, a pipe that nobody writes, or a folder.
enum class NoFile { Zero, Pipe, Folder };
constexpr NoFile noFiles[] = {NoFile::Zero, NoFile::Pipe, NoFile::Folder};

void plant(const fs::path& path, NoFile kind) {
    fs::create_directories(path.parent_path());
    std::error_code ignored;
    fs::remove(path, ignored);
    switch (kind) {
        case NoFile::Zero: fs::create_symlink("/dev/zero", path); break;
        case NoFile::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        case NoFile::Folder: fs::create_directory(path); break;
    }
}

struct DamagedFile {
    std::string asset;
    Bytes content;
    Outcome outcome;
    /// What else the player sees, with the level on show.
    std::function<void(Player&)> check = {};
    /// Log lines that name the file by its path: a keyframe file with the wrong mark is read on, and fails again.
    int lines = 1;
    /// Stands in the file's place, where `content` is not written.
    std::optional<NoFile> noFile = {};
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
        if (file.noFile) return plant(folder.path / file.asset, *file.noFile);
        fs::create_directories((folder.path / file.asset).parent_path());
        std::error_code ignored;
        fs::remove(folder.path / file.asset, ignored);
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

void expectNoHints(Player& player) {
    player.press("HelpButton");
    player.press("hintScreen/Play");
    EXPECT_TRUE(Scenes::find("Unavailable"));
}

/// Each file of the level, damaged, and then replaced by each of what is no file.
std::vector<DamagedFile> levelFiles() {
    std::vector<DamagedFile> files{
        {"scenes/Level52.scene", noise, Outcome::Closed},
        {"scenes/Level52.scene", halfOf("scenes/Level52.scene"), Outcome::Closed},
        {"keyframes/Level52.taf", noise, Outcome::PlaysOn, {}, 2},
        {"Walkthroughs/Level52hints.bundle", noise, Outcome::PlaysOn, expectNoHints},
    };
    for (const NoFile kind : noFiles) {
        files.push_back({.asset = "scenes/Level52.scene", .outcome = Outcome::Closed, .noFile = kind});
        files.push_back({.asset = "keyframes/Level52.taf", .outcome = Outcome::PlaysOn, .noFile = kind});
        files.push_back({.asset = "Walkthroughs/Level52hints.bundle",
                         .outcome = Outcome::PlaysOn,
                         .check = expectNoHints,
                         .noFile = kind});
    }
    return files;
}

INSTANTIATE_TEST_SUITE_P(, DamagedFiles, testing::ValuesIn(levelFiles()),
                         [](const testing::TestParamInfo<DamagedFile>& info) { return std::to_string(info.index); });

TEST_F(DamagedFiles, ALanguageFileThatIsEmptyOrBrokenOrNoFileGivesWayToEnglish) {
    Localization::systemLanguage = std::string(Localization::DEFAULT_LANGUAGE);
    Localization::currentLanguage.clear();
    Localization::init();
    const std::string english = Localization::lookupInDictionary("menuPlay");
    ASSERT_EQ(english, "Play");
    const auto broken = [](std::string_view content) {
        return DamagedFile{.content = Bytes(asBytes(content).begin(), asBytes(content).end())};
    };
    std::vector<DamagedFile> damages{broken(""), broken("menuPlay: \"Spielen\n\"")};
    for (const NoFile kind : noFiles) damages.push_back({.noFile = kind});
    // English has no other file to give way to, and so the program's own texts stand in.
    for (const std::string_view language : {"German", "English"}) {
        for (DamagedFile damaged : damages) {
            damaged.asset = fmt::format("Languages/{}.txt", language);
            damage(damaged);
            LogCapture log;
            Localization::systemLanguage = language;
            Localization::currentLanguage.clear();
            Localization::init();
            EXPECT_EQ(Localization::lookupInDictionary("menuPlay"), english) << damaged.asset;
            EXPECT_EQ(Localization::translate("%#menuCredits%!"), "Credits!") << damaged.asset;
            EXPECT_TRUE(log.contains((folder.path / damaged.asset).string())) << damaged.asset;
            fs::remove_all(folder.path / damaged.asset);
        }
    }
    Localization::systemLanguage = std::string(Localization::DEFAULT_LANGUAGE);
    Localization::currentLanguage.clear();
    Localization::init();
}

// Those beside the save: each in turn is no file, and the game goes on without it and names it.
TEST_F(DamagedFiles, ThePlayersFilesThatAreNoFileAreLeftUnreadAndNamed) {
    PlayerSave::setDataFolder(folder.path);
    const struct {
        std::string_view name;
        std::function<void(const fs::path&)> read;
    } files[] = {
        {PlayerSave::SAVE_FILE_NAME,
         [](const fs::path&) {
             PlayerSave::forget();
             PlayerSave::init();
             EXPECT_TRUE(*PlayerSave::current == PlayerSave{});
         }},
        {AchievementBook::fileName,
         [](const fs::path&) {
             AchievementBook::forget();
             EXPECT_FALSE(AchievementBook::has("anything"));
         }},
        {TableSettings::FILE_NAME, [](const fs::path& path) { EXPECT_EQ(TableSettings::read(path), TableSettings{}); }},
        {"window.txt", [](const fs::path& path) { EXPECT_EQ(WindowSettings::read(path), WindowSettings{}); }},
    };
    for (const auto& [name, read] : files) {
        for (const NoFile kind : noFiles) {
            const fs::path path = folder.path / name;
            plant(path, kind);
            LogCapture log;
            read(path);
            EXPECT_TRUE(log.contains(path.string())) << name;
            fs::remove_all(path);
            for (const auto& entry : fs::directory_iterator(folder.path)) fs::remove_all(entry.path());
        }
    }
    AchievementBook::forget();
    PlayerSave::forget();
    PlayerSave::setDataFolder({});
}

// The game keeps these for the whole process once it has read them, so each is read here under a name of its own.
TEST_F(DamagedFiles, AreSilentOrPlainOrNoneAndNamedByTheirPath) {
    const auto expectOneLineNaming = [&](const LogCapture& log, std::string_view asset) {
        EXPECT_EQ(log.count(LogLevel::Error), 1) << asset;
        EXPECT_TRUE(log.contains((folder.path / asset).string())) << asset;
    };
    std::vector<DamagedFile> damages{{.content = noise}, {.content = {}}};
    for (const NoFile kind : noFiles) damages.push_back({.noFile = kind});
    int number = 0;
    for (DamagedFile damaged : damages) {
        const auto put = [&](std::string asset) {
            damaged.asset = std::move(asset);
            damage(damaged);
        };
        put("art/broken.png");
        put("sounds/broken.wav");
        put("audio/broken.table");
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
            const std::string name = fmt::format("broken{}", ++number);
            put("templates/" + name + ".scene");
            EXPECT_EQ(SceneLibrary::buildTemplate(name)->childCount(), 0);
            EXPECT_EQ(SceneLibrary::buildTemplate(name)->childCount(), 0);
            expectOneLineNaming(log, "templates/" + name + ".scene");
        }
    }
}

// The game keeps its fonts for the whole process once it has read them, so each is read in a process of its own.
TEST_F(DamagedFiles, AFontThatIsNoFileGivesWayToAnotherOfTheGames) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const NoFile kind : noFiles) {
        const fs::path path = folder.path / "fonts/display.ttf";
        plant(path, kind);
        const auto drawsWithAnother = [&] {
            LogCapture log;
            const ui::Glyph glyph = ui::Fonts::find(U'A', ui::Face::Display);
            const bool drawn = ui::Fonts::capHeight(ui::Face::Display) > 0 && ui::Fonts::advance(glyph) > 0;
            std::exit(drawn && log.count(LogLevel::Error) == 1 && log.contains(path.string()) ? 0 : 1);
        };
        EXPECT_EXIT(drawsWithAnother(), testing::ExitedWithCode(0), "");
        fs::remove_all(path);
    }
}

// The game keeps these lists for the whole process once it has read them, so each is read in a process of its own.
TEST_F(DamagedFiles, ListsThatAreNoFileAreEmptyAndNamed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const NoFile kind : noFiles) {
        for (const std::string_view asset : {"links.txt", "scenes/order.txt"}) {
            const fs::path path = folder.path / asset;
            plant(path, kind);
            const auto readsNone = [&] {
                LogCapture log;
                const bool none = asset == "links.txt" ? !Services::hasGameService() : Scenes::buildCount() == 0;
                std::exit(none && log.count(LogLevel::Error) == 1 && log.contains(path.string()) ? 0 : 1);
            };
            EXPECT_EXIT(readsNone(), testing::ExitedWithCode(0), "") << asset;
            fs::remove_all(path);
        }
    }
}

}  // namespace
}  // namespace hx
