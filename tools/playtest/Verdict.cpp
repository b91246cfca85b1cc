#include "boxgame/HexcrateUtils.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "game/LevelRegistry.h"
#include "playtest/Playthrough.h"
#include "playtest/Solutions.h"

// Whether a solution won its level is a judgement, and may read the rules; the solution itself could not.

namespace hx {

std::string Solutions::unwon(const std::string& scene, std::string_view who) {
    if (!isEndless(scene)) {
        // A two-player box goes back to the menu as soon as it ends: its win is what the save records.
        const std::optional<int> position = LevelRegistry::positionOfScene(scene);
        const bool recorded = isDuo(scene) && position && PlayerSave::current->levelsFinished[*position] != 0;
        // The cages' tutorial is watched on into the menu that follows it.
        const bool finished = LevelBase::levelCompleted || Playthrough::levelFinished;
        return finished || recorded ? "" : fmt::format("the {} ends before the level does", who);
    }
    if (LevelBase::levelCompleted) return "a level that never ends has finished";
    for (int puzzle = 0; Part::find(fmt::format("FrameLight{}", puzzle)); ++puzzle) {
        if (!HexcrateUtils::puzzleFinished[puzzle])
            return fmt::format("the {} leaves puzzle {} unfinished", who, puzzle);
    }
    return "";
}

void Solutions::play(const std::string& scene, Player& player) {
    // A campaign plays many levels in one run: only this one's end counts.
    Playthrough::levelFinished = LevelBase::levelCompleted;
    follow(scene, player);
    // The verdict may look at the rules; the solution could not.
    if (const std::string failure = unwon(scene, "solution"); !failure.empty()) throw PlayFailure(failure);
    const Element* plate = Part::find("ItemPlatePickup");
    if (plate && plate->visible) throw PlayFailure("the jigsaw plate was left behind");
}

}  // namespace hx
