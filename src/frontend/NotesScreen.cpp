/*
 * Keeps the book of story pages and the letter that stands in its place while a note is shown.
 * onUpdate() drives both: it builds the pages when there are none, then steps the letter's opening
 * or closing, which ShowNote() and HideNote() start and the flags isNoteShowing and isNoteHiding
 * carry from frame to frame. A page's id is its index in noteGraphics and also its place under
 * scrollContent_. beginJigsawAssembly() locks the book on one page until
 * ButtonClickJigsawAssembleBack() releases it.
 */
#include "frontend/NotesScreen.h"

#include <fmt/core.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/Audio.h"
#include "framework/AudioLib.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "frontend/JigsawScreen.h"
#include "frontend/behaviours/ScreenLayouts.h"
#include "frontend/behaviours/SliderExtension.h"
#include "game/Game.h"

namespace hx {
namespace {

HX_SCRIPT(NotesScreen);
HX_UI_OPERATIONS(NotesScreen, ShowNote, HideNote, showNotesScreen, hideNotes, hideScrollView, onSliderChanged,
                 ButtonClickJigsawAssembleBack);

constexpr int prologuePage = 0;
// Packs count from 0 but their pages follow the prologue, so pack 0 is page 1 and pack 5 is page
// 6.
constexpr int firstPackPage = 1;
constexpr int allLevelsPage = 7;
constexpr int secretLevelPage = 8;
/// Canvas units to a point of the pages' type sizes.
constexpr float pointSize = 2.4f;
/// The fallback sizes are meant for a wider face. Ours is the same in all languages, and shrinks where a line is long.
constexpr float fallbackPointSize = 3.3f;
constexpr float letterBackingAlpha = 100.0f / 255;

bool isPackPage(int id) {
    return id >= firstPackPage && id < allLevelsPage;
}

bool isOpen(int id) {
    switch (id) {
        case prologuePage: return PlayerSave::current->tutorialFinished || PlayerSave::current->tutorialFinishedAR;
        case allLevelsPage: return PlayerSave::allLevelsFinished();
        case secretLevelPage: return PlayerSave::current->secretFinished;
        default: return isPackPage(id);
    }
}

/// Couplets with a blank line between them.
std::string storyOf(int id) {
    // The dictionary numbers chapters otherwise than the book orders pages: page 7 reads Story9_1
    // to Story9_4, and page 8 reads Story7_1 to Story7_4.
    const int chapter = id == secretLevelPage ? 7 : id == allLevelsPage ? 9 : id;
    const int lines = id == prologuePage ? 8 : 4;
    std::string story;
    for (int line = 1; line <= lines; ++line) {
        if (line > 1) story += line % 2 == 0 ? "\n" : "\n\n";
        story += Localization::lookupInDictionary(fmt::format("Story{}_{}", chapter, line));
    }
    return story;
}

void writeStory(ui::Text& text, int id) {
    const bool fallback = Localization::IsFallbackLanguage();
    if (Game::instance) text.face = fallback ? Game::instance->fallbackFont : Game::instance->regularFont;
    const bool prologue = id == prologuePage;
    text.fontSize = fallback ? fallbackPointSize * (prologue ? 9.0f : 10.0f) : pointSize * (prologue ? 12.0f : 14.0f);
    text.text = storyOf(id);
    // Verse shrinks a little before its lines are broken.
    text.wrap = false;
    // The overflow is measured with wrapping off, so the face, size and text must all be set
    // before this line.
    text.wrap = text.overflows();
    if (Localization::currentLanguage == "ChineseTraditional") text.lineSpacing = 0.9f;
}

void setPageOpen(SceneObject* page, bool open) {
    page->require("OpenedBackground")->setActive(open);
    page->require("Closed")->setActive(!open);
}

void hangPoster(SceneObject& page, int pack, bool overStory) {
    const std::string picture = JigsawScreen::pictureOf(pack);
    page.visit([&](SceneObject& object) {
        if (object.name == "PosterPrint") object.get<ui::Image>()->setPicture(picture);
    });
    auto* poster = page.require<ui::Toggle>("Poster");
    poster->object().setActive(true);
    poster->setOnSilently(overStory);
}

// Takes a pointer to a member so that the clip is read only once Audio::lib is known to exist;
// without a library there is no sound.
void playPaperSound(LoadedAudioClip AudioLib::*clip) {
    if (Audio::lib) Audio::playSound(Audio::lib->*clip, {.group = MixerGroup::SFX});
}

}  // namespace

std::vector<std::string> NotesScreen::campaignNoteGraphics() {
    return {"notes/prologue", "notes/pack0", "notes/pack1",  "notes/pack2", "notes/pack3",
            "notes/pack4",    "notes/pack5", "notes/finale", "notes/secret"};
}

NotePageScroll* NotesScreen::GetScrollView() const {
    return object().require<NotePageScroll>("ScrollView");
}

SceneObject* NotesScreen::scrollPage() const {
    return object().require("ScrollPage");
}

SceneObject* NotesScreen::jigsawAssembleBackButton() const {
    return object().require("JigsawAssembleBackButton");
}

NoteLetter* NotesScreen::letter() const {
    return object().require<NoteLetter>("Letter");
}

// Ignored on a secret screen and for an id with no picture. The note's page in the book is opened
// too, whatever isOpen() says, and a call during a closing replaces it with a new opening.
void NotesScreen::ShowNote(int noteId, Vec2 overrideStartPosition, Vec2 overrideEndPosition) {
    if (isSecretScreen || noteId < 0 || noteId >= std::ssize(noteGraphics)) return;
    addNoteSprite(noteId, noteGraphics[noteId]);
    GetScrollView()->moveToPosition(noteId);
    object().setActive(true);

    SceneObject& note = letter()->object();
    note.setActive(true);
    auto* noteText = note.require<ui::Text>("NoteText");
    setAlpha(noteText->object().getInParents<ui::Image>(), letterBackingAlpha);
    noteText->text = Localization::lookupInDictionary(fmt::format("smallNote{}", noteId + 1));
    note.require<ui::Image>("Drawing")->setPicture(noteGraphics[noteId]);

    isNoteShowing = true;
    isNoteHiding = false;
    letter()->beginOpening(overrideStartPosition, overrideEndPosition);
    playPaperSound(&AudioLib::noteOpen);
    showBook(false);
}

// Does nothing until the opening has ended, while a closing already runs, or with no letter up.
// onUpdate() carries the closing on and calls hideNotes() at its end.
void NotesScreen::HideNote() {
    if (isNoteShowing || isNoteHiding || !letter()->object().activeSelf()) return;
    isNoteHiding = true;
    letter()->beginClosing();
    playPaperSound(&AudioLib::noteClose);
}

void NotesScreen::showBook(bool shown) {
    SceneObject& pages = GetScrollView()->object();
    pages.setActive(shown);
    pages.parent()->setActive(shown);
}

void NotesScreen::showNotesScreen() {
    showBook(true);
    // The book may have been closed in the middle of a jigsaw.
    ButtonClickJigsawAssembleBack();
}

void NotesScreen::hideNotes() {
    hideScrollView();
    letter()->object().setActive(false);
    object().setActive(false);
}

void NotesScreen::hideScrollView() {
    GetScrollView()->object().setActive(false);
}

// Page i of n sits at i / (n - 1): with a pageCount of 9, a slider value of 4 gives 4 / 8 = 0.5,
// and values above 8 are clamped to 1.
void NotesScreen::onSliderChanged() {
    NotePageScroll* scroll = GetScrollView();
    scroll->endPosition = clamp01(scrollPage()->require<ui::Slider>("Slider")->value() / (scroll->pageCount - 1));
}

// The slider is hidden and the scroll rect disabled so that neither can move the book off the held
// page. ButtonClickJigsawAssembleBack() has to follow to restore both.
void NotesScreen::beginJigsawAssembly(int pack) {
    jigsawAssembleBackButton()->setActive(true);
    scrollPage()->setActive(false);
    GetScrollView()->overridePage = pack + firstPackPage;
    GetScrollView()->scrollRect()->setEnabled(false);
}

void NotesScreen::ButtonClickJigsawAssembleBack() {
    jigsawAssembleBackButton()->setActive(false);
    scrollPage()->setActive(true);
    GetScrollView()->overridePage = NotePageScroll::noPage;
    GetScrollView()->scrollRect()->setEnabled(true);
    if (JigsawScreen::currentScreen) JigsawScreen::currentScreen->OnButtonClickJigsawAssembleBack();
}

// On a secret screen scrollContent_ stays null, so addNoteSprite() finds no page to write to.
// Elsewhere the pages are added in the order of their ids, because addNoteSprite() looks a page up
// by its child index.
void NotesScreen::fillScrollView() {
    if (!isSecretScreen) {
        scrollContent_ = GetScrollView()->object().require("Content");
        for (int id = 0; id < std::ssize(noteGraphics); ++id) addPage(id);
    }
    ScreenSizedHorizontalLayout::dirty = true;
}

void NotesScreen::addPage(int id) {
    SceneObject* page = Scenes::instantiateTemplate("notePage", scrollContent_);
    page->name = fmt::format("Page{}", id);
    Localization::translateObject(page);
    if (isOpen(id)) {
        addNoteSprite(page, noteGraphics[id], id);
    } else {
        setPageOpen(page, false);
    }

    // Until a pack's jigsaw is done its poster toggle starts on and the puzzle is set up;
    // afterwards the poster is still there, but off.
    if (!isPackPage(id)) return;
    const int pack = id - firstPackPage;
    const bool assembled = PlayerSave::current->jigsawPuzzleDone[pack] == 1;
    hangPoster(*page, pack, !assembled);
    if (assembled) return;
    auto* jigsaw = page->require<JigsawScreen>("JigsawScreen");
    // Init() comes first so that the jigsaw has its pack before it becomes active.
    jigsaw->Init(pack);
    jigsaw->object().setActive(true);
}

void NotesScreen::moveToPage(int page) {
    GetScrollView()->moveToPosition(page);
}

// Keeps scrollContent_ itself. Once its children are gone hasPages() is false, and the next
// onUpdate() or addNoteSprite() builds the pages again from noteGraphics.
void NotesScreen::removeAllNotes() {
    if (!scrollContent_) return;
    for (const auto& page : scrollContent_->children()) page->destroy();
}

void NotesScreen::addNoteSprite(int noteId, std::string_view sprite) {
    if (!hasPages()) fillScrollView();
    if (SceneObject* page = scrollContent_ ? scrollContent_->child(noteId) : nullptr)
        addNoteSprite(page, sprite, noteId);
}

void NotesScreen::addNoteSprite(SceneObject* page, std::string_view sprite, int id) {
    setPageOpen(page, true);
    page->require<ui::Image>("OpenedBackground/NoteImage")->setPicture(sprite);
    if (id != -1) writeStory(*page->require<ui::Text>("OpenedBackground/Text"), id);
}

// Ids run through six groups of five keys, 0 to 29. Id 12 falls in group 12 / 5 = 2 with key 12 %
// 5 = 2, so its text is secretNoteWhere3. An empty key shows the group's picture instead of text.
// An id out of range leaves the page open with its contents as they were.
void NotesScreen::addSecretNoteSpriteOrText(SceneObject* page, int id) {
    constexpr std::array<std::string_view, 5> keys{"secretNoteStory", "secretNoteWhat", "secretNoteWhere", "",
                                                   "secretNoteRecipe"};
    constexpr std::array pictureOfGroup{1, 3, 4, 0, 2, 5};
    setPageOpen(page, true);
    // A negative id has to stop here, for the division below is unsigned.
    if (id < 0 || id >= std::ssize(keys) * std::ssize(pictureOfGroup)) return;

    const size_t group = id / keys.size();
    const std::string_view key = keys[id % keys.size()];
    auto* image = page->require<ui::Image>("OpenedBackground/NoteImage");
    auto* text = page->require<ui::Text>("OpenedBackground/Text");
    image->object().setActive(key.empty());
    text->object().setActive(!key.empty());
    if (key.empty()) {
        image->setPicture(Game::secretNoteSprites[pictureOfGroup[group]]);
    } else {
        text->text = Localization::lookupInDictionary(fmt::format("{}{}", key, group + 1));
    }
}

void NotesScreen::setAlpha(ui::Image* image, float value) {
    image->color.a = value;
}

void NotesScreen::read(const Data& data) {
    data.read("isSecretScreen", isSecretScreen);
}

void NotesScreen::onStart() {
    scrollPage()->require<ui::Slider>("Slider")->maxValue = GetScrollView()->pageCount;
}

void NotesScreen::onUpdate() {
    if (!hasPages()) fillScrollView();
    // Both step functions return true while their animation still runs. The closing flag is
    // cleared on the step that ends it, and only then are the letter and the screen put away.
    if (isNoteShowing) isNoteShowing = letter()->stepOpening();
    if (isNoteHiding && !letter()->stepClosing()) {
        isNoteHiding = false;
        hideNotes();
    }
    if (GetScrollView()->object().activeInHierarchy()) showPageNumber();
}

void NotesScreen::showPageNumber() {
    const NotePageScroll* scroll = GetScrollView();
    const SceneObject* controls = scrollPage();
    // With a pageCount of 9, a unitPosition of 0.5 gives 4.5, cut to 4 and shown as 5. At 1 the
    // product is 9, past the last index, so the clamp brings it back to 8.
    currentNoteInView =
        static_cast<int>(std::clamp(scroll->unitPosition * scroll->pageCount, 0.0f, scroll->pageCount - 1));
    controls->require<SliderExtension>("Slider")->setValue(scroll->endPosition * scroll->pageCount, false);
    controls->require<ui::Text>("PageNumber")->text = std::to_string(currentNoteInView + 1);
}

}  // namespace hx
