/*
 * Shows the hints and buttons for placing the box in AR. The placement's state is
 * `Game::currentSetupState2`: `Play` moves it on, and `onUpdate` reads it anew each frame and lets
 * one of three methods choose what is seen, for a lone player, the leader or the partner. Each of
 * them hands `apply` a row of flags for the whole screen. `onAwake` has to fill the references
 * before any of this runs.
 */
#include "game/PlaceCageScreen.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Actions.h"
#include "game/Game.h"
#include "network/NetClient.h"

namespace hx {

HX_UI_OPERATIONS(PlaceCageScreen, Play);

namespace {

// The rows below fill these flags by position. All are bools, so a changed order would still
// compile and show the wrong things. `noPartnerText` has no flag, because `apply` hides it every
// time.
struct Shown {
    bool waiting, moveDevice, panel, placeText, look, moveText, standPicture, placeButton, playButton;
};

}  // namespace

void PlaceCageScreen::onAwake() {
    SceneObject& screen = object();
    waitingForOtherText = screen.require("WaitingForOtherText");
    moveDeviceAroundText = screen.require("MoveDeviceAroundText");
    noPartnerText = screen.require("NoPartnerText");
    placeCageScreen = screen.require("Panel");
    placeCageButton = screen.require("PlaceButton");
    playButton = screen.require("PlayButton");
    placeCageText = screen.require("PlaceText");
    moveCageText = screen.require("MoveText");
    arCagePosition = screen.require("StandPicture");
    arLookLocation = screen.require("LookPicture");
}

void PlaceCageScreen::Play() {
    if (Game::isMenuScene()) return;
    // A reference, so the assignments below change the game's own state.
    SetupState& state = Game::currentSetupState2;
    // Both buttons end here, and the state decides what a press means: the first fixes the spot,
    // the second ends the move. In any other state a press does nothing. After the second, a
    // two-player level still has to wait for the partner, while a lone player is done.
    if (state == SetupState::PlacingCage) {
        state = SetupState::MovingCage;
    } else if (state == SetupState::MovingCage) {
        state = Game::isMultiplayerLevel(Game::currentSelectedLevel) ? SetupState::WaitForOther : SetupState::SetupDone;
    }
}

void PlaceCageScreen::onUpdate() {
    if (Game::isMenuScene()) return;
    const SetupState state = Game::currentSetupState2;
    // Without a placement the screen stays as it was; a finished one switches the whole object
    // off.
    if (state == SetupState::None) return;
    if (state == SetupState::SetupDone) return object().setActive(false);
    const bool notFading = !Game::isFadingToBlack();
    if (!Game::isMultiplayerLevel(Game::currentSelectedLevel)) {
        showAlone(notFading);
    } else if (NetClient::isKing) {
        showLeader(notFading);
    } else {
        showPartner(notFading);
    }
}

namespace {

void apply(const PlaceCageScreen& screen, const Shown& shown) {
    screen.waitingForOtherText->setActive(shown.waiting);
    screen.moveDeviceAroundText->setActive(shown.moveDevice);
    // Hidden on every call, so whoever wants this text must show it after `apply`.
    screen.noPartnerText->setActive(false);
    screen.placeCageScreen->setActive(shown.panel);
    screen.placeCageText->setActive(shown.placeText);
    screen.arLookLocation->setActive(shown.look);
    // The picture's own line makes way for the place hint when both are shown.
    if (SceneObject* caption = screen.arLookLocation->find("Caption")) caption->setActive(!shown.placeText);
    screen.moveCageText->setActive(shown.moveText);
    screen.arCagePosition->setActive(shown.standPicture);
    screen.placeCageButton->setActive(shown.placeButton);
    screen.playButton->setActive(shown.playButton);
}

}  // namespace

void PlaceCageScreen::showAlone(bool notFading) {
    switch (Game::currentSetupState2) {
        case SetupState::LookingForLocation:
            // The third and fifth flags are the panel and the look picture, which both stay hidden
            // during a fade to black. The place text is off, so the picture keeps its caption.
            return apply(*this, {false, false, notFading, false, notFading, false, false, false, false});
        case SetupState::PlacingCage: return apply(*this, {false, false, true, true, false, false, false, true, false});
        case SetupState::MovingCage: return apply(*this, {false, false, true, false, false, true, true, false, true});
        default:
            // Waiting has no place alone: only the hints that every frame hides go.
            waitingForOtherText->setActive(false);
            moveDeviceAroundText->setActive(false);
    }
}

void PlaceCageScreen::showLeader(bool notFading) {
    switch (Game::currentSetupState2) {
        case SetupState::LookingForLocation:
            // Unlike a lone player, the leader sees the place text together with the look picture,
            // and `apply` therefore hides the caption.
            return apply(*this, {false, false, notFading, notFading, notFading, false, false, false, false});
        case SetupState::PlacingCage: return apply(*this, {false, false, true, true, false, false, false, true, false});
        case SetupState::MovingCage: return apply(*this, {false, false, true, false, false, true, true, false, true});
        case SetupState::WaitForOther:
            return apply(*this, {true, false, true, false, false, false, false, false, false});
        // Any other state keeps what the last frame showed.
        default: return;
    }
}

void PlaceCageScreen::showPartner(bool notFading) {
    // Tested before the state, since a failed link overrides every hint that asks the partner to
    // wait or move.
    if (NetClient::linkFailed) {
        // No partner can come, so none places the box: the screen says why instead of waiting for ever.
        apply(*this, {false, false, true, false, false, false, false, false, false});
        // This must follow `apply`, which has just hidden the text.
        noPartnerText->setActive(true);
        return;
    }
    // The waiting text shows only while the state is `MovingCage`. In the other states the hint to
    // move the device takes its place, except during a fade. The partner gets neither button in
    // any state.
    const bool standing = Game::currentSetupState2 == SetupState::MovingCage;
    apply(*this, {standing, !standing && notFading, true, false, false, false, false, false, false});
}

HX_SCRIPT(PlaceCageScreen);

}  // namespace hx
