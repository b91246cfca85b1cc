#pragma once

#include <array>
#include <memory>

#include "boxgame/BoxAudio.h"
#include "boxgame/HexcrateUtils.h"
#include "framework/LevelBase.h"
#include "game/LevelDelegates.h"
#include "levels/box/frame/BoxShell.h"

namespace hx {

/// How much of the box rules a box that no pack lists runs.
enum class BoxRules {
    /// None at all.
    none,
    /// Only the ending. Its flag and its level-end timer are cleared at set-up, so that an ending earlier in the run
    /// cannot keep this one from playing, and the box runs the timer itself, so that the ending finishes the level.
    endingOnly,
    /// The box rules' set-up and, at the end of every event, their step, with every puzzle at no progress.
    full,
};

/// The frame of a box that no pack lists, and whose layout is not the campaign's. A level derives from it and brings:
///
/// - members and a constructor, which are its set-up: a new object is made for every play, after the binding;
/// - `void process()`, which runs its parts on every event;
/// - where it carries items, `void processItems()`, which runs before `process` and hands them out and takes them back
///   with the steps of `levels/items/ItemSteps.h`, as a cage does;
/// - `static constexpr BoxRules rules`, and for `full` the number of puzzles the box rules count, `puzzles`;
/// - `static constexpr bool remembersPlate` where a jigsaw plate that was taken in an earlier play stays away;
/// - `static constexpr bool setsUp = false` for a layout that nothing runs: no binding, no level object, no events.
///
/// A box in the campaign's layout runs on `BoxLevel` instead.
template <class Level, class Binding>
class UnlistedBox : public Binding {
public:
    static constexpr BoxRules rules = BoxRules::none;
    static constexpr size_t puzzles = 1;
    static constexpr bool remembersPlate = false;
    static constexpr bool setsUp = true;

    static void init() {
        if constexpr (!Level::setsUp) return;
        LevelBase::initBase();
        Binding::initLevel();
        if constexpr (Level::rules == BoxRules::endingOnly) {
            BoxEnding::EndingInit();
            BoxEnding::CheckLoadNextLevelInit();
        }
        level = std::make_unique<Level>();
        if constexpr (Level::remembersPlate) {
            if (BoxShell::plateWasTaken()) LevelBase::setToHotspot(Binding::ItemPlatePickup, 1);
        }
        // The box rules' set-up gives the parts their sounds; without it the box does so itself.
        if constexpr (Level::rules != BoxRules::full) BoxAudio::PartSoundsInit();
        if constexpr (Level::rules == BoxRules::full) {
            HexcrateUtils::Init({Binding::camASide, Binding::camBSide, Binding::camCSide, Binding::camDSide},
                                Binding::Box, Binding::TableTop);
        }
    }

    static void processEvent(InteractionEvent type) {
        if constexpr (!Level::setsUp) return;
        LevelBase::currentEventType = type;
        if constexpr (requires(Level & box) { box.processItems(); }) level->processItems();
        level->process();
        if constexpr (Level::rules == BoxRules::endingOnly) {
            if (type == InteractionEvent::Update) BoxEnding::CheckLoadNextLevelUpdate(Binding::top);
        } else if constexpr (Level::rules == BoxRules::full) {
            // Only the length of the step counts is read.
            static constexpr std::array<int, Level::puzzles> none{};
            HexcrateUtils::Update(Binding::camOverview, Binding::Box, Binding::top, none, none);
        }
    }

protected:
    /// The view of the whole box, and the close-up of each side from its tap area.
    static void registerSides() {
        LevelBase::registerZoomArea(nullptr, Binding::camOverview);
        LevelBase::registerZoomArea(Binding::ASide, Binding::camASide);
        LevelBase::registerZoomArea(Binding::BSide, Binding::camBSide);
        LevelBase::registerZoomArea(Binding::CSide, Binding::camCSide);
        LevelBase::registerZoomArea(Binding::DSide, Binding::camDSide);
    }

    static inline std::unique_ptr<Level> level;
};

}  // namespace hx
