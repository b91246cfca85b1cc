/*
 * Plays the whole game through its screens and throws when something that must appear does not.
 * play walks the positions in order, and each step starts from the scene or dialog that the one
 * before has left, so the steps cannot be reordered. Boxes are solved by Solutions, while the
 * menus, the curtain and the jigsaw are worked here by presses and waits.
 */
#include "playtest/Campaign.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Group.h"
#include "framework/PlayerSave.h"
#include "frontend/JigsawPiece.h"
#include "frontend/JigsawScreen.h"
#include "frontend/JigsawShapes.h"
#include "game/FadeScreen.h"
#include "game/Game.h"
#include "playtest/Sight.h"
#include "playtest/Solutions.h"

namespace hx {
namespace {

constexpr int levelsPerPack = 10;

bool isIn(std::string_view scene) {
    return Scenes::activeName() == scene;
}

bool exists(int position) {
    return Scenes::exists(Game::sceneOfPosition(position));
}

void expect(bool holds, std::string_view complaint) {
    if (!holds) throw PlayFailure(std::string(complaint));
}

/// The story's note lies over the curtain: its page is drawn, with its picture and its words.
bool noteIsShown() {
    const SceneObject* page = sight::findShown("FadeScreen/notePanel");
    const auto* group = page ? page->get<ui::Group>() : nullptr;
    // A missing text counts as an empty one, so the note is not taken as shown before its words
    // are there.
    return group && group->enabled() && group->alpha > 0 && sight::shownAlpha("FadeScreen/notePanel/noteImage") > 0 &&
           !sight::shownText("FadeScreen/notePanel/noteText").value_or("").empty();
}

}  // namespace

void Campaign::play() {
    enterMenu();
    const int end = PlayerSave::getMaxLevelCount();
    for (int position = 0; position < end; ++position) {
        const bool opensPack = position % levelsPerPack == 0;
        // Within a pack, a finished box leads straight to the next, so the menu is used only at
        // positions 0, 10, 20 and so on, or where the next box is missing. There the choice is
        // still made, to see that the menu stays, and then the campaign ends without the menu box.
        if (!exists(position) || opensPack) {
            waitForScene(Game::MenuSceneName);
            if (!chooseLevel(position)) return;
        }
        // Choosing the first level is expected to load the tutorial, which then leads to the first
        // box.
        if (position == 0) playLevel(Game::TutorialLevelIndex);
        // The last box leads to the secret box with the story's note, and the secret box closes it with its own.
        const bool last = position + 1 == end;
        playLevel(position, last);
        if (last) playLevel(Game::SecretLevelIndex, true);
        // Position 9 closes pack 0. After the last position this comes behind the secret box,
        // whose completion finishPack checks.
        if ((position + 1) % levelsPerPack == 0) finishPack(position / levelsPerPack);
    }
    openMenuBox();
}

void Campaign::look(std::string_view label, float seconds) {
    player.wait(seconds);
    album.take(label);
}

void Campaign::waitForScene(std::string_view scene) {
    player.waitUntil(fmt::format("the scene {}", scene), [&] { return isIn(scene); });
}

void Campaign::enterMenu() {
    look("loading");
    waitForScene(Game::MenuSceneName);
}

bool Campaign::chooseLevel(int position) {
    player.step(fmt::format("choose level {}", position + 1), [&] {
        look("menu", 5);
        // Either may be up, depending on how the player came to the menu, so each is pressed away
        // only when shown.
        if (sight::findShown("StartScreen")) player.press("StartScreen/Play");
        if (sight::findShown("LevelDialog")) player.press("LevelDialog/Close");
        look("packs");
        // Position 23 is Pack2 and Level3: these names count from 0, while the step's title says
        // level 24.
        player.press(fmt::format("LevelSelectScreen/Pack{}", position / levelsPerPack));
        look("levels");
        const int loads = Scenes::loadCount();
        player.press(fmt::format("LevelDialog/Level{}", position % levelsPerPack));
        // This leaves the lambda only; chooseLevel works out its result again below.
        if (exists(position)) return;
        look("no-such-level", 3);
        // The load count also catches a reload of the menu, which the scene's name would not show.
        expect(Scenes::loadCount() == loads, "a level that does not exist takes the player out of the menu");
    });
    return exists(position);
}

void Campaign::playLevel(int position, bool noteDue) {
    const std::string scene(Game::sceneOfPosition(position));
    player.step(scene, [&] {
        waitForScene(scene);
        look(scene + "-title", 2);
        Player solver(player.game);
        solver.observer.onSight = [&](std::string_view label) {
            if (label == "overview") album.take(scene);
        };
        Solutions::play(scene, solver);
        watchCurtainFall(scene, noteDue);
    });
}

void Campaign::watchCurtainFall(const std::string& scene, bool noteDue) {
    const Ref<FadeScreen> curtain = Game::instance->fadeScreenRefrence;
    if (curtain->fadeTo == FadeTo::NextLevel) look(scene + "-complete", 5);
    // curtain turns null once the fade screen is gone, so the wait ends either with the note or
    // with a lifted curtain; the check below refuses the second when a note is due.
    player.waitUntil("the curtain", [&] { return !curtain || noteIsShown(); });
    expect(curtain || !noteDue, fmt::format("the curtain after {} lifts without the story's note", scene));
    if (!curtain) return;
    look(scene + "-note", 4);
    player.press("notePanel/Continue");
    player.waitUntil("the note to go", [&] { return !curtain; });
}

void Campaign::finishPack(int pack) {
    player.step(fmt::format("pack {}", pack + 1), [&] {
        waitForScene(Game::MenuSceneName);
        look("pack-finished", 5);
        // The game-finish dialog follows the secret box, which the campaign's last box leads to.
        const bool gameFinished = pack + 1 == PlayerSave::getMaxLevelCount() / levelsPerPack;
        if (gameFinished) {
            expect(PlayerSave::current->secretFinished, "the campaign ends without the secret box");
            expect(sight::findShown("GameFinishDialog") != nullptr,
                   "the menu shows no game-finish dialog after the secret box");
            look("game-finished");
        }
        for (const std::string& dialog :
             {fmt::format("PackFinishDialog{}", pack), {"GameFinishDialog"}, {"CrossPromo"}}) {
            if (sight::findShown(dialog)) player.press(dialog + "/Close");
        }
        if (!sight::findShown("LevelDialog")) player.press(fmt::format("LevelSelectScreen/Pack{}", pack));
        look("levels");
        player.press("LevelDialog/StoryButton");
        assemblePicture(pack);
        player.press("ToLevelSelectBackButton");
    });
}

void Campaign::assemblePicture(int pack) {
    const std::string page = fmt::format("Page{}/JigsawScreen", pack + 1);
    look("pieces", 2);
    player.press(page + "/Assemble/Card/AssembleButton");
    player.wait(1);
    // A copy, so that the loop holds even if placing a piece changes the screen's own list.
    const std::vector<Ref<JigsawPiece>> pieces = JigsawScreen::currentScreen->jigsawPieces;
    for (const JigsawPiece* piece : pieces) {
        // With 12 pieces this is the seventh, taken up when six lie in place.
        if (piece == pieces[pieces.size() / 2]) look("assembling");
        const Vec2 home(piece->puzzleIndexX, piece->puzzleIndexY);
        // Half a cell is added to aim at its centre: column 2 lies at 2.5 / jigsawColumns of the
        // parent's width.
        const Vec2 cell = ui::screenArea(piece->object().parent()).at((home + 0.5f) / Vec2(jigsawColumns, jigsawRows));
        player.fingerDown(ui::screenArea(piece->object().child(0)).center());
        player.fingerGlide(cell, 0.4f);
        player.fingerUp();
    }
    expect(PlayerSave::current->jigsawPuzzleDone[pack] == 1, "the picture is not whole with every piece in its place");
    look("picture", 2);
    player.press(fmt::format("Page{}/Poster/On/ToStory", pack + 1));
    look("story");
}

// Follows finishPack, whose last press leads back to the level dialog that is closed first here.
void Campaign::openMenuBox() {
    player.step("the menu box", [&] {
        player.press("LevelDialog/Close");
        player.press("LevelSelectScreen/Back");
        player.waitFor("StartScreen");
        look("start", 2);
        player.approachBox();
        look("uncovered-box");
        player.solveBox();
        look("balloons", 5);
        player.waitUntil("the box's closing words", [] { return Game::instance->superSecretTextCanvasGroup->blocks; });
        look("finale");
    });
}

}  // namespace hx
