// A cage level played by its solution: load it, stop where a puzzle begins, and play it twice on one save.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Scenes.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "playtest/Solutions.h"
#include "support/ScratchFolder.h"

namespace hx {

template <class Base>
class CageTest : public testing::Test, public Base {
protected:
    struct Stop {};

    explicit CageTest(std::string levelName) : name(std::move(levelName)) {}

    void SetUp() override { load(); }

    void load(const std::filesystem::path& saveFolder = {}, const std::function<void()>& prepare = {}) {
        player.reset();
        game.reset();
        game.emplace(GameSetup{name}, saveFolder, prepare);
        player.emplace(*game);
    }

    /// Follows the solution until it would begin that puzzle; each begins where the hints say it does.
    void playUpTo(int puzzle) {
        player->observer.onPuzzleBegin = [puzzle](int next) {
            EXPECT_EQ(Game::currentPuzzle, next);
            if (next == puzzle) throw Stop();
        };
        EXPECT_THROW(Solutions::play(name, *player), Stop);
        player->observer.onPuzzleBegin = {};
    }

    /// Plays the cage to the menu on a save whose first box is finished, loads it again on that save, and checks that
    /// the gems and the secret note, where the cage has one, are gone from the scene and the box campaign is as it was.
    /// `afterFirst` runs when the first play is over, `afterReload` once the second load has settled; the cage is then
    /// played again. `beforeFirst` may watch the first play.
    void playTwiceOnOneSave(const std::function<void()>& afterFirst, const std::function<void()>& afterReload,
                            const std::function<void()>& beforeFirst = {}) {
        const ScratchFolder folder;
        load(folder.path, [] { PlayerSave::current->levelsFinished[0] = 1; });
        const auto campaign = PlayerSave::current->levelsFinished;
        if (beforeFirst) beforeFirst();
        Solutions::play(name, *player);
        if (afterFirst) afterFirst();
        player->waitUntil("the menu", [] { return Scenes::activeName() == Game::MenuSceneName; });

        load(folder.path);
        player->waitUntilFree();
        EXPECT_EQ(PlayerSave::current->levelsFinished, campaign);
        for (const Element* gem : this->gemList) EXPECT_FALSE(gem->visible);
        if constexpr (requires { Base::noteSecret; }) {
            EXPECT_FALSE(this->noteSecret->visible);
        }
        if (afterReload) afterReload();
        Solutions::play(name, *player);
        EXPECT_EQ(PlayerSave::current->levelsFinished, campaign);
    }

    std::string name;
    std::optional<Playthrough> game;
    std::optional<Player> player;
};

}  // namespace hx
