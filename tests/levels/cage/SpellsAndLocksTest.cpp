// Spells that send a part one way and back, what frees a gem, and glyphs behind a moving window: the moves that must
// not work.
#include "levels/cage/CageBench.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/frame/GlyphWindow.h"
#include "levels/cage/frame/SpellToggle.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

using enum GestureType;
using Cast = SpellToggle::Cast;

// Adds spell casting to the bench. Casts go through `tries`, which reports whether a spell was
// heard, and `ice` starts a game with one toggle in it.
class Spells : public CageBench {
protected:
    /// Casts at the target; a spell that is not heard leaves the screen open, and is called off.
    bool tries(Part target, GestureType spell) {
        // The player throws when a spell does not take. Here that is an expected answer, so it
        // becomes false instead of ending the test.
        try {
            player->castSpell(target, spell);
            return true;
        } catch (const PlayFailure&) {
            // There is only something to call off if the wand is out. A target that takes no wand
            // fails earlier, with no spell screen to close.
            if (Bench::itemWand->visible && LevelBase::wandElement) player->press("CancelSpellButton");
            wait(1);
            return false;
        }
    }

    /// The ice is mark0, solid at its start; piece0 is where the wand goes, light1 the fire and light2 the hint.
    SpellToggle& ice(SpellToggle::Setup changes = {}) {
        // The caller's `changes` supply speed, spells, `once` and `returns`; the wand, target,
        // part, effect and hint are always overwritten. The returned reference belongs to the game
        // just started, so it should not be used after the next call.
        return run([=] {
                   SpellToggle::Setup setup = changes;
                   setup.wand = Bench::itemWand;
                   setup.target = Bench::piece0;
                   setup.part = Bench::mark0;
                   setup.effect = Bench::light1;
                   setup.hint = Bench::light2;
                   // The fire starts out hidden, so that its being visible later can only come
                   // from the toggle.
                   LevelBase::setVisible(Bench::light1, false, false);
                   return Toggle{SpellToggle(setup)};
               })
            .toggle;
    }

    // Wraps the toggle in an object with a `process` that returns nothing, the form in which the
    // bench runs a puzzle.
    struct Toggle {
        SpellToggle toggle;
        void process() const { toggle.process(); }
    };
};

TEST_F(Spells, IceMeltsAndFreezesOnlyToTheSpellOfItsState) {
    struct Case {
        const char* what;
        std::vector<std::pair<GestureType, bool>> casts;  ///< Each spell, and whether it must be heard.
        bool melted;
    };
    // Each row starts from solid ice. For example, Fire then Freeze are both heard and leave it
    // solid, whereas a second Fire is refused because melted ice listens only for Freeze.
    for (const Case& each : std::initializer_list<Case>{
             {"Fire melts", {{Fire, true}}, true},
             {"Freeze on solid ice is not heard", {{Freeze, false}}, false},
             {"Fire on melted ice is not heard", {{Fire, true}, {Fire, false}}, true},
             {"melted, frozen and melted again", {{Fire, true}, {Freeze, true}, {Fire, true}}, true},
             {"frozen again", {{Fire, true}, {Freeze, true}}, false},
             {"another spell is never heard", {{Unlock, false}, {Fire, true}, {Force, false}}, true},
         }) {
        SCOPED_TRACE(each.what);
        ice();
        bool anyHeard = false;
        for (const auto& [spell, heard] : each.casts) {
            EXPECT_EQ(tries("piece0", spell), heard) << static_cast<int>(spell);
            anyHeard = anyHeard || heard;
            // Gives the ice time to arrive, since a spell cast on the way would be refused for a
            // different reason.
            wait(1);
        }
        EXPECT_EQ(isAtEnd(Bench::mark0), each.melted);
        // The fire is visible exactly when the ice ends up melted. The hint behaves differently:
        // the first spell that is heard removes it for good, even if the ice is frozen again.
        EXPECT_EQ(Bench::light1->visible, each.melted);
        EXPECT_EQ(Bench::light2->visible, !anyHeard);
        EXPECT_TRUE(Bench::piece0->usable);
    }
}

