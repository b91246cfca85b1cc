/*
 * Walks through the menu as a player would and checks which screens open, what they show and which
 * level is started. Each test starts a Playthrough in a chosen scene, with an optional function
 * that prepares the save or the static state first, and a MenuVisitor then presses, opens and
 * leaves screens by name. The menu's decisions are read from static members of the game, such as
 * the selected level. Two-player tests replace the connection with a fake link and put packages
 * into it by hand.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Audio.h"
#include "framework/Localization.h"
#include "frontend/NotesScreen.h"
#include "frontend/menu/Menu.h"
#include "game/Game.h"
#include "game/MenuSecret.h"
#include "network/NetClient.h"
#include "network/NetSerialized.h"
#include "network/TarnAR.h"
#include "playtest/Allocations.h"
#include "playtest/MenuVisitor.h"
#include "playtest/Sight.h"
#include "playtest/Solutions.h"
#include "support/FakeLink.h"
#include "support/ScratchFolder.h"

namespace hx {
namespace {

constexpr const char* menuScene = "LevelSelect";

// Asks whether the player can see the object, not just whether it exists.
bool isShown(std::string_view name) {
    return sight::findShown(name) != nullptr;
}

// Searches below the menu, so the menu scene has to be running. A label that is missing altogether
// is an error, unlike with isShown.
const std::string& textOf(std::string_view name) {
    return Menu::instance->object().require<ui::Text>(name)->text;
}

// Given to a game as its preparation, so that the first level chosen starts at once and not the
// tutorial.
void finishTutorial() {
    PlayerSave::current->tutorialFinished = true;
}

TEST(Menu, LeadsFromTheLoadingBarIntoALevelAndRemembersItAfterARestart) {
    // Outlives both games, so the second one finds the save file that the first one wrote.
    const ScratchFolder data;
    {
        // The braces end this game before the next begins; what the second one knows can only come
        // from the file.
        Playthrough game({"Loading"}, data.path, finishTutorial);
        MenuVisitor player(game);
        player.waitForScene(menuScene);
        // The menu runs at half the frame rate of a level, and entering a level has to raise it.
        EXPECT_EQ(Engine::targetFrameRate, 30);
        for (auto button : {"StartScreen/Options", "Menu/Settings", "Menu/Music", "Menu/QualityButton"})
            player.press(button);
        player.leave("Menu/SettingsScreen");
        player.leave("Menu/OptionsScreen");
        for (auto button : {"StartScreen/Play", "LevelSelectScreen/Pack0", "LevelDialog/Level0"}) player.press(button);
        player.waitForScene("Level51");
        EXPECT_EQ(Engine::targetFrameRate, 60);
        Solutions::play("Level51", player);
        player.waitForScene("Level52");
        player.waitUntilFree();
        player.press("OptionsButton");
        player.press("MainMenu");
        player.waitForScene(menuScene);
        EXPECT_TRUE(isShown("StartScreen"));
        EXPECT_EQ(game.log.warningsAndErrors(), 0);
    }

    // No preparation this time: the finished tutorial must come from the save as well.
    Playthrough game({"Loading"}, data.path);
    MenuVisitor player(game);
    player.press("StartScreen/Options");
    player.open("Menu/Settings", "Menu/SettingsScreen");
    // Music was pressed once and is off, while the sound was left alone and must still be on.
    EXPECT_FALSE(Audio::soundtrackOn);
    EXPECT_EQ(textOf("Music/Icon"), "volume_off");
    EXPECT_EQ(textOf("Sound/Icon"), "volume_up");
    EXPECT_EQ(textOf("QualityButton/Label"), Localization::lookupInDictionary("qualityHigh"));
    player.leave("Menu/SettingsScreen");
    player.leave("Menu/OptionsScreen");
    player.press("StartScreen/Play");
    player.open("LevelSelectScreen/Pack0", "LevelDialog");
    EXPECT_TRUE(isShown("Level0/Check"));
    EXPECT_FALSE(isShown("Level1/Check"));
    EXPECT_EQ(textOf("StoryButton/Number"), "2/20");
}

TEST(Menu, TheBarNeverJumpsAndAWeakChipGetsLowQuality) {
    Platform::graphics.deviceName = "Mali-T720";
    Playthrough game({"Loading"});
    // The quality is chosen while the game is being set up, so the platform's data can be put back
    // now and does not reach later tests.
    Platform::graphics = {};
    EXPECT_EQ(PlayerSave::current->qualityLevel, 0);

    float shown = 0, cover = 0;
    // The limit of 600 frames ends the loop if loading hangs; the scene check below then fails.
    for (; Scenes::activeName() == "Loading" && game.frames() < 600; game.step()) {
        const float now = Scenes::world().require<ui::Image>("Bar")->fillAmount;
        // exchange returns the value of the frame before, so this is the growth in one frame. At
        // 1/30 a frame the bar needs at least 27 frames to reach 0.9.
        EXPECT_LE(now - std::exchange(shown, now), 1.0f / 30);
        cover = Scenes::world().require<ui::Image>("Overlay")->color.a;
    }
    EXPECT_EQ(Scenes::activeName(), menuScene);
    // Both values were read in the last frame of the loading scene: the bar stops at 0.9, and the
    // cover is almost opaque, which hides the change of scene.
    EXPECT_FLOAT_EQ(shown, 0.9f);
    EXPECT_GT(cover, 0.99f);
}

TEST(Menu, APositionWithoutASceneLoadsTheMenu) {
    // Both scenes load a level by its position, so each must cope with positions that have none.
    for (const char* loader : {"Ads", "BaseRoom"}) {
        for (const int position : {-1, 62, 500, 502}) {
            Playthrough game({loader}, {}, [&] { Game::currentSelectedLevel = position; });
            game.step();
            EXPECT_EQ(Scenes::activeName(), menuScene) << loader << ' ' << position;
        }
    }
}

TEST(Menu, ABaseSceneKeepsItsSceneryUnderTheLevel) {
    Playthrough game({"BaseRoom"}, {}, [] { Game::currentSelectedLevel = 0; });
    // The level is added to the base scene instead of replacing it, so the scenery has to stay and
    // be known as the environment. Only the loader itself goes away.
    EXPECT_EQ(Game::currentEnvironment.get(), Scenes::find("Scenery"));
    MenuVisitor(game).wait(0.1f);
    EXPECT_TRUE(Scenes::find("Cage_51") && Scenes::find("Scenery"));
    EXPECT_FALSE(Scenes::find("Loader"));
    EXPECT_GE(Part("Box")->timelineIndex, 0);
}

TEST(Menu, OpensWithWhatTheLastLevelLeft) {
    struct Case {
        GameToMenu record;
        /// From the top; the back key closes one at a time.
        std::vector<std::string> dialogs;
    };
    // The record may ask for several dialogs at once; they are stacked and listed here from the
    // top. When goToSelect is set, it wins over the pack to be shown. Numbers that stand for no
    // pack are ignored and leave just the level selection.
    const Case cases[]{
        {{.packFinishDialog = 2}, {"PackFinishDialog2"}},
        {{.packFinishDialog = 5, .gameFinishDialog = true}, {"PackFinishDialog5", "GameFinishDialog", "CrossPromo"}},
        {{.epilogueFinishDialog = true}, {"EpilogueFinishDialog", "CrossPromo"}},
        {{.packShowDialog = 3}, {"LevelDialog"}},
        {{.showMP = true}, {"NeedToPlayTutorialScreen"}},
        {{.packShowDialog = 3, .goToSelect = true}, {}},
        // These are no packs.
        {{.packFinishDialog = 6}, {}},
        {{.packFinishDialog = -2}, {}},
        {{.packShowDialog = 7}, {}},
        {{.packShowDialog = -2}, {}},
    };
    for (const Case& each : cases) {
        // The index of the case tells failures apart, as the records have no names.
        SCOPED_TRACE(&each - cases);
        Playthrough game({menuScene}, {}, [&] { Game::gameToMenu = each.record; });
        MenuVisitor player(game);
        // For the second case the back key closes the pack dialog, the game dialog, the promotion
        // and the level selection in turn. Only the fifth press, on the bare start screen, quits.
        for (const std::string& dialog : each.dialogs) player.leave(dialog);
        player.leave("LevelSelectScreen");
        EXPECT_TRUE(isShown("StartScreen"));
        EXPECT_FALSE(Engine::quitRequested);
        player.pressBackKey();
        EXPECT_TRUE(Engine::quitRequested);
    }
}

TEST(Menu, OnePressOfTheBackKeyClosesOneScreenOfALevel) {
    Playthrough game({"Level51"});
    MenuVisitor player(game);
    player.waitUntilFree();
    // Zoomed in before the options are opened, so the zoom lies at the bottom of the pile and is
    // the last thing that the back key undoes.
    player.zoomTo("ASide");
    player.press("OptionsButton");
    for (const auto& [button, screen] : {std::pair{"OptionsScreen/Settings", "SettingsScreen"},
                                         {"OptionsScreen/Notes", "NotesGrid"},
                                         {"OptionsScreen/Achievements", "achievementsScreen(Clone)"}}) {
        player.press(button);
        player.leave(screen);
        // Had one press closed two screens, the options would be gone too.
        EXPECT_TRUE(isShown("OptionsScreen")) << screen;
    }
    player.leave("OptionsScreen");
    EXPECT_TRUE(Game::cameraZoomed);
    player.pressBackKey();
    EXPECT_FALSE(Game::cameraZoomed);
}

TEST(Menu, ClosingTheSecretTextOverTheStartScreenDoesNotQuit) {
    Playthrough game({menuScene});
    MenuVisitor player(game);
    // Set directly, without finding the secret first. The back key must be used up by the text and
    // not reach the start screen below it, where it would quit.
    MenuSecret::SSShowText = true;
    player.wait(3);
    player.pressBackKey();
    EXPECT_FALSE(MenuSecret::SSShowText);
    EXPECT_FALSE(Engine::quitRequested);
}

TEST(Menu, TheSceneIsDrawnOnlyWhileItCanBeSeen) {
    Playthrough game({menuScene});
    MenuVisitor player(game);
    player.open("StartScreen/Play", "LevelSelectScreen");
    player.open("LevelSelectScreen/Pack0", "LevelDialog");
    player.open("StoryButton", "Menu/NotesScreen");
    // The three screens lie on top of each other, so the camera must stay off until the last of
    // them is left. Only then is the scene visible behind the start screen.
    for (auto screen : {"Menu/NotesScreen", "LevelDialog", "LevelSelectScreen"}) {
        EXPECT_EQ(Camera::main(), nullptr) << screen;
        player.leave(screen);
    }
    EXPECT_EQ(Camera::main(), Game::instance->sceneCamera.get());
}

TEST(Menu, AFindIsCelebratedOnce) {
    Playthrough game({menuScene}, {}, [] { PlayerSave::current->playSuitcaseParticles = true; });
    const auto sparkles = [] { return Scenes::world().require<ParticleSystem>("SuitcaseParticles")->isPlaying(); };
    game.step();
    EXPECT_TRUE(sparkles());
    // The same save is still in use, so the flag must have been cleared when the sparkles played.
    Scenes::load(menuScene);
    MenuVisitor(game).wait(0.1f);
    EXPECT_FALSE(sparkles());
}

TEST(Menu, TheCameraIsAskedForBeforeTheTutorialOnATable) {
    Component session;
    // Having a session is what makes AR available. It is declared before the game and so outlives
    // it.
    TarnAR::session = &session;
    Playthrough game({menuScene}, {}, [] { Game::gameToMenu = {.showMP = true}; });
    MenuVisitor player(game);
    Menu& menu = *Menu::instance;
    player.press("NeedToPlayTutorialScreen/Tutorial");
    // The press only asks for permission; the answer comes through the callback, as text.
    EXPECT_FALSE(menu.readyToStartGame);
    menu.CameraPermissionCallback("false");
    player.leave("NoCameraScreen");

    menu.CameraPermissionCallback("true");
    // The refusal started nothing, so the player has to come this way again. With permission
    // given, the tutorial now starts without another question.
    player.open("StartScreen/Play", "NeedToPlayTutorialScreen");
    player.tapAt(*sight::pixelOn(*sight::findShown("NeedToPlayTutorialScreen/Tutorial")));
    EXPECT_TRUE(menu.readyToStartGame && Game::isArMode());
    EXPECT_EQ(Game::currentSelectedLevel, Game::TutorialLevelIndex);
    // No level was chosen on the way to the tutorial, so none is noted to follow it.
    EXPECT_EQ(Game::levelAfterTutorial, -1);
}

TEST(Menu, OnlyTheLeaderOfTwoPlayersChoosesALevel) {
    Playthrough game({menuScene}, {}, [] {
        // With the AR tutorial done and the camera allowed, showMP leads straight to the level
        // dialog and not to the question about the tutorial.
        PlayerSave::current->tutorialFinishedAR = Menu::cameraAvailable = true;
        Game::gameToMenu = {.showMP = true};
    });
    MenuVisitor player(game);
    player.waitFor("LevelDialog");
    EXPECT_EQ(textOf("MPWaitingForAnotherPlayer"), Localization::lookupInDictionary("HXARWarning1"));
    // The partner is there, but this player does not lead: the message changes and the level
    // buttons stay hidden.
    NetClient::isOtherInited = true;
    test::FakeLink::install();
    player.waitFrame();
    EXPECT_EQ(textOf("MPWaitingForAnotherPlayer"), Localization::lookupInDictionary("HXARWarning3"));
    EXPECT_FALSE(isShown("LevelDialog/Level4"));

    NetClient::isKing = true;
    player.waitFor("MPReady");
    // The room's tutorial is still to be played, but two players are never sent there.
    player.tapAt(*sight::pixelOn(*sight::findShown("LevelDialog/Level5")));
    // Places count from 0, and the two-player levels begin at position 115, so Level5 is 115 + 5 =
    // 120.
    EXPECT_EQ(Game::currentSelectedLevel, 120);
}

TEST(Menu, TheLeadersChoiceOfATwoPlayerLevelStartsItHereToo) {
    Playthrough game({menuScene}, {}, [] {
        PlayerSave::current->tutorialFinishedAR = Menu::cameraAvailable = true;
        Game::gameToMenu = {.showMP = true};
    });
    MenuVisitor player(game);
    player.waitFor("LevelDialog");
    test::FakeLink& link = test::FakeLink::install();
    const auto start = [](int position) {
        return NetPackage{NetPackageType::StartLevel, SerializedNetInt::write(NetInt{.number = position})};
    };
    // Position 5 belongs to a level for one player and -7 to none, so neither may start anything.
    link.arrive(start(5));
    link.arrive(start(-7));
    player.waitFrame();
    player.waitFrame();
    EXPECT_FALSE(Menu::instance->readyToStartGame) << "only a two-player level";
    link.arrive(start(121));
    player.waitFrame();
    player.waitFrame();
    EXPECT_TRUE(Menu::instance->readyToStartGame);
    EXPECT_EQ(Game::currentSelectedLevel, 121);
    // A start sent back would ask the leader for a level that the leader has chosen already.
    EXPECT_EQ(link.takeSentTypes(), std::vector{NetPackageType::IsInited}) << "the follower sends no start of its own";
}

// After a dropped connection the leader's start comes in one breath with the placement that followed it; the menu
// must leave that to the level, or both players wait for ever for the partner's anchor.
TEST(Menu, WhatFollowsTheStartOfALevelWaitsForTheLevel) {
    Playthrough game({menuScene}, {}, [] {
        PlayerSave::current->tutorialFinishedAR = Menu::cameraAvailable = true;
        Game::gameToMenu = {.showMP = true};
    });
    MenuVisitor player(game);
    player.waitFor("LevelDialog");
    test::FakeLink& link = test::FakeLink::install();
    const NetPackage height{NetPackageType::StandHeight, SerializedNetStandHeight::write(NetStandHeight{0.3f, 2})};
    link.arrive({NetPackageType::StartLevel, SerializedNetInt::write(NetInt{.number = 121})});
    // These two are queued right behind the start, before the menu has run a single frame.
    link.arrive({NetPackageType::SimulatedAnchorSend});
    link.arrive(height);
    // Several frames give the menu time to take more packages than it should.
    for (int frame = 0; frame < 5; ++frame) player.waitFrame();
    // Has to hold before the queue is read: otherwise the start itself would still be waiting in
    // it.
    ASSERT_TRUE(Menu::instance->readyToStartGame);
    // Reading takes a package out of the queue, so the order is checked too, and the last call
    // shows that nothing was added or repeated.
    EXPECT_EQ(NetClient::pollPackage(), NetPackage{NetPackageType::SimulatedAnchorSend});
    EXPECT_EQ(NetClient::pollPackage(), height);
    EXPECT_EQ(NetClient::pollPackage(), std::nullopt);
}

TEST(Menu, TheDebugButtonsChangeTheSaveFile) {
    const ScratchFolder data;
    Playthrough game({menuScene}, data.path, [] { Engine::debug = true; });
    MenuVisitor player(game);
    player.press("StartScreen/Options");
    player.open("DebugButton", "DebugButtons");
    // Reads the file again after each press, not the save in memory, so a button that changes only
    // the memory fails.
    const auto savedAfter = [&](int button) {
        player.press(fmt::format("DebugButtons/Button{}", button));
        std::ifstream file(data.path / PlayerSave::SAVE_FILE_NAME, std::ios::binary);
        PlayerSave saved;
        PlayerSave::readSave(std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {}), saved);
        return saved;
    };
    // The presses add up in one save, so their order matters: button 1 is counted before button 0
    // finishes all the levels, and button 5, which clears them, comes last.
    EXPECT_EQ(savedAfter(6).gameMode, GameMode::Normal);
    EXPECT_EQ(std::ranges::count(savedAfter(1).levelsFinished, 1), 59);
    EXPECT_EQ(std::ranges::count(savedAfter(2).gemsCollected, 1), 119);
    EXPECT_EQ(std::ranges::count(savedAfter(3).secretIngredientsCollected, 0), 0);
    int slotsInUse = 0;
    for (int slot = 0; slot < PlayerSave::MAX_LEVELS; ++slot) slotsInUse += PlayerSave::isLevelSlotInUse(slot);
    // Some slots of the array belong to no level and must stay unfinished, so the expected number
    // is counted slot by slot.
    EXPECT_EQ(std::ranges::count(savedAfter(0).levelsFinished, 1), slotsInUse);
    EXPECT_EQ(std::ranges::count(savedAfter(4).jigsawCollected, 0), 0);
    EXPECT_EQ(std::ranges::count(savedAfter(5).levelsFinished, 1), 0);
    Engine::debug = false;
}

TEST(Menu, LevelButtonsShowProgressAndPieces) {
    Playthrough game({menuScene}, {}, [] {
        PlayerSave& save = *PlayerSave::current;
        std::fill_n(save.levelsFinished.begin(), 21, 1);
        // A 2 gives a level its check mark but does not count towards the check of the pack. Level
        // 19 is the last of pack 1, so that pack stays unchecked although all its levels have a
        // value.
        save.levelsFinished[19] = save.levelsFinished[22] = 2;
        // Pack 2 starts at piece 40 and each level has two pieces: place 0 owns 40 and 41, place 1
        // owns 42 and 43, place 2 owns 44 and 45.
        for (const int piece : {41, 42, 43, 44}) save.jigsawCollected[piece] = 1;
    });
    MenuVisitor player(game);
    player.open("StartScreen/Play", "LevelSelectScreen");
    EXPECT_TRUE(isShown("PackCheck0"));
    EXPECT_FALSE(isShown("PackCheck1"));

    player.open("LevelSelectScreen/Pack2", "LevelDialog");
    const auto marks = [](int place) {
        std::string shown = textOf(fmt::format("Level{}/Number", place));
        for (auto mark : {"Check", "Gem0", "Gem1", "Gem2", "Gem3"}) {
            if (isShown(fmt::format("Level{}/{}", place, mark))) shown += fmt::format(" {}", mark);
        }
        return shown;
    };
    // Place 0 of pack 2 is level 20, shown as 21. A finished level shows its pieces as Gem2 and
    // Gem3, an unfinished one as Gem0 and Gem1, so one piece looks different before and after.
    EXPECT_EQ(marks(0), "21 Check Gem2");
    EXPECT_EQ(marks(1), "22 Gem0 Gem1");
    EXPECT_EQ(marks(2), "23 Check Gem3");
    EXPECT_EQ(marks(9), "30");

    player.open("StoryButton", "Menu/NotesScreen");
    player.wait(2);
    // In the menu the controller's book is the menu's.
    const NotesScreen* book = Menu::instance->GetNotesScreen();
    EXPECT_EQ(Game::instance->notesScreenRefrence.get(), book);
    // The book opens at the story of the pack whose dialog was open: pack 2 is on page 3.
    EXPECT_EQ(book->currentNoteInView, 3);
    player.leave("Menu/NotesScreen");
    EXPECT_TRUE(isShown("LevelDialog"));
}

TEST(Menu, TheTutorialComesBeforeTheFirstLevelChosen) {
    for (const bool taught : {false, true}) {
        Playthrough game({menuScene}, {}, [&] { PlayerSave::current->tutorialFinished = taught; });
        MenuVisitor player(game);
        // The first dialog must leave nothing behind on its buttons.
        for (auto button :
             {"StartScreen/Play", "LevelSelectScreen/Pack0", "LevelDialog/Close", "LevelSelectScreen/Pack1"})
            player.press(button);
        player.tapAt(*sight::pixelOn(*sight::findShown("LevelDialog/Level3")));
        EXPECT_TRUE(Menu::instance->readyToStartGame);
        EXPECT_EQ(Game::currentSelectedLevel, taught ? 13 : Game::TutorialLevelIndex);
        // An untaught player gets the tutorial first, and the chosen level 13 is kept for
        // afterwards.
        EXPECT_EQ(Game::levelAfterTutorial, taught ? 0 : 13);
    }
}

TEST(Menu, TheTitleFadesInOnlyOnTheFirstVisit) {
    Playthrough game({menuScene});
    MenuVisitor player(game);
    const auto title = [] { return Scenes::world().require<ui::Group>("StartScreen/Title")->alpha; };
    player.wait(0.9f);
    // Still invisible after 0.9 seconds and fully shown by 4.1; on the second visit it is there in
    // the first frame.
    EXPECT_EQ(title(), 0);
    player.wait(3.2f);
    EXPECT_EQ(title(), 1);
    Scenes::load(menuScene);
    player.waitFrame();
    EXPECT_EQ(title(), 1);
}

TEST(Menu, AnIdleStepAllocatesNothing) {
    Playthrough game({menuScene});
    MenuVisitor player(game);
    // Half a minute lets the opening effects end and storage reach its final size. After that even
    // a single allocation in two seconds fails the test.
    player.wait(30);
    const auto before = allocationCount();
    player.wait(2);
    EXPECT_EQ(allocationCount(), before);
}

TEST(Menu, TheModeIsChosenOnlyWhereThereIsAr) {
    {
        // The save asks for AR but there is no session, so the game must fall back on the normal
        // mode and hide the choice.
        Playthrough game({menuScene}, {}, [] { PlayerSave::current->gameMode = GameMode::AR; });
        EXPECT_TRUE(Game::isNormalMode());
        EXPECT_FALSE(isShown("ModeRow"));
    }
    Component session;
    TarnAR::session = &session;
    Playthrough game({menuScene}, {}, [] { PlayerSave::current->gameMode = GameMode::None; });
    MenuVisitor player(game);
    // As long as no mode is chosen there is nothing to play, so the play button waits.
    EXPECT_FALSE(isShown("PlayRow"));
    for (const auto& [toggle, mode] :
         {std::pair{"NormalToggle", GameMode::Normal}, {"ArToggle", GameMode::AR}, {"ArToggle", GameMode::AR}}) {
        player.press(toggle);
        EXPECT_EQ(PlayerSave::current->gameMode, mode);
    }
    player.open("StartScreen/Play", "LevelSelectScreen");
}

TEST(Menu, OnlyDebuggingOffersTheListOfScenes) {
    // Debugging comes first, so the second round also shows that the button does not linger and
    // leaves the static flag off for other tests.
    for (const bool debug : {true, false}) {
        Playthrough game({menuScene}, {}, [&] { Engine::debug = debug; });
        MenuVisitor player(game);
        player.open("StartScreen/Options", "Menu/OptionsScreen");
        EXPECT_EQ(isShown("DebugButton"), debug);
        if (!debug) continue;
        player.press("DebugButton");
        player.open("DebugButtons/Button7", "SceneList");
        EXPECT_FALSE(isShown("LoadingButton"));
        EXPECT_EQ(sight::findShown("LevelSelectButton/Label")->get<ui::Text>()->text, "1\n(LevelSelect)");
        player.open("Level0Button", "Tree");
    }
}

}  // namespace
}  // namespace hx
