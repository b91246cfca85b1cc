// A walk through every screen and dialog. Those that a player can reach are opened by pointer, and all that have a way
// back are left by the back key.
#include <set>

#include "boxgame/BoxJigsaw.h"
#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/Group.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/Notices.h"
#include "frontend/NotesScreen.h"
#include "frontend/menu/Menu.h"
#include "frontend/scenes/LevelLoaders.h"
#include "game/FadeScreen.h"
#include "game/Game.h"
#include "game/Services.h"
#include "network/TarnAR.h"
#include "playtest/Album.h"
#include "playtest/Command.h"
#include "playtest/MenuVisitor.h"
#include "playtest/Sight.h"

namespace hx {
namespace {

constexpr std::string_view menuScene = Menu::MENU_SCENE_NAME;
// visitLevel waits for this scene after it presses Level0 of Pack0, so that button and the first
// entry of the mapping have to agree.
constexpr std::string_view firstLevel = Game::levelMapping[0];

/// What has been seen in all the walks together.
struct Findings {
    Album album;
    // A problem's text does not name the walk or the label, so the same one met on several screens
    // is kept, counted and printed once.
    std::set<std::string> problems{};
    // Counts looks, not different screens: see() adds one each time, so a screen that is looked at
    // twice counts twice.
    int screens = 0;
    // Only reported: it has no say in whether the command succeeds.
    int warnings = 0;
};

// Adds looking to the moves of MenuVisitor. What it finds goes into the Findings it is given,
// which have to outlive it because it keeps just a reference, and so add up from walk to walk.
class Tourist : public MenuVisitor {
public:
    Tourist(Playthrough& played, Findings& found) : MenuVisitor(played), findings(found) {
        // The callback holds this, so a Tourist has to stay where it was built; take() keeps it as
        // a local and passes it on by reference. Sights reported under the label "overview" are
        // passed over and are neither checked nor counted.
        observer.onSight = [this](std::string_view label) {
            if (label != "overview") see(label);
        };
    }

    // Checks the world as it stands at this moment, then hands the label to the album. A problem
    // does not stop the walk: it is noted, and the moves go on. Callers wait first when a screen
    // needs time to appear.
    void see(std::string_view label) {
        for (std::string& problem : ui::findProblems(Scenes::world())) findings.problems.insert(std::move(problem));
        // A text that still contains "%%" counts as missing. The problem names the object's path
        // and the whole text, so it can be traced to its key.
        Scenes::world().forEach<ui::Text>([&](const ui::Text& text) {
            if (text.text.find("%%") == std::string::npos) return;
            findings.problems.insert(fmt::format("{}: a text is missing in '{}'", text.object().path(), text.text));
        });
        findings.album.take(label);
        ++findings.screens;
    }

    /// A screen that has just been opened.
    void seeAndLeave(std::string_view screen, std::string_view label) {
        // The same name is waited for and then left, so it has to match the object in the scene;
        // the label is only for the album. A screen with others to visit on top of it is opened,
        // seen and left in separate steps instead.
        waitFor(screen);
        wait(0.5f);
        see(label);
        leave(screen);
    }

