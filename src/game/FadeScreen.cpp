/*
 * Drives the curtain between scenes as a state machine that onUpdate steps once a frame. Each fade
 * is computed from one timer, so opacities follow from the time alone and not from the frame
 * before. On the way in, onStart writes the title and fadeIn uncovers the scene, then the state
 * goes to Idle. On the way out, fadeToBlack stores the choices and resets the timer, and fadeOut
 * darkens the screen, then loads the next scene or opens a note. A note stays until dismissNote,
 * after which it shrinks away and loadNextScene runs. Game::currentSelectedLevel is read as the
 * destination and Game::levelThatWasLastStarted as the level being left.
 */
#include "game/FadeScreen.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Actions.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "game/Game.h"
#include "network/NetClient.h"

namespace hx {
namespace {

// Loaded in place of the level's own scene, whose existence loadNextScene checks first.
constexpr std::string_view loaderScene = "Ads";
/// Where the ending flight of the cages leads.
constexpr int afterLastCage = Game::potLevelIndex + 1;

// Seconds into the fade from black.
constexpr float titleAppears = 1;
// Equals titleAppears plus titleFade. fadeIn switches from the rising to the falling formula here,
// and the title would jump if it had not reached 1.
constexpr float titleStands = 1.5f;
constexpr float titleLeaves = 2.5f;
constexpr float sceneAppears = 3;
// Equals sceneAppears plus longFade, so the curtain is fully clear when the state turns to Idle
// and the background is switched off.
constexpr float fadeInEnd = 4.5f;

// Seconds into the fade to black.
constexpr float menuFadeEnd = 1;
constexpr float pieceAppears = 2;
constexpr float countAppears = 3;
constexpr float panelLeaves = 6;
// Equals panelLeaves plus longFade: the end panel has just vanished when the scene is left or a
// note opens.
constexpr float fadeOutEnd = 7.5f;

constexpr float titleFade = 0.5f;
constexpr float longFade = 1.5f;

/// The note is invisible at this scale and opaque at 1.
constexpr float closedNoteScale = 0.5f;
// By the formula in scaleNote this scale means an opacity of (0.8 - 0.5) * 2 = 0.6, so the note is
// more than half visible from its first step.
constexpr float openingNoteScale = 0.8f;
/// The prologue has twice the lines of the other notes.
constexpr float prologueFontSize = 33;

/// From 0 to 1, over `seconds` from `start`.
float rise(float time, float start, float seconds) {
    // The clamp keeps the result at 0 before the start and at 1 after the end, so callers may ask
    // at any time. For example, a rise from 3 over 1.5 seconds gives 0.5 at 3.75.
    return smoothStep(clamp01((time - start) / seconds));
}

void show(const Component* part, bool shown) {
    part->object().setActive(shown);
}

/// These levels have a name in place of a number, and no jigsaw piece.
bool isNamedLevel(int position) {
    return position == Game::SecretLevelIndex || position == Game::TutorialLevelIndex ||
           position == Game::FDTutorialLevelIndex;
}

/// The lines of a story, in couplets.
std::string storyText(int story, int lines) {
    std::string text;
    for (int line = 1; line <= lines; ++line) {
        // Even lines close a couplet and follow a single break, while odd ones open the next after
        // a blank line. Four lines come out as 1, 2, blank, 3, 4.
        if (line > 1) text += line % 2 == 0 ? "\n" : "\n\n";
        text += Localization::lookupInDictionary(fmt::format("Story{}_{}", story, line));
    }
    return text;
}

std::string_view spelled(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// The other methods use these parts without a null check, so the screen needs one under each name,
// and this has to run before them.
void FadeScreen::onAwake() {
    const SceneObject& screen = object();
    background = screen.require<ui::Image>("background");
    levelComplete = screen.require<ui::Image>("levelComplete");
    levelCompleteTxt = screen.require<ui::Text>("levelCompleteTxt");
    levelCompleteCaption = screen.require<ui::Text>("levelCompleteCaption");
    levelCompleteJigsawCollected = screen.require<ui::Group>("levelCompleteJigsawCollected");
    levelCompleteJigsawCount = screen.require<ui::Group>("levelCompleteJigsawCount");
    levelCompleteJigsawText = screen.require<ui::Text>("levelCompleteJigsawText");
    levelStart = screen.require<ui::Image>("levelStart");
    levelStartTxt = screen.require<ui::Text>("levelStartTxt");
    dots = screen.require<ui::Text>("dots");
    notePanel = screen.require<ui::Group>("notePanel");
    noteImage = screen.require<ui::Image>("noteImage");
    noteText = screen.require<ui::Text>("noteText");
}

// Starts fully black with only the dots in sight. The timer stands at 0 until fadingPaused is
// cleared from outside this class, so a slow first frame does not eat into the fade.
void FadeScreen::onStart() {
    state = FadeState::FromBlack;
    setImageAlpha(background, 1);
    setStartPanelAlpha(0);
    setEndPanelAlpha(0);
    setJigsawAlpha(0);
    writeStartTitle();
    setTextAlpha(dots, 1);
    fadingPaused = true;
    timer = 0;
}

// Later rules overwrite earlier ones: first the position, then the save slot, then blank for the
// menu, and last a face label, which replaces the text on both panels.
void FadeScreen::writeStartTitle() {
    const int position = Game::currentSelectedLevel;
    const auto& twoPlayerLevels = Game::MultiplayerLevelIndexes;
    const auto twoPlayer = std::ranges::find(twoPlayerLevels, position);
    // Numbers shown count from 1. Position 4 reads "5", but if it is the second entry of the
    // two-player list it reads "2", its place in that list.
    levelStartTxt->text =
        std::to_string(1 + (twoPlayer == twoPlayerLevels.end() ? position : twoPlayer - twoPlayerLevels.begin()));

    // A cage has no position, but its slot in the save tells its number.
    if (const int slot = Game::saveSlotOf(position); position == Game::UnlistedLevelIndex && slot >= 0)
        levelStartTxt->text = std::to_string(slot + 1);
    if (position == Game::MenuLevelIndex) levelStartTxt->text.clear();
    // fadeIn shows the end panel for these levels, so their name goes into that panel's text.
    if (isNamedLevel(position)) {
        levelCompleteTxt->text =
            Localization::lookupInDictionary(position == Game::SecretLevelIndex ? "secretLevel" : "tutorialLevel");
    }
    if (const std::string label = Game::faceLabel(position); !label.empty()) {
        levelStartTxt->text = levelCompleteTxt->text = label;
    }
}

void FadeScreen::onUpdate() {
    if (!fadingPaused) timer += Time::deltaTime;

    // The state is read once per update, so a state set inside a case takes effect on the next
    // frame.
    switch (state) {
        case FadeState::Idle:
            for (const ui::Image* panel : {background, levelComplete, levelStart}) show(panel, false);
            showJigsaw(false);
            show(levelCompleteCaption, false);
            show(dots, false);
            break;
        case FadeState::FromBlack: fadeIn(); break;
        case FadeState::ToBlack: fadeOut(); break;
        // The step is proportional to the distance left, so the note eases towards full size.
        // Nothing here ends the state; only dismissNote moves it on.
        case FadeState::ShowingNote: scaleNote(1, (1 - notePanel->object().localScale().x) * Time::deltaTime); break;
        case FadeState::DismissingNote:
            scaleNote(closedNoteScale, 2 * Time::deltaTime);
            // A tolerance in place of equality, since the scale is a float. The dots come back now
            // and loading waits for the next update, which leaves a frame in which they can be
            // drawn.
            if (distance(notePanel->object().localScale(), Vec3(closedNoteScale)) < 0.001f) {
                show(notePanel, false);
                show(dots, true);
                setTextAlpha(dots, 1);
                state = FadeState::LoadingNextLevel;
            }
            break;
        case FadeState::LoadingNextLevel: loadNextScene(); break;
    }
}

void FadeScreen::fadeIn() {
    const bool named = isNamedLevel(Game::currentSelectedLevel);
    show(background, true);
    show(named ? levelComplete : levelStart, true);
    show(dots, true);

    setTextAlpha(dots, 1 - rise(timer, 0, titleAppears));
    // The title is at half strength at 1.25 seconds, full from 1.5 to 2.5, at half again at 2.75
    // and gone at 3, when the scene begins to show.
    const float title =
        timer < titleStands ? rise(timer, titleAppears, titleFade) : 1 - rise(timer, titleLeaves, titleFade);
    if (named) {
        setEndPanelAlpha(title);
        setJigsawAlpha(title);
    } else {
        setStartPanelAlpha(title);
    }
    setImageAlpha(background, 1 - rise(timer, sceneAppears, longFade));
    if (timer >= fadeInEnd) state = FadeState::Idle;
}

void FadeScreen::fadeOut() {
    show(background, true);
    show(dots, true);
    if (timer <= 0) return;

    // The cages' flight has gone black by itself: its last words stay in sight under the thanks, on the way to the
    // menu.
    const bool thanking = Game::currentSelectedLevel == afterLastCage;
    // The plain way to the menu takes 1 second without a panel. The thanks or a requested end
    // panel turn it into the full 7.5 seconds, even when the menu is the destination.
    const bool toMenu = fadeTo == FadeTo::Menu && !thanking && !shouldShowEndPanel;
    setImageAlpha(background, thanking ? 0 : rise(timer, 0, toMenu ? menuFadeEnd : pieceAppears));
    if (!toMenu) showEndPanel();
    if (timer >= (toMenu ? menuFadeEnd : fadeOutEnd)) leaveOrShowNote();
}

void FadeScreen::showEndPanel() {
    show(levelComplete, true);
    show(levelCompleteCaption, shouldShowCaption);
    // The two tests look at different levels: the name test at the one just left, the two-player
    // test at the one selected now.
    showJigsaw(fadeTo == FadeTo::NextLevel && !isNamedLevel(Game::levelThatWasLastStarted) &&
               !Game::isMultiplayerLevel(Game::currentSelectedLevel));

    // A common factor that takes title, piece and count out together. It is 1 up to 6 seconds, 0.5
    // at 6.75 and 0 at 7.5, whatever each has risen to by itself.
    const float staying = 1 - rise(timer, panelLeaves, longFade);
    setEndPanelAlpha(rise(timer, 0, pieceAppears) * staying);
    levelCompleteJigsawCollected->alpha = rise(timer, pieceAppears, longFade) * staying;
    levelCompleteJigsawCount->alpha = rise(timer, countAppears, longFade) * staying;
}

void FadeScreen::leaveOrShowNote() {
    const int finished = Game::levelThatWasLastStarted;
    // A negative index, or one beyond the tutorial's, gets no note even if fadeToBlack allowed
    // one.
    if (shouldShowNote && finished >= 0 && finished <= Game::TutorialLevelIndex) {
        state = FadeState::ShowingNote;
        showNote();
    } else {
        loadNextScene();
    }
}

void FadeScreen::fadeToBlack(FadeTo fadeToSet, const Options& options) {
    // Takes over from whatever state is current, so a fade-in still under way is cut short.
    state = FadeState::ToBlack;
    fadeTo = fadeToSet;
    shouldShowEndPanel = options.endPanel;
    shouldShowCaption = !options.caption.empty();
    levelCompleteCaption->text = shouldShowCaption ? Localization::lookupInDictionary(options.caption) : "";
    shouldShowNote = options.showNote &&
                     (Game::currentSelectedLevel == Game::SecretLevelIndex ||
                      Game::levelThatWasLastStarted == Game::TutorialLevelIndex || options.allLevelsJustFinished);
    // fadeOut activates parts before it sets their opacity, so leftovers of the fade-in would
    // flash up without this reset.
    setImageAlpha(background, 0);
    setEndPanelAlpha(0);
    setJigsawAlpha(0);
    setTextAlpha(dots, 0);

    // The weakest choice comes first: a restart overrides the default title, and a title in the
    // options overrides both.
    std::string_view title = Game::currentSelectedLevel == afterLastCage ? "thanksForPlaying" : "complete";
    if (fadeTo == FadeTo::Restart) title = "GameOver";
    if (!options.title.empty()) title = options.title;
    levelCompleteTxt->text = Localization::lookupInDictionary(title);
    timer = 0;
}

void FadeScreen::showNote() {
    notePanel->object().setLocalScale(Vec3(openingNoteScale));
    show(notePanel, true);
    notePanel->alpha = 0;

    // The level that was left picks the note: the tutorial gets story 0 in eight lines, the secret
    // level story 7 in four, and any other level story 9. Only the first changes the text's size,
    // spacing and anchors.
    if (Game::levelThatWasLastStarted == Game::TutorialLevelIndex) {
        noteImage->setPicture(noteImages[0]);
        noteText->text = storyText(0, 8) + "\n\n";
        noteText->fontSize = prologueFontSize;
        noteText->lineSpacing = 0.8f;
        noteText->rect().anchorMin = noteText->rect().anchorMax = {0.5f, 0.02f};
    } else {
        const bool secret = Game::levelThatWasLastStarted == Game::SecretLevelIndex;
        noteImage->setPicture(noteImages[secret ? 2 : 1]);
        noteText->text = storyText(secret ? 7 : 9, 4);
    }
}

void FadeScreen::dismissNote() {
    // Ignored unless a note is open, so a repeated press neither restarts the closing nor disturbs
    // another fade.
    if (state == FadeState::ShowingNote) state = FadeState::DismissingNote;
}

void FadeScreen::scaleNote(float target, float step) {
    SceneObject& panel = notePanel->object();
    panel.setActive(true);
    panel.setLocalScale(moveTowards(panel.localScale(), Vec3(target), step));
    // Opacity follows the scale and needs no timer: 0.5 gives 0, 0.75 gives 0.5 and 1 gives 1.
    notePanel->alpha = (panel.localScale().x - closedNoteScale) * 2;
}

void FadeScreen::loadNextScene() {
    const int position = Game::currentSelectedLevel;
    // A restart takes this path too and loads whatever position is selected at this moment. A
    // position without an existing scene ends in the menu.
    if (fadeTo != FadeTo::Menu) {
        const std::string_view scene = Game::sceneOfPosition(position);
        Log::message("Loading next scene: {}", scene);
        if (!scene.empty() && Scenes::exists(scene)) return Scenes::load(loaderScene);
        // Or the menu would open as it did last time, perhaps on the end of another pack.
        Game::gameToMenu = {.goToSelect = true};
        return Scenes::load(Game::MenuSceneName);
    }

    const bool twoPlayers = Game::isMultiplayerLevel(position);
    const bool inLevel = !Game::isMenuScene();
    Log::message("{} {}  {}", spelled(twoPlayers), position, spelled(inLevel));
    // Leaving a two-player level for the menu ends the session; going on to another level or
    // restarting does not.
    if (twoPlayers && inLevel) NetClient::endSession();
    Log::message("Loading next scene: menu ");
    Scenes::load(Game::MenuSceneName);
}

void FadeScreen::setImageAlpha(ui::Image* image, float alpha) {
    image->color.a = clamp01(alpha);
}

void FadeScreen::setTextAlpha(ui::Text* text, float alpha) {
    text->color.a = alpha;
}

void FadeScreen::setStartPanelAlpha(float alpha) {
    setImageAlpha(levelStart, alpha);
    setTextAlpha(levelStartTxt, alpha);
}

void FadeScreen::setEndPanelAlpha(float alpha) {
    setImageAlpha(levelComplete, alpha);
    setTextAlpha(levelCompleteTxt, alpha);
    setTextAlpha(levelCompleteCaption, alpha);
}

void FadeScreen::setJigsawAlpha(float alpha) {
    levelCompleteJigsawCollected->alpha = levelCompleteJigsawCount->alpha = alpha;
}

void FadeScreen::hideJigsawMarks() const {
    const auto hideFirst = [](ui::Group& group, int count) {
        // The check against the child count allows a group with fewer marks than asked for.
        // Children after the first few keep their state.
        for (int k = 0; k < count && k < std::ssize(group.object().children()); ++k)
            group.object().child(k)->setActive(false);
    };
    hideFirst(*levelCompleteJigsawCollected, 3);
    hideFirst(*levelCompleteJigsawCount, 2);
}

void FadeScreen::showJigsaw(bool shown) {
    show(levelCompleteJigsawCollected, shown);
    show(levelCompleteJigsawCount, shown);
}

HX_SCRIPT(FadeScreen);
HX_UI_OPERATIONS(FadeScreen, dismissNote);

}  // namespace hx
