/*
 * Runs the hint page: enabling it shows the page for the selected level, PlayHint starts the
 * current puzzle's walkthrough and hides the page meanwhile, and Back stops a running one and
 * closes the screen. The parts are looked up once in onAwake, which has to run before the other
 * methods.
 */
#include "frontend/HintAdScreen.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Actions.h"
#include "framework/LevelBase.h"
#include "framework/WalkthroughSystem.h"
#include "game/LevelRegistry.h"

namespace hx {

void hintAdScreen::onAwake() {
    const SceneObject& screen = object();
    selectionScreen = screen.require("selectionScreen");
    hintScreen = screen.require("hintScreen");
    background = screen.require("background");
    title = screen.require("title");
    optionsButton = screen.require("optionsButton");
    hintsScreenDiamondsButton = screen.require("hintsScreenDiamondsButton");
    hintsScreenNotesButton = screen.require("hintsScreenNotesButton");
}

void hintAdScreen::onEnable() {
    const int position = LevelRegistry::currentSelectedLevel;
    selectionScreen->setActive(false);
    showPage(true);
    showUnavailable(false);
    hintsScreenDiamondsButton->setActive(position != LevelRegistry::SecretLevelIndex &&
                                         position != LevelRegistry::TutorialLevelIndex);
    hintsScreenNotesButton->setActive(false);
}

void hintAdScreen::PlayHint() {
    WalkthroughSystem::loadWalkthrough(LevelRegistry::currentSelectedLevel,
                                       LevelBase::questNames.at(LevelRegistry::currentPuzzle));
    const bool playing = WalkthroughSystem::play();
    // If nothing plays, the page stays up and says that no hint is available.
    showPage(!playing);
    showUnavailable(!playing);
}

void hintAdScreen::Back() {
    // While a walkthrough plays, PlayHint has left the page hidden, so its parts are switched on
    // again before the screen closes.
    if (WalkthroughSystem::isPlaying()) {
        WalkthroughSystem::stop();
        showPage(true);
    }
    object().setActive(false);
}

void hintAdScreen::showPage(bool shown) {
    for (SceneObject* part : {background, title, hintScreen, optionsButton}) part->setActive(shown);
}

void hintAdScreen::showUnavailable(bool shown) {
    // The two texts are always set to opposite states, so one replaces the other.
    hintScreen->require("Unavailable")->setActive(shown);
    hintScreen->require("Explanation")->setActive(!shown);
}

HX_SCRIPT(hintAdScreen);
HX_UI_OPERATIONS(hintAdScreen, PlayHint, Back);

}  // namespace hx