TEST_F(Spells, IceOnTheWayHearsNoSpellAndASpentTargetTakesNoWand) {
    // At this speed the ice is still between its two ends after the casts, where neither the
    // forward nor the backward spell is accepted.
    SpellToggle& toggle = ice({.speed = 0.05f});
    EXPECT_TRUE(tries("piece0", Fire));
    EXPECT_FALSE(toggle.atStart() || toggle.atEnd());
    EXPECT_FALSE(tries("piece0", Freeze));
    EXPECT_FALSE(tries("piece0", Fire));

    // With `once` set, the first spell that is heard also makes the target unusable, so the later
    // Freeze does not even get the wand onto it.
    ice({.back = None, .once = true});
    EXPECT_TRUE(tries("piece0", Fire));
    EXPECT_FALSE(Bench::piece0->usable);
    EXPECT_FALSE(tries("piece0", Freeze));
    EXPECT_TRUE(isAtEnd(Bench::mark0));

    // Ice that a Freeze forms once, from melted: Fire is never asked for.
    ice({.forward = None, .once = true});
    // Puts the ice at its melted end by hand, because without a forward spell nothing could bring
    // it there.
    Bench::mark0->current = 1;
    EXPECT_FALSE(tries("piece0", Fire));
    EXPECT_TRUE(tries("piece0", Freeze));
    wait(1);
    EXPECT_TRUE(isAtStart(Bench::mark0));
    // The Freeze has used up the single turn, so the ice stays solid for good.
    EXPECT_FALSE(tries("piece0", Fire));
}

TEST_F(Spells, APressThatReturnsTakesForceAgainAndAgain) {
    // `returns` brings the part back to its start by itself, which is why no backward spell is
    // needed and the same Force is heard again.
    ice({.forward = Force, .back = None, .returns = true});
    for (int strike = 0; strike < 2; ++strike) {
        EXPECT_TRUE(tries("piece0", Force)) << strike;
        // The wait has to cover both the way out and the way back.
        wait(1.5f);
        EXPECT_TRUE(isAtStart(Bench::mark0)) << strike;
    }
}

class Locks : public Spells {
protected:
    using Step = std::function<bool(const GemLock&)>;
    // Pairs a lock with the one method that should drive it, so a single fixture can serve
    // buttons, boxes and ice. The step's result is dropped; the tests look at the gem instead.
    struct Lock {
        GemLock lock;
        Step step;
        void process() const { step(lock); }
    };

    /// The lock is made once the bench is bound.
    void locked(std::function<GemLock()> make, Step step) {
        // The gem is made unusable at the start, so if it is usable later, the lock must have
        // freed it.
        run([=] {
            const GemLock lock = make();
            lock.gem->usable = false;
            return Lock{lock, step};
        });
    }
};

TEST_F(Locks, AButtonOpensTheDoorOnceItsPressHasArrived) {
    // The member function pointer fits `Step` because `std::function` calls it on the lock passed
    // as its first argument.
    locked([] { return GemLock{.control = Bench::button0, .gem = Bench::piece8, .door = Bench::mark1}; },
           &GemLock::processButton);
    // A button that is not the lock's control must leave the gem alone.
    player->tap("button1");
    wait(1);
    EXPECT_FALSE(Bench::piece8->usable);
    player->tap("button0");
    EXPECT_FALSE(Bench::piece8->usable) << "the press has not arrived";
    wait(2);
    EXPECT_TRUE(Bench::piece8->usable);
    EXPECT_TRUE(isAtEnd(Bench::mark1));
}

TEST_F(Locks, ABoxTurnedHalfRoundFreesItsGemOnlyAtRestAndThenStays) {
    locked(
        [] {
            // Two hotspots on a circle give rests at 0 and 0.5. A knob let go at 0.2 is nearer to
            // 0 and therefore snaps back.
            LevelBase::setHotspots(Bench::knob0, 2, {.circular = true, .snapSpeed = 1});
            return GemLock{.control = Bench::knob0, .gem = Bench::piece8};
        },
        [](const GemLock& lock) { return lock.processHalfTurn(); });
    wait(0.5f);
    EXPECT_FALSE(Bench::piece8->usable) << "at its start";
    Bench::knob0->current = 0.2f;
    wait(1);
    EXPECT_NEAR(Bench::knob0->current, 0, 0.01f) << "a fifth round snaps back";
    EXPECT_FALSE(Bench::piece8->usable);

    // Being half round is not enough while the player still holds the knob, since it could yet be
    // turned back. The gem is freed only after the release.
    player->grab("knob0");
    Bench::knob0->current = 0.5f;
    wait(0.5f);
    EXPECT_FALSE(Bench::piece8->usable) << "half round and still held";
    player->release();
    wait(0.5f);
    EXPECT_TRUE(Bench::piece8->usable) << "let go half round";
    EXPECT_FALSE(Bench::knob0->usable) << "the box stays open";
}

