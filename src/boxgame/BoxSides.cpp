/*
 * Tracks where the player is looking and which puzzles are done, and derives from both the puzzle
 * a hint should show. `CurrentCameraUpdate` picks the side, `PuzzleFinishedUpdate` latches
 * completion and sends the camera back out, and `WalkthroughUpdate` combines the two results, so
 * it should run after them to see the current state. `cameraElements` has to be filled before the
 * first camera update.
 */
#include "boxgame/BoxSides.h"

#include "boxgame/BoxAudio.h"
#include "boxgame/BoxCommon.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "framework/WalkthroughSystem.h"
#include "game/Game.h"

namespace hx {
namespace {

constexpr int secretGlassPuzzle = 2;
/// The puzzle on each of the sides A, B, C and D. Only the secret level has one on side B.
constexpr std::array puzzleOfSide{0, 3, 2, 1};

}  // namespace

void BoxSides::CurrentCameraUpdate() {
    const Vec3 eye = box::camera().position();
    Element* nearest = nullptr;
    float nearestDistance = infinity;
    for (Element* side : cameraElements) {
        const float away = distance(side->gameObject->position(), eye);
        // The strict comparison lets the earlier side win a tie.
        if (away < nearestDistance) {
            nearest = side;
            nearestDistance = away;
        }
    }
    // Nearness alone is not enough: if the nearest side's camera is not a zoom camera, no side
    // counts as in view.
    currentCamera = Game::isZoomCamera(nearest) ? nearest : nullptr;
}

void BoxSides::PuzzleFinishedInit() {
    Game::blockCameraMovement = false;
    puzzleFinished = {};
    const auto glass =
        std::ranges::find_if(LevelBase::elements, [](Element* element) { return element->localName == "SecretGlass"; });
    SecretGlass = glass == LevelBase::elements.end() ? nullptr : glass->get();
}

void BoxSides::PuzzleFinishedUpdate(std::span<const int> puzzleDonePercentage, std::span<const int> stepsCount) {
    // A new press lifts the block that finishing a puzzle sets below.
    if (Input::pointerWentDown()) Game::blockCameraMovement = false;

    // Counts only in levels with exactly two step counts, and once the glass has left its start
    // position.
    const bool glassOpened = stepsCount.size() == 2 && SecretGlass && !LevelBase::isAtStart(SecretGlass);
    // Bounded by the shorter of the two, so neither the caller's span nor the flags are overrun.
    const int count = static_cast<int>(std::min(puzzleDonePercentage.size(), puzzleFinished.size()));
    for (int puzzle = 0; puzzle < count; ++puzzle) {
        const bool behindGlass = puzzle == secretGlassPuzzle && SecretGlass;
        const bool done = puzzleDonePercentage[puzzle] == 100 || (behindGlass && glassOpened);
        // Applause and unzoom happen on the change to done, not on every update at 100 percent.
        if (!done || puzzleFinished[puzzle]) continue;

        puzzleFinished[puzzle] = true;
        BoxAudio::CheckForSadApplause(puzzle);
        if (behindGlass) continue;  // The player stays to take what the glass held.
        Game::UnzoomCamera();
        Game::blockCameraMovement = true;
    }
}

void BoxSides::WalkthroughInit() {
    SceneObject& root = *Game::instance->cage;
    // The copy is taken before the root is shrunk below.
    SceneObject* copy = WalkthroughSystem::copyPuzzle(root);
    // Hints were recorded, and are shown, at full size.
    if (box::standsOnRealTable()) {
        copy->setLocalScale(Vec3(1));
        root.setLocalScale(Vec3(Game::cageArScale));
    }
    WalkthroughSystem::init(root.get<LevelContainer>(), copy);
    WalkthroughSystem::puzzleCount = Game::currentSelectedLevel == Game::SecretLevelIndex ? 4 : 3;
}

void BoxSides::WalkthroughUpdate() {
    const int puzzleCount = Game::currentSelectedLevel == Game::SecretLevelIndex ? 4 : 3;
    // The count is tested first. Side B maps to puzzle 3, which an ordinary level with three
    // puzzles rejects here.
    const auto isOpen = [&](int puzzle) { return puzzle < puzzleCount && !puzzleFinished[puzzle]; };

    // The side in view takes precedence while its puzzle is unfinished.
    for (size_t side = 0; side < cameraElements.size(); ++side) {
        if (currentCamera && currentCamera.get() == cameraElements[side].get() && isOpen(puzzleOfSide[side])) {
            Game::currentPuzzle = puzzleOfSide[side];
            return;
        }
    }
    // Otherwise the first unfinished puzzle is taken: looking at side A with puzzle 0 done gives
    // puzzle 1. When none is left, `Game::currentPuzzle` keeps its value.
    for (int puzzle = 0; puzzle < puzzleCount; ++puzzle) {
        if (isOpen(puzzle)) {
            Game::currentPuzzle = puzzle;
            return;
        }
    }
}

}  // namespace hx
