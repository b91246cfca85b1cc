#pragma once

#include <memory>

#include "game/LevelDelegates.h"
#include "levels/box/frame/BoxShell.h"

namespace hx {

/// The frame that runs a box. A level derives from it and brings:
///
/// - members and a constructor, which are its set-up: a new object is made for every play, after the binding;
/// - `BoxPuzzles processPuzzles()`, which runs and judges its puzzles on every event;
/// - where it carries items, `void processItems()`, which runs before the puzzles (see `UnlistedBox`);
/// - `static constexpr BoxOptions options`, if it differs from the usual box.
template <class Level, class Binding>
class BoxLevel : public Binding {
public:
    static constexpr BoxOptions options{};

    static void init() {
        LevelBase::initBase();
        Binding::initLevel();
        shell = BoxShell::of<Binding>();
        shell.beginSetUp(Level::options);
        level = std::make_unique<Level>();
        shell.endSetUp(Level::options);
    }

    static void processEvent(InteractionEvent type) {
        LevelBase::currentEventType = type;
        if constexpr (requires(Level & box) { box.processItems(); }) level->processItems();
        Level::processBox();
    }

    static void processBox() {
        auto puzzles = level->processPuzzles();
        shell.process(puzzles, Level::options);
    }

protected:
    static inline BoxShell shell;
    static inline std::unique_ptr<Level> level;
};

}  // namespace hx
