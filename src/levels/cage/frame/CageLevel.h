#pragma once

#include <memory>

#include "game/Game.h"
#include "game/LevelDelegates.h"
#include "levels/cage/frame/CageShell.h"
#include "levels/cage/frame/CageStages.h"
#include "levels/cage/frame/CageSteps.h"

namespace hx {

/// The frame that runs a cage (docs/cages.md). A level derives from it and brings:
///
/// - members and a constructor, which are its set-up: a new object is made for every play, after the binding;
/// - `CageStages stages`, its steps for every event, among them `cage.takeGem` and `cage.processSecretNote`, which
///   also tell the puzzle that a hint would show;
/// - `std::vector<ZoomPair> viewsAfterWholeCage`, if it has close-ups that rank after the whole cage, as a secret may;
/// - `static constexpr CageOptions options`, if it differs from the usual cage.
template <class Level, class Binding>
class CageLevel : public Binding {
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
    static inline CageShell cage;
    static inline std::unique_ptr<Level> level;
};

}  // namespace hx
