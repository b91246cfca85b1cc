/*
 * Draws wand gestures with a simulated finger and checks what the game recognises, then covers
 * spell buttons, walkthrough hints, the back key and the announcement of new spells. A stroke goes
 * from corners in a unit square to screen points to finger moves, and its result is read from the
 * shared currentSpellGesture once the finger lifts. The wand has to be aimed first: cast does that
 * itself, while tests that use the wand without drawing call aim.
 */
#include "engine/ui/Text.h"
#include "game/Bench.h"

namespace hx {
namespace {

using enum GestureType;

struct Spellcasting : Bench {
    void aim() {
        clearWandTarget();
        updateWandTarget(Parts::itemWand, Parts::dial, true);
        Game::setCameraRestrictions({.move = &stayPut});
    }

    /// Draws corners that are given in a square of one unit, and answers what was recognised.
    GestureType cast(std::vector<Vec2> corners) {
        aim();
        finger().fingerDown(toScreen(corners[0]));
        // Corner 0 is where the finger touches down, so gliding starts at corner 1. The list must
        // not be empty.
        for (size_t i = 1; i < corners.size(); ++i) finger().fingerGlide(toScreen(corners[i]), 0.15f);
        finger().fingerUp();
        return currentSpellGesture;
    }

    // The unit square becomes 400 pixels wide from (160, 440), so corner (0.5, 1) lands on (360,
    // 840).
    static Vec2 toScreen(Vec2 corner) { return Vec2(160, 440) + corner * 400.0f; }
};

TEST_F(Spellcasting, EveryFigureIsRecognisedAsItsPictureShowsItFromEitherEnd) {
    // The None rows are near misses: the second spans only 0.04 of the square, 16 pixels, and the
    // last begins like TheKing but stops at (0.6, 0.9) instead of closing at (1, 1).
    const std::pair<GestureType, std::vector<Vec2>> figures[]{
        {Unlock, {{1, 1}, {0, 1}, {0, 0}, {1, 0}}},
        {Reveal, {{0, 0}, {0.5, 1}, {1, 0}}},
        {Fire, {{0, 1}, {1, 0}, {0, 0}, {1, 1}}},
        {Freeze, {{0, 1}, {1, 1}, {0, 0}, {1, 0}}},
        {Force, {{0, 1}, {0, 0}, {0.5, 0}, {0.5, 1}, {1, 1}, {1, 0}}},
        {TheKing, {{1, 1}, {1, 0}, {0, 0}, {0, 1}, {0.25, 0.55}, {0.5, 1}, {0.75, 0.55}, {1, 1}}},
        {TheRoad, {{0.5, 0}, {0.5, 0.3}, {0.2, 0.3}, {0.2, 0.5}, {0.8, 0.5}, {0.8, 0.7}, {0.5, 0.7}, {0.5, 1}}},
        {TheSea, {{0, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 0.68}, {0.59, 0.68}, {0.59, 0.36}}},
        {TheButterfly, {{0.5, 0.5}, {0, 0.5}, {0, 1}, {1, 0}, {0.5, 0}, {0.5, 0.5}}},
        {ThePotion, {{0.63, 1}, {0.63, 0.38}, {1, 0}, {0, 0}, {0.37, 0.38}, {0.37, 1}, {0.63, 1}}},
        {TheGem, {{0.5, 0}, {0.2, 0.3}, {0.2, 0.7}, {0.5, 1}, {0.8, 0.7}, {0.8, 0.3}, {0.5, 0}}},
        {None, {{0, 0}, {1, 1}}},
        {None, {{0.5, 0.5}, {0.52, 0.54}, {0.54, 0.5}}},
        {None, {{1, 1}, {1, 0}, {0, 0}, {0, 1}, {0.15, 0.55}, {0.3, 0.9}, {0.45, 0.55}, {0.6, 0.9}}},
    };
    start();
    for (const auto& [gesture, corners] : figures) {
        EXPECT_EQ(nameOf(cast(corners)), nameOf(gesture));
        EXPECT_EQ(nameOf(cast({corners.rbegin(), corners.rend()})), nameOf(gesture)) << "backwards";
    }
}

TEST_F(Spellcasting, AButtonDrawsItsSpellAndAHintOnlyShowsIt) {
    start();
    aim();
    game().autoDrawSpellFromWalkthrough(Fire);
    // As long as the wait after the buttons below, which is enough for a drawn spell to register.
    wait(1.5f);
    EXPECT_EQ(currentSpellGesture, None);

    tapControl("Spell3");
    tapControl("Spell0");
    EXPECT_TRUE(game().isAutoDrawingSpell());
    wait(1.5f);
    EXPECT_EQ(currentSpellGesture, Freeze);
}

TEST_F(Spellcasting, GoingBackCancelsTheSpellBeforeItUnzooms) {
    start();
    tap(Parts::zoom);
    aim();
    finger().pressBackKey();
    EXPECT_TRUE(Game::cameraZoomed && !wandElement);
    finger().pressBackKey();
    EXPECT_FALSE(Game::cameraZoomed);
}

TEST_F(Spellcasting, NewSpellsAreAnnouncedInTurnAndCannotBeDismissedUnread) {
    start();
    game().newSpellShown = {false, true, false, true, false};
    wait(0.5f);
    // This tap comes too early to dismiss anything: the first name still stands a second later.
    finger().tapAt(emptySpot);
    wait(1);
    EXPECT_EQ(game().newSpellName->text, "\"Fire\"");
    // The first tap brings up the second name with the menu still open; the next closes the menu,
    // and the label keeps its text.
    for (const bool more : {true, false}) {
        finger().tapAt(emptySpot);
        wait(1.6f);
        EXPECT_EQ(game().newSpellName->text, "\"Freeze\"");
        EXPECT_EQ(Game::isAnyMenuOpen(), more);
    }
}

}  // namespace
}  // namespace hx
