#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "game/Game.h"
#include "game/LevelDelegates.h"
#include "levels/cage/frame/CageShell.h"
#include "levels/cage/frame/CageStages.h"
#include "levels/cage/frame/CageSteps.h"

namespace hx {

/// The frame that runs a cage (docs/cages.md). A level derives from it and brings:
///
/// - members and a constructor, which are its set-up: a new object is made for every play, after the binding;
/// - `CageStages stages`, its steps for every event, made from its table and `cageRows()`: the rows `gem1`, `gem2`,
///   `gem3` and `secretNote` (`cage.takeGem` and `cage.processSecretNote`), which a table writes only where it differs;
/// - `std::vector<ZoomPair> viewsAfterWholeCage`, if it has close-ups that rank after the whole cage, as a secret may;
/// - `static constexpr CageOptions options`, if it differs from the usual cage.
template <class Level, class Binding>
class CageLevel : public Binding {
    static constexpr std::array<std::string_view, 3> gemRows{"gem1", "gem2", "gem3"};

public:
    static constexpr CageOptions options{};

    static void init() {
        LevelBase::initBase();
        Binding::initLevel();
        cage = CageShell::of<Binding>();
        cage.beginSetUp(Level::options);
        level = std::make_unique<Level>();
        if constexpr (requires { level->viewsAfterWholeCage; }) {
            cage.endSetUp(level->viewsAfterWholeCage);
        } else {
            cage.endSetUp();
        }
    }

    static void processEvent(InteractionEvent type) {
        LevelBase::currentEventType = type;
        cage.offerHints(level->stages.chainLength());
        cage.beginEvent();
        level->stages.run();
        cage.endEvent();
        setCurrentPuzzle();
    }

    static void setCurrentPuzzle() {
        const int puzzle = level->stages.currentPuzzle();
        if (Level::options.keepsLastPuzzle && puzzle == level->stages.chainLength()) return;
        Game::currentPuzzle = puzzle;
    }

protected:
    /// What every cage's table holds unless it says otherwise: a gem is taken when it is tapped, and the note once its
    /// door has opened.
    static std::vector<Stage> cageRows() {
        std::vector<Stage> rows;
        for (int gem = 1; gem <= 3; ++gem) {
            rows.push_back({.name = gemRows[gem - 1], .each = [gem] {
                                constexpr const CageOptions& o = Level::options;
                                cage.takeGem(gem, o.gemLaunch[gem - 1], o.gemLaunchRight[gem - 1],
                                             o.gemLaunchUp[gem - 1]);
                            }});
        }
        rows.push_back({.name = "secretNote", .each = [] { cage.processSecretNote(); }});
        return rows;
    }

    static inline CageShell cage;
    static inline std::unique_ptr<Level> level;
};

}  // namespace hx