TEST_F(Locks, IceFreesItsGemToFireAloneAndOnce) {
    locked(
        [] {
            return GemLock{.control = Bench::mark0,
                           .gem = Bench::piece8,
                           .wand = Bench::itemWand,
                           .spellArea = Bench::piece0,
                           .hint = Bench::light2,
                           .effect = Bench::light1};
        },
        &GemLock::processIce);
    // The ice is solid at first, so Freeze has nothing to do and the gem stays locked.
    EXPECT_FALSE(tries("piece0", Freeze));
    EXPECT_FALSE(Bench::piece8->usable);
    EXPECT_TRUE(tries("piece0", Fire));
    wait(1);
    EXPECT_TRUE(Bench::piece8->usable);
    EXPECT_TRUE(isAtEnd(Bench::mark0));
    EXPECT_FALSE(Bench::light2->visible);
    // The ice was melted for good, so the lock does not take the spell a second time.
    EXPECT_FALSE(tries("piece0", Fire));
}

TEST(GlyphWindow, ShowsOnlyTheGlyphsWhollyInsideTheWindow) {
    // Plain elements are enough, as the window only reads the slider's position and the glass's
    // visibility. The lists hold pointers to them, so these arrays have to outlive the lists.
    std::array<Element, 5> glyphs, blanks;
    Element slider, glass;
    ElementList glyphList, blankList;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        glyphList.emplace_back(&glyphs[i]);
        blankList.emplace_back(&blanks[i]);
    }
    struct Case {
        const char* what;
        float slider;
        float glyphHalfWidth;
        bool glass;
        std::string_view shown;
    };
    // Glyphs at 0, 0.25, 0.5, 0.75 and 1, a window 0.3 wide whose centre runs from 0 to 1.
    for (const Case& each : std::initializer_list<Case>{
             {"at the start", 0, 0, true, "#...."},
             {"in the middle", 0.5f, 0, true, "..#.."},
             {"between two, both inside", 0.375f, 0, true, ".##.."},
             {"on the window's edge is outside", 0.4f, 0, true, "..#.."},
             {"a wide glyph half out is hidden", 0.375f, 0.05f, true, "....."},
             {"a wide glyph wholly inside", 0.5f, 0.05f, true, "..#.."},
             {"without the glass nothing", 0.5f, 0, false, "....."},
         }) {
        slider.current = each.slider;
        glass.visible = each.glass;
        const GlyphWindow window({.glyphs = glyphList,
                                  .blanks = blankList,
                                  .positions = GlyphWindow::evenly(5, 0, 1),
                                  .glyphHalfWidth = each.glyphHalfWidth,
                                  .slider = &slider,
                                  .from = 0,
                                  .to = 1,
                                  .halfWidth = 0.15f,
                                  .shownWhile = &glass});
        for (size_t i = 0; i < glyphs.size(); ++i) {
            EXPECT_EQ(window.shows(int(i)), each.shown[i] == '#') << each.what << " glyph " << i;
        }
    }
}

TEST_F(CageBench, AGlyphWindowSwapsGlyphsAndBlanksAsTheSliderMoves) {
    run([] {
        struct Window {
            GlyphWindow window;
            void process() const {
                // The drag comes first, so that the window works with the slider's position of
                // this event and not of the one before.
                LevelBase::dragLinear(Bench::lever);
                window.process();
            }
        };
        // The glyphs stand at 0, 1/3, 2/3 and 1, and lights 4 to 7 are their blanks. A blank is
        // visible exactly when its glyph is not.
        return Window{GlyphWindow({.glyphs = some(Bench::lightList, {0, 1, 2, 3}),
                                   .blanks = some(Bench::lightList, {4, 5, 6, 7}),
                                   .positions = GlyphWindow::evenly(4, 0, 1),
                                   .slider = Bench::lever,
                                   .halfWidth = 0.2f})};
    });
    const auto shown = [] {
        std::string marks;
        for (int i = 0; i < 8; ++i) marks += Bench::lightList[i]->visible ? '#' : '.';
        return marks;
    };
    wait(0.1f);
    // The first four marks are the glyphs, the last four the blanks. At 0 the window reaches to
    // 0.2 and shows only glyph 0; at 0.7 it spans 0.5 to 0.9 and shows only glyph 2, at 2/3.
    EXPECT_EQ(shown(), "#....###");
    player->slide("lever", 0.7f);
    EXPECT_EQ(shown(), "..#.##.#");
}

TEST(GlyphWindow, AReversedSliderRunsTheWindowBack) {
    Element slider;
    slider.current = 0.25f;
    // The centre runs from `from` to `to` with the slider, here 1 - 0.25 = 0.75. The glyph lists
    // may be empty when only the centre is wanted.
    const GlyphWindow window({.glyphs = {}, .positions = {}, .slider = &slider, .from = 1, .to = 0, .halfWidth = 0.1f});
    EXPECT_FLOAT_EQ(window.centre(), 0.75f);
}

}  // namespace
}  // namespace hx
