#include "game/CampaignFlow.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/Audio.h"
#include "framework/PlayerSave.h"
#include "framework/WalkthroughSystem.h"
#include "framework/level/LevelCompletion.h"
#include "game/Analytics.h"
#include "game/FadeScreen.h"
#include "game/Game.h"
#include "game/Services.h"
#include "network/NetClient.h"

namespace hx {
namespace {

constexpr int PACK_SIZE = 10;
/// Asks the menu for the level selection, with whichever pack it showed last.
constexpr int LAST_SHOWN_PACK = 999;
constexpr float CAMERA_MOVE_TIME = 1;
constexpr float CAMERA_TURN_TIME = 0.5f;
constexpr FadeScreen::Options WITH_NOTE{};
constexpr FadeScreen::Options WITHOUT_NOTE{.showNote = false};
constexpr FadeScreen::Options QUICKLY{.secretLevel = true, .delay = -2.5f};
constexpr FadeScreen::Options CAMPAIGN_DONE{.allLevelsJustFinished = true};

struct Exit {
    FadeTo destination;
    FadeScreen::Options fade;
};

Exit toMenu(const GameToMenu& screen, const FadeScreen::Options& fade) {
    Game::gameToMenu = screen;
    return {FadeTo::Menu, fade};
}

Exit toLevel(int position, const FadeScreen::Options& fade) {
    Game::currentSelectedLevel = position;
    return {FadeTo::NextLevel, fade};
}

bool isRecordable(int position) {
    return position >= 0 && position < PlayerSave::MAX_LEVELS;
}

bool isFinished(int position) {
    return isRecordable(position) && PlayerSave::current->levelsFinished[position];
}

bool areFinished(int first, int count) {
    for (int position = first; position < first + count; ++position)
        if (!isFinished(position)) return false;
    return true;
}

void recordFinished(int position) {
    PlayerSave::current->levelsFinished[position] = 1;
    PlayerSave::flush();
}

Exit finishTutorial() {
    PlayerSave& save = *PlayerSave::current;
    (save.gameMode == GameMode::Normal ? save.tutorialFinished : save.tutorialFinishedAR) = true;
    PlayerSave::flush();
    if (Game::levelAfterTutorial == -1) return toMenu({.showMP = true}, WITHOUT_NOTE);
    return toLevel(Game::levelAfterTutorial, WITH_NOTE);
}

bool isRunning(int levelIndex) {
    return Game::instance && Game::instance->levelIndex == levelIndex;
}

/// The cages' tutorial leads back to the menu and writes nothing of the boxes' progress. Its end says that the
/// lesson is complete, and that it was the cage that was opened.
Exit finishCageTutorial() {
    return toMenu(Game::gameToMenuStartScreen(),
                  {.showNote = false, .endPanel = true, .caption = "fadeCageTutorialDone"});
}

/// The cages' last level leads to the menu too, and its curtain says so: the diamond taken, the last cage is open and
/// the cages are done.
Exit finishCageFinalLevel() {
    return toMenu(Game::gameToMenuStartScreen(), {.showNote = false, .endPanel = true, .caption = "fadeCageFinalDone"});
}

Exit finishFaceLevel(int position) {
    if (position == Game::FDTutorialLevelIndex) {
        PlayerSave::current->tutorialFinishedFD = true;
        PlayerSave::flush();
        return toLevel(Game::levelAfterTutorial, WITH_NOTE);
    }
    PlayerSave::saveFaceLevel(position - 1);
    return toMenu({.packShowDialog = LAST_SHOWN_PACK}, WITHOUT_NOTE);
}

/// A box for two players ends as a box of the campaign does, its curtain saying "Complete" (with no piece of the
/// picture, which the two-player boxes do not give), and then leads back to their selection.
Exit finishTwoPlayerLevel(int position) {
    recordFinished(position);
    NetClient::endSession();
    return toMenu({.goToSelect = true}, {.showNote = false, .endPanel = true});
}

Exit finishSecretLevel() {
    const bool firstTime = !std::exchange(PlayerSave::current->secretFinished, true);
    PlayerSave::flush();
    if (!firstTime) return toMenu(Game::gameToMenuStartScreen(), QUICKLY);
    const bool campaignDone = PlayerSave::allLevelsFinished();
    return toMenu({.gameFinishDialog = campaignDone, .epilogueFinishDialog = !campaignDone}, QUICKLY);
}

Exit finishCampaignLevel(int position) {
    const bool replayed = isFinished(position);
    recordFinished(position);
    const int pack = position / PACK_SIZE;
    const bool leadsOn = position % PACK_SIZE != PACK_SIZE - 1 && !isFinished(position + 1);

    if (replayed) return leadsOn ? toLevel(position + 1, WITHOUT_NOTE) : toMenu({.packShowDialog = pack}, WITHOUT_NOTE);
    if (PlayerSave::allLevelsFinished()) {
        if (!PlayerSave::current->secretFinished) return toLevel(Game::SecretLevelIndex, CAMPAIGN_DONE);
        return toMenu({.packFinishDialog = pack, .gameFinishDialog = true}, CAMPAIGN_DONE);
    }
    if (areFinished(pack * PACK_SIZE, PACK_SIZE))
        return toMenu({.packFinishDialog = pack, .packShowDialog = pack}, WITH_NOTE);
    return leadsOn ? toLevel(position + 1, WITH_NOTE) : toMenu({.packShowDialog = LAST_SHOWN_PACK}, WITH_NOTE);
}

/// The cages' ending flight: its fade thanks the player from the position after it, which has no scene, and leads to
/// the menu.
Exit finishFlight(int position) {
    recordFinished(position);
    Game::currentSelectedLevel = position + 1;
    return toMenu(Game::gameToMenuStartScreen(), WITHOUT_NOTE);
}

Exit recordAndChooseExit(int position) {
    if (isRunning(Game::CageTutorialLevelCageIndex)) return finishCageTutorial();
    // The cages' last level, at the secret level's position, leads there too and records no secret level.
    if (isRunning(Game::CageFinalLevelCageIndex)) return finishCageFinalLevel();
    if (position == Game::potLevelIndex) return finishFlight(position);
    if (position == Game::TutorialLevelIndex) return finishTutorial();
    if (Game::isFaceLevel(position - 1)) return finishFaceLevel(position);
    if (Game::isMultiplayerLevel(position)) return finishTwoPlayerLevel(position);
    if (position == Game::SecretLevelIndex) return finishSecretLevel();
    if (!isRecordable(position)) return toMenu(Game::gameToMenuStartScreen(), WITHOUT_NOTE);
    return finishCampaignLevel(position);
}

void reportAchievements() {
    const bool campaignDone = PlayerSave::allLevelsFinished();
    if (campaignDone) Services::saveAchievement(Services::achievementFinishAllLevels);
    if (Game::currentSelectedLevel == Game::SecretLevelIndex)
        Services::saveAchievement(Services::achievementFinishEpilogueLevel);
    if (areFinished(0, 2 * PACK_SIZE)) Services::saveAchievement(Services::achievementPassFirstTwoPacks);
    if (campaignDone && PlayerSave::current->secretFinished)
        Services::saveAchievement(Services::achievementFinishAllEndings);
}

// Handed to the framework as the process starts, as levels and components are registered.
[[maybe_unused]] const bool reported = (LevelCompletion::onFinished = &CampaignFlow::levelFinished, true);

}  // namespace

void CampaignFlow::levelFinished(Element* zoomCam) {
    const int position = Game::currentSelectedLevel;
    Analytics::levelComplete(position);
    if (WalkthroughSystem::isPlaying()) WalkthroughSystem::stop();
    if (position != Game::potLevelIndex) {
        Audio::stopSound(Game::soundtrackSoundId);
        Game::soundtrackSoundId = Audio::INVALID_SOUND_ID;
    }
    if (zoomCam) Game::switchZoomCamera(zoomCam, CAMERA_MOVE_TIME, CAMERA_TURN_TIME);
    Game::hideHud = true;

    const Exit exit = recordAndChooseExit(position);
    if (FadeScreen* fade = Game::instance->fadeScreenRefrence) fade->fadeToBlack(exit.destination, exit.fade);
    reportAchievements();
    Log::message("Level complete! Next level index: {}", Game::currentSelectedLevel);
}

}  // namespace hx
