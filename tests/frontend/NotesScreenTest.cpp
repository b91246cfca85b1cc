/*
 * Drives the notes screen with drags, taps and steps, as a player would, and reads the outcome
 * from named scene objects. Progress goes in through PlayerSave::current and shows once the pages
 * are built again. The nine pages share one scroll view, whose endPosition runs from 0 at page 0
 * to 1 at page 8, so a note's id, its page and its position can be checked against each other.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "playtest/Allocations.h"
#include "support/NotesFixture.h"

namespace hx {
namespace {

class Notes : public NotesFixture {
protected:
    /// A letter a page: Open, Jigsaw or Closed.
    static std::string pageStates() {
        std::string states;
        for (const auto& page : object("Content")->children()) {
            const bool opened = page->find("OpenedBackground")->activeSelf();
            // Exactly one of the two backgrounds may be active. An active jigsaw takes precedence
            // in the letter below, whichever background lies under it.
            EXPECT_NE(opened, page->find("Closed")->activeSelf());
            states += page->find("JigsawScreen")->activeSelf() ? 'J' : opened ? 'O' : 'C';
        }
        return states;
    }
    static std::string line(std::string_view key) { return Localization::lookupInDictionary(key); }
};

TEST_F(Notes, PagesOpenAsTheGameIsPlayed) {
    open();
    EXPECT_EQ(pageStates(), "CJJJJJJCC");

    PlayerSave::current->tutorialFinishedAR = true;
    PlayerSave::current->jigsawPuzzleDone[2] = 1;
    PlayerSave::current->secretFinished = true;
    // Dropping the pages makes the screen build them from the changed save, here within two steps.
    // Puzzles 0 to 5 belong to pages 1 to 6, hence puzzle 2 opens page 3.
    notes->removeAllNotes();
    step(2);
    EXPECT_EQ(pageStates(), "OJJOJJJCO");
    EXPECT_EQ(get<ui::Text>("Page8/OpenedBackground/Text")->text,
              line("Story7_1") + "\n" + line("Story7_2") + "\n\n" + line("Story7_3") + "\n" + line("Story7_4"));
    EXPECT_THAT(get<ui::Text>("Page0/OpenedBackground/Text")->text, testing::EndsWith("\n" + line("Story0_8")));

    PlayerSave::current->levelsFinished.fill(1);
    open();
    EXPECT_THAT(get<ui::Text>("Page7/OpenedBackground/Text")->text, testing::StartsWith(line("Story9_1")));
    EXPECT_THAT(ui::findProblems(Scenes::world()), testing::IsEmpty());
    EXPECT_EQ(log.warningsAndErrors(), 0);

    // The pages are built by now, so a step in which nothing changes must not allocate.
    const int64_t before = allocationCount();
    step();
    EXPECT_EQ(allocationCount(), before);
}

TEST_F(Notes, SwipesAndTheSliderTurnPagesOnAnyScreen) {
    open();
    // The scroll view is not reset between the sizes: the second swipe starts on page 1 and so
    // ends on page 2.
    for (const auto& [size, page] : {std::pair{glm::ivec2(1080, 2340), 1}, {{768, 1024}, 2}}) {
        resize(size);
        drag(Screen::size() * 0.7f, Screen::size() * Vec2(0.4f, 0.7f));
        step(90);
        EXPECT_NEAR(centerOf("Page" + std::to_string(page)).x, Screen::size().x / 2, 0.5f);
        EXPECT_EQ(get<ui::Text>("PageNumber")->text, std::to_string(page + 1));
    }
    const ui::Area slider = ui::screenArea(object("Slider"));
    drag(slider.at({0.9f, 0.5f}), slider.at({0.35f, 0.5f}));
    // Nine pages have eight gaps, so page 3 rests at 3/8 = 0.375. The slider's value is nine times
    // that: 9 * 0.375 = 3.375.
    EXPECT_FLOAT_EQ(notes->GetScrollView()->endPosition, 3.0f / 8);
    EXPECT_FLOAT_EQ(get<ui::Slider>("Slider")->value(), 3.375f);
}

TEST_F(Notes, TheLetterOpensAtFullSizeEveryTime) {
    open();
    const auto* envelope = get<ui::Rect>("LetterClosed");
    const Vec2 fullSize = envelope->size();
    // fullSize was taken before any letter moved, so the second round would reveal a size left
    // over from the first round's animation.
    for (int round = 0; round < 2; ++round) {
        notes->ShowNote(4, {100, 1000}, {700, 1200});
        EXPECT_LT(distance(envelope->screenPosition(), Vec2(100, 1000)), 0.01f);
        step(10);
        // A request to hide that comes during the opening is dropped, not queued: the letter is
        // still there to be tapped 160 steps later.
        notes->HideNote();
        EXPECT_FALSE(notes->isNoteHiding) << "it is still opening";
        step(30);
        EXPECT_EQ(envelope->size(), fullSize);

        step(130);
        EXPECT_FALSE(notes->IsShowing());
        // The id counts from 0 and the text key from 1, hence smallNote5 for id 4. Its page lies
        // at 4/8 = 0.5.
        EXPECT_EQ(get<ui::Text>("NoteText")->text, line("smallNote5"));
        EXPECT_EQ(notes->GetScrollView()->endPosition, 0.5f);
        tap("LetterPaper");
        step(40);
        EXPECT_FALSE(notes->object().activeSelf());
        EXPECT_LT(distance(envelope->screenPosition(), Vec2(700, 1200)), 40);
    }
    // Hiding the letter switched the whole screen off. It is switched on again to prove that the
    // letter did not leave the pages hidden.
    notes->showNotesScreen();
    notes->object().setActive(true);
    EXPECT_TRUE(object("Page0")->activeInHierarchy());
}

TEST_F(Notes, ANoteWithoutAPageIsIgnored) {
    open();
    // Ids 0 to 8 have a page, so -1 and 9 are the nearest ones outside.
    for (int id : {-1, 9, 500}) notes->ShowNote(id);
    EXPECT_FALSE(notes->IsShowing());
    EXPECT_FALSE(object("Letter")->activeSelf());
    EXPECT_EQ(notes->GetScrollView()->endPosition, 0);
}

TEST_F(Notes, ASecretPageShowsEitherItsTextOrItsPicture) {
    open();
    SceneObject* page = object("Page7");
    const auto* text = page->require<ui::Text>("OpenedBackground/Text");
    const auto* picture = page->require<ui::Image>("OpenedBackground/NoteImage");
    NotesScreen::addSecretNoteSpriteOrText(page, 6);
    EXPECT_TRUE(text->isRunning() && !picture->isRunning());
    EXPECT_EQ(text->text, Localization::lookupInDictionary("secretNoteWhat2"));
    for (int id = 0; id < 30; ++id) {
        // One page serves every id in turn, so each call has to replace what the call before it
        // left there.
        NotesScreen::addSecretNoteSpriteOrText(page, id);
        EXPECT_NE(text->text, "%%") << id;
    }
    NotesScreen::addSecretNoteSpriteOrText(page, 18);
    EXPECT_TRUE(!text->isRunning() && picture->isRunning());
    EXPECT_EQ(picture->picture(), "spells/TheKing");
}

}  // namespace
}  // namespace hx
