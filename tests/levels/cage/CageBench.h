#pragma once

#include "LevelBase913.h"
#include "playtest/Player.h"
#include "support/GameFixture.h"

namespace hx {

/// Runs one puzzle on the bench, under the real controller, for a Player to work.
class CageBench : public GameFixture {
protected:
    using Bench = LevelBase913;

    /// `make` is the level's set-up, and answers the puzzle, which is then processed on every event.
    template <class Make, class Puzzle = std::invoke_result_t<Make>>
    Puzzle& run(Make make) {
        const auto puzzle = std::make_shared<std::optional<Puzzle>>();
        onInit = [=] {
            Bench::initLevel();
            puzzle->emplace(make());
        };
        onEvent = [=] {
            takeItem(nullptr, Bench::itemWand);
            (*puzzle)->process();
        };
        start("CageBench");
        player.emplace(finger().game);
        return **puzzle;
    }

    static ElementList some(const ElementList& family, std::initializer_list<int> numbers) {
        ElementList members;
        for (const int number : numbers) members.push_back(family[number]);
        return members;
    }

    /// The place on which an element stands, or -1.
    static int placeOf(const Element* element) {
        return indexOf(Bench::placeList, getClosestElement(element, Bench::placeList, {.minimumDistance = 0}));
    }

    std::optional<Player> player;
};

}  // namespace hx
