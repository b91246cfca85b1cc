/*
 * Puts a lever lock, a secret niche and a new-spell notice through their moves on the shared
 * objects of the bench. Each test gives run a function that sets up those objects and returns the
 * piece under test; the player then moves things, wait lets time pass, and the expectations read
 * the elements' state. Moves that must change nothing come before those that must succeed, so a
 * piece that opens too early fails too.
 */
#include "framework/PlayerSave.h"
#include "levels/cage/CageBench.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/frame/NewSpellNotice.h"
#include "levels/cage/frame/SecretNiche.h"

namespace hx {
namespace {

using CageFrame = CageBench;

TEST_F(CageFrame, AGemLockFreesItsGemOnlyPastTheLimit) {
    struct LeverLock : GemLock {
        void process() const { processLever(); }
    };
    run([] {
        // Shut beforehand, so that only the lock can make it usable.
        Bench::piece0->usable = false;
        return LeverLock{{.control = Bench::lever, .gem = Bench::piece0, .door = Bench::light0}};
    });
    player->slide("lever", 0.4f);
    EXPECT_NEAR(Bench::light0->current, 0.4f, 0.01f);
    EXPECT_FALSE(Bench::piece0->usable);
    player->slide("lever", 0.6f);
    // The player leaves the lever at 0.6; the rest of the way to the end is the lock's own work.
    wait(1);
    EXPECT_TRUE(isAtEnd(Bench::light0));
    EXPECT_TRUE(Bench::piece0->usable);
}

TEST_F(CageFrame, AGemLockMayFreeItsGemShortOfOrBeyondTheLimit) {
    struct LeverLock : GemLock {
        void process() const { processLever(); }
    };
    const struct {
        const char* what;
        // From freesFrom on the gem is usable; past limit the lever runs to its end by itself.
        // With 0.6 and 0.4, a slide to 0.5 is short of freeing, but the lever runs on and crosses
        // 0.6.
        float freesFrom, limit;
        float slidTo;
        bool free;
        bool finished;
    } cases[]{
        {"short of where it frees", 0.4f, 0.5f, 0.3f, false, false},
        {"free before the lever finishes", 0.4f, 0.5f, 0.45f, true, false},
        {"past the limit, it finishes and frees", 0.4f, 0.5f, 0.6f, true, true},
        {"past the limit, it frees on its way to the end", 0.6f, 0.4f, 0.5f, true, true},
    };
    for (const auto& c : cases) {
        run([&c] {
            Bench::piece0->usable = false;
            return LeverLock{
                {.control = Bench::lever, .gem = Bench::piece0, .limit = c.limit, .freesFrom = c.freesFrom}};
        });
        player->slide("lever", c.slidTo);
        wait(1.5f);
        EXPECT_EQ(Bench::piece0->usable, c.free) << c.what;
        EXPECT_EQ(isAtEnd(Bench::lever), c.finished) << c.what;
    }

    // A gem taken before its lever finishes is not offered again when it does.
    run([] {
        Bench::piece0->usable = false;
        return LeverLock{{.control = Bench::lever, .gem = Bench::piece0, .freesFrom = 0.4f}};
    });
    player->slide("lever", 0.45f);
    wait(0.5f);
    ASSERT_TRUE(Bench::piece0->usable);
    // Stands for the taking of the gem. The lever then passes 0.4 again on its way to the end, so
    // the lock must free only once.
    Bench::piece0->usable = false;
    player->slide("lever", 0.7f);
    wait(1.5f);
    EXPECT_TRUE(isAtEnd(Bench::lever));
    EXPECT_FALSE(Bench::piece0->usable);
}

TEST_F(CageFrame, ASecretNicheOpensToItsSpellAndIsEmptyEverAfter) {
    constexpr auto type = SecretIngredient::MermaidScales;
    const auto niche = [] {
        registerZoomArea(Bench::nicheZoom, Bench::camNiche);
        return SecretNiche({.wand = Bench::itemWand,
                            .camera = Bench::camNiche,
                            .symbol = Bench::light0,
                            .castArea = Bench::piece0,
                            .spell = GestureType::Fire,
                            .door = Bench::light1,
                            .lift = Bench::light2,
                            .ingredient = Bench::piece8,
                            .type = type});
    };
    // Looks up the current save at each call, and returns a pointer so that the count can be set
    // as well as read.
    const auto collected = [] { return &PlayerSave::current->secretIngredientsCollected[static_cast<int>(type)]; };
    run(niche);
    EXPECT_TRUE(Bench::light0->visible);
    player->zoomTo("nicheZoom");
    EXPECT_FALSE(Bench::light0->visible);

    EXPECT_THROW(player->castSpell("piece0", GestureType::Unlock), PlayFailure);
    // Ends the refused cast, so that the tap tries the shut niche itself.
    player->press("CancelSpellButton");
    wait(1);
    player->tap("piece8");
    EXPECT_EQ(*collected(), 0);

    player->castSpell("piece0", GestureType::Fire);
    wait(2);
    player->tap("piece8");
    EXPECT_EQ(*collected(), 1);

    // Must be set before run, so that the second niche starts with its ingredient already
    // collected.
    prepare = [&] { *collected() = 1; };
    run(niche);
    EXPECT_FALSE(Bench::piece8->visible);
}

TEST_F(CageFrame, ANewSpellThatWaitsForABoxIsTaughtOnlyOnceTheBoxHasOpened) {
    run([] {
        registerZoomArea(Bench::nicheZoom, Bench::camNiche);
        return NewSpellNotice(Bench::camNiche, GestureType::Force, Bench::piece0, Bench::lever);
    });
    player->zoomTo("nicheZoom");
    wait(2);
    EXPECT_THROW(player->learnSpell(), PlayFailure) << "the box is shut";
    play(Bench::lever);
    wait(2);
    // Needs no expectation: learnSpell throws while there is nothing to learn, as above. The zoom
    // is not repeated, so the notice must come up within it.
    player->learnSpell();
}

}  // namespace
}  // namespace hx