    // Drags towards smaller x. In a column 400 wide, way is 140, so the stroke runs from 140 right
    // of the middle to 140 left of it: 280, or 70% of the column. The second of waiting comes
    // before the caller looks or presses anything on the new page.
    void turnPage() {
        // Across most of the column, in which the pages lie.
        const Vec2 middle = Screen::size() / 2.0f, way(0.35f * Screen::columnSize().x, 0);
        draw(std::array{middle + way, middle - way}, 0.25f);
        wait(1);
    }

private:
    Findings& findings;
};

// Gives firstVisit a save with something of each kind to show: four levels finished, a first
// jigsaw with gaps, as pieces 2 and 6 are not among those collected, and a second one with its
// pieces complete. No puzzle is marked as done.
void beHalfwayThroughFirstPack() {
    PlayerSave& save = *PlayerSave::current;
    save.tutorialFinished = true;
    std::fill_n(save.levelsFinished.begin(), 4, 1);
    for (const int piece : {0, 1, 3, 4, 5, 7, 8}) save.jigsawCollected[piece] = 1;
    // The second pack's pieces start right after the first pack's, at index jigsawPiecesPerPack.
    // visitPack sees them on Page2 as "jigsaw-full".
    std::fill_n(save.jigsawCollected.begin() + BoxJigsaw::jigsawPiecesPerPack, BoxJigsaw::jigsawPiecesPerPack, 1);
}

void haveFinishedEverything() {
    PlayerSave& save = *PlayerSave::current;
    save.tutorialFinished = save.secretFinished = true;
    std::fill_n(save.levelsFinished.begin(), PlayerSave::getMaxLevelCount(), 1);
    save.jigsawCollected.fill(1);
    save.jigsawPuzzleDone.fill(1);
}

// The options screen stays open beneath the three screens that its buttons lead to, so it is left
// last. The walk is then back at the start screen, where the next visit begins.
void visitOptions(Tourist& tourist) {
    tourist.open("StartScreen/Options", "Menu/OptionsScreen");
    tourist.see("options");
    tourist.press("Menu/Settings");
    tourist.seeAndLeave("Menu/SettingsScreen", "settings");
    // Saved before the achievements screen is opened, so that it has two earned ones to show.
    for (const size_t earned : {1, 3}) Services::saveAchievement(Services::achievements[earned]);
    tourist.press("Menu/Achievements");
    tourist.seeAndLeave("achievementsScreen(Clone)", "achievements");
    tourist.press("Menu/Credits");
    tourist.seeAndLeave("CreditsScreen", "credits");
    tourist.leave("Menu/OptionsScreen");
}

// Goes down from the packs to the levels to the notes, and leaves them in the reverse order. The
// two jigsaws differ only because of the save that beHalfwayThroughFirstPack prepares.
void visitPack(Tourist& tourist) {
    tourist.open("StartScreen/Play", "LevelSelectScreen");
    tourist.see("packs");
    tourist.open("LevelSelectScreen/Pack0", "LevelDialog");
    tourist.see("levels");
    tourist.open("StoryButton", "Menu/NotesScreen");
    tourist.wait(1);
    tourist.see("jigsaw-cover");
    tourist.press("Page1/AssembleButton");
    tourist.seeAndLeave("JigsawAssembleBackButton", "jigsaw");
    tourist.turnPage();
    tourist.press("Page2/AssembleButton");
    tourist.seeAndLeave("JigsawAssembleBackButton", "jigsaw-full");
    tourist.leave("Menu/NotesScreen");
    tourist.leave("LevelDialog");
    tourist.leave("LevelSelectScreen");
}

void visitLevel(Tourist& tourist) {
    tourist.press("StartScreen/Play");
    tourist.press("LevelSelectScreen/Pack0");
    tourist.press("LevelDialog/Level0");
    tourist.waitUntil("the level", [] { return Scenes::activeName() == firstLevel; });
    // The title is looked at two seconds into the level, before waitUntilFree; the plain view of
    // the level is taken after it.
    tourist.wait(2);
    tourist.see("level-title");
    tourist.waitUntilFree();
    tourist.see("level");
    tourist.press("HelpButton");
    tourist.seeAndLeave("HintScreen", "level-hint");
    tourist.open("OptionsButton", "OptionsScreen");
    tourist.see("level-options");
    tourist.press("OptionsScreen/Settings");
    tourist.seeAndLeave("SettingsScreen", "level-settings");
    tourist.press("OptionsScreen/Notes");
    tourist.seeAndLeave("NotesGrid", "level-notes");
    // The options are left by the back key and then opened again, so that both ways out of them
    // are walked: back into the level, and through MainMenu to the menu.
    tourist.leave("OptionsScreen");
    tourist.press("OptionsButton");
    tourist.press("MainMenu");
    tourist.waitForScene(menuScene);
}

// Each visit ends where the next one starts, at the start screen. The level comes last because it
// leaves the menu's scene. The loading screen has to be seen before the wait for the menu, as it
// is gone by then.
void firstVisit(Tourist& tourist) {
    tourist.wait(0.85f);
    tourist.see("loading");
    tourist.waitForScene(menuScene);
    tourist.wait(4);
    tourist.see("start");
    visitOptions(tourist);
    tourist.press("StartScreen/Notes");
    tourist.seeAndLeave("Menu/NotesScreen", "prologue");
    visitPack(tourist);
    tourist.approachBox();
    tourist.seeAndLeave("SuitcaseScreen", "covered-box");
    visitLevel(tourist);
}

void returnToMenu(Tourist& tourist, const GameToMenu& record) {
    // The record has to be in place before the scene loads, since it tells the menu which dialogs
    // to open as it starts. An empty record asks for none.
    Game::gameToMenu = record;
    Scenes::load(menuScene);
    tourist.waitFrame();
}

void afterTheEnd(Tourist& tourist) {
    for (int pack = 0; pack < Menu::packCount; ++pack) {
        // Only the last pack also asks for the dialog of the finished game: with three packs, 0
        // and 1 bring their own dialog alone, and 2 is followed by GameFinishDialog and CrossPromo
        // below.
        returnToMenu(tourist, {.packFinishDialog = pack, .gameFinishDialog = pack == Menu::packCount - 1});
        tourist.seeAndLeave(fmt::format("PackFinishDialog{}", pack), fmt::format("pack{}-finished", pack));
    }
    tourist.seeAndLeave("GameFinishDialog", "game-finished");
    tourist.seeAndLeave("CrossPromo", "thanks");
    returnToMenu(tourist, {.epilogueFinishDialog = true});
    tourist.seeAndLeave("EpilogueFinishDialog", "epilogue-finished");
    // Already seen as "thanks" above, so it is just left this time, which uncovers the packs.
    tourist.leave("CrossPromo");
    tourist.see("packs-finished");
    for (int pack = 0; pack < Menu::packCount; ++pack) {
        tourist.press(fmt::format("LevelSelectScreen/Pack{}", pack));
        tourist.seeAndLeave("LevelDialog", fmt::format("pack{}-levels", pack));
    }
    tourist.leave("LevelSelectScreen");

    tourist.open("StartScreen/Notes", "Menu/NotesScreen");
    // Starts at 1 because the page is turned before each look: with five graphics there are four
    // turns, seen as story1 to story4.
    for (size_t page = 1; page < NotesScreen::noteGraphics.size(); ++page) {
        tourist.turnPage();
        tourist.see(fmt::format("story{}", page));
        // Posters are pressed on pages 1 to packCount only; later pages are seen without one.
        if (page > Menu::packCount) continue;
        tourist.press(fmt::format("Page{}/Poster/Off", page));
        tourist.see(fmt::format("poster{}", page));
    }
    tourist.leave("Menu/NotesScreen");

    tourist.approachBox();
    tourist.solveBox();
    tourist.wait(5);
    tourist.see("balloons");
    tourist.waitUntil("the secret text", [] { return Game::instance->superSecretTextCanvasGroup->blocks; });
    tourist.see("secret-text");
    tourist.pressBackKey();
    // Waits for the text to fade out completely, not just for the key to be taken.
    tourist.waitUntil("the back key to close it",
                      [] { return Game::instance->superSecretTextCanvasGroup->alpha == 0; });
}

/// No button leads to these on a device without a store or a camera.
void unlinkedScreens(Tourist& tourist) {
    // The menu's instance is taken only once its scene is there. This walk loads no other scene,
    // so the reference holds to its end.
    tourist.waitForScene(menuScene);
    Menu& menu = *Menu::instance;
    for (const int screen : {Menu::ModeChoice, Menu::MoreGames, Menu::NoCamera, Menu::CrossPromo, Menu::RateNow}) {
        menu.FadeToScreen(screen);
        tourist.seeAndLeave(menu.screens[screen]->name, menu.screens[screen]->name);
    }
    menu.FadeToScreen(Menu::LevelSelect);
    // Asked for twice on purpose: with the tutorial unfinished the dialog gives way to
    // NeedToPlayTutorialScreen, and once the flags below are set the same call opens the levels.
    // This needs a save in which the tutorial is not finished, so the walk prepares nothing.
    menu.showLevelDialog(Menu::twoPlayerPack);
    tourist.seeAndLeave("NeedToPlayTutorialScreen", "tutorial-first");
    PlayerSave::current->tutorialFinished = Menu::cameraAvailable = true;
    menu.showLevelDialog(Menu::twoPlayerPack);
    tourist.seeAndLeave("LevelDialog", "two-players");
}

void modeChoice(Tourist& tourist) {
    Component session;
    TarnAR::session = &session;
    returnToMenu(tourist, {});
    tourist.press("ArToggle");
    tourist.see("start-with-modes");
}

/// What the game tells of trouble out of sight, over the menu, each gone at a tap.
void notices(Tourist& tourist) {
    tourist.waitForScene(menuScene);
    tourist.wait(4);
    for (const std::string_view key :
         {Notices::saveKeptAside, Notices::saveFromNewerGame, Notices::saveFailed, Notices::saveInUse}) {
        Notices::post(key);
        tourist.wait(1);
        tourist.see(key);
        tourist.press("NoticeBoard/Notice");
        // The next notice is posted only when none is left, so each look and each tap meets the
        // notice of its own key.
        tourist.waitUntil("the notice to go", [] { return Notices::next().empty(); });
    }
}

/// The loader is gone with the next step.
void loaderError(Tourist& tourist) {
    Scenes::world().getInChildren<AdsScreen>()->ShowErrorScreen();
    tourist.see("loader-error");
}

void developerScreens(Tourist& tourist) {
    // Begins at the menu's start screen, so it serves again after the scene list has been left.
    const auto openDebugButtons = [&] {
        tourist.waitForScene(menuScene);
        tourist.press("StartScreen/Options");
        tourist.open("DebugButton", "DebugButtons");
    };
    openDebugButtons();
    tourist.see("debug-buttons");
    tourist.open("DebugButtons/Button9", "Menu/SecretNotesPicker");
    tourist.press("SecretNotesPicker/Pack0");
    tourist.seeAndLeave("SecretNotesScreen", "secret-notes");
    tourist.seeAndLeave("Menu/SecretNotesPicker", "secret-notes-picker");
    tourist.press("DebugButtons/Button7");
    tourist.seeAndLeave("SceneList", "scene-list");
    openDebugButtons();
    tourist.press("DebugButtons/Button8");
    tourist.wait(3);
    tourist.see("tree");
    // Shown by hand, without winning the scene; leaving it leads back to the menu.
    Scenes::world().require("WinScreen")->setActive(true);
    tourist.seeAndLeave("WinScreen", "tree-won");
    tourist.waitForScene(menuScene);
    tourist.open("DebugToggle", "DebugPanel");
    tourist.see("debug-panel");
}

/// What the cages open when something is found, shown here over a box.
void cageScreens(Tourist& tourist) {
    tourist.waitUntilFree();
    Game& game = *Game::instance;
    game.showGemsScreen();
    tourist.seeAndLeave("GemTutorialScreen", "gems");
    game.ShowSecretNotesPicker();
    tourist.seeAndLeave("SecretNotesPicker", "level-secret-notes");
    // The options screen is still open beneath the picker and has to go before the note is shown.
    tourist.leave("OptionsScreen");
    game.ShowSecretNote();
    tourist.wait(1);
    tourist.seeAndLeave("SecretNoteScreen", "secret-note");
    game.newSpellShown[0] = true;
    tourist.wait(3);
    tourist.seeAndLeave("NewSpellScreen", "new-spell");
    game.notesScreenRefrence->ShowNote(1);
    tourist.wait(5);
    tourist.seeAndLeave("Letter", "letter");
    Game::gestureSpellsScreen->object().setActive(true);
    tourist.see("spells");
}

void curtains(Tourist& tourist) {
    tourist.waitUntilFree();
    FadeScreen& curtain = *Game::instance->fadeScreenRefrence;
    curtain.levelCompleteJigsawText->text = "7/20";
    // The first pair spells out its type, from which the list's element type is deduced; the
    // second can then be a bare brace list.
    for (const auto& [to, label] : {std::pair{FadeTo::NextLevel, "complete"}, {FadeTo::Restart, "game-over"}}) {
        curtain.fadeToBlack(to);
        tourist.wait(5);
        tourist.see(label);
    }
    for (const int position : {0, Game::SecretLevelIndex, Game::TutorialLevelIndex}) {
        // Set before the curtain falls, as the note is to follow the level last started. The
        // position also goes into the label, as in "note-after-0".
        Game::levelThatWasLastStarted = position;
        curtain.fadeToBlack(FadeTo::Menu, {.allLevelsJustFinished = true});
        tourist.wait(6);
        tourist.see(fmt::format("note-after-{}", position));
    }
    tourist.pressBackKey();
    tourist.waitForScene(menuScene);
}

// Plain function pointers, so the lambdas in the table cannot capture anything. prepare is handed
// to the Playthrough, and moves runs once the game and its Tourist exist.
struct Walk {
    std::string_view scene;
    void (*prepare)();
    void (*moves)(Tourist&);
};

constexpr Walk walks[]{
    {"Loading", beHalfwayThroughFirstPack, firstVisit},
    {menuScene, haveFinishedEverything, afterTheEnd},
    {menuScene, [] {}, unlinkedScreens},
    {menuScene, [] { Engine::debug = true; }, developerScreens},
    {firstLevel, [] {}, cageScreens},
    {firstLevel, [] {}, curtains},
    {menuScene, [] {}, modeChoice},
    {AdsScreen::sceneName, [] {}, loaderError},
    {menuScene, [] {}, notices},
};

// Gives each walk a game of its own. A PlayFailure ends only this walk: it becomes a problem, and
// the remaining walks still run.
void take(const Walk& walk, const CommandOptions& options, Findings& found) {
    Playthrough game(options.setup(std::string(walk.scene)), {}, walk.prepare);
    Tourist tourist(game, found);
    try {
        walk.moves(tourist);
    } catch (const PlayFailure& failure) {
        // The count runs over all walks: 30 screens in earlier walks and 5 in this one give "after
        // 35 screens".
        found.problems.insert(fmt::format("after {} screens: {}", found.screens, failure.what()));
        found.album.take("failure");
    }
    for (const auto& entry : game.log.entries) {
        if (entry.level != LogLevel::Message) fmt::print(stderr, "{}\n", entry.text);
    }
    found.warnings += game.log.warningsAndErrors();
    // One walk turns this on in its prepare step. It is a global that outlives the game, so
    // without the reset the walks after it would run in debug mode too.
    Engine::debug = false;
}

bool screens(const CommandOptions& options) {
    const std::string language =
        options.language.empty() ? std::string(Localization::DEFAULT_LANGUAGE) : options.language;
    // Checked before any game is started, so an unknown language stops the command instead of
    // filling the report with missing texts.
    if (!Localization::loadLanguage(language))
        throw std::invalid_argument(fmt::format("there are no texts in {}", language));
    Localization::systemLanguage = language;

    Findings found{.album = {options.shots, language}};
    for (const Walk& walk : walks) take(walk, options, found);
    for (const std::string& problem : found.problems) fmt::print("{}\n", problem);
    fmt::print("{} screens={} problems={} warnings={}\n", language, found.screens, found.problems.size(),
               found.warnings);
    return found.problems.empty();
}

using enum CommandOptions::Flag;
const Command command("screens", "Visit every screen; fail on a text that is missing or does not fit",
                      Size | Shots | Language, screens);

}  // namespace
}  // namespace hx
