#include "framework/PlayerSave.h"
#include "levels/cage/CageBench.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/frame/SecretNiche.h"

namespace hx {
namespace {

using CageFrame = CageBench;

TEST_F(CageFrame, AGemLockFreesItsGemOnlyPastTheLimit) {
    struct LeverLock : GemLock {
        void process() const { processLever(); }
    };
    run([] {
        Bench::piece0->usable = false;
        return LeverLock{{.control = Bench::lever, .gem = Bench::piece0, .door = Bench::light0}};
    });
    player->slide("lever", 0.4f);
    EXPECT_NEAR(Bench::light0->current, 0.4f, 0.01f);
    EXPECT_FALSE(Bench::piece0->usable);
    player->slide("lever", 0.6f);
    wait(1);
    EXPECT_TRUE(isAtEnd(Bench::light0));
    EXPECT_TRUE(Bench::piece0->usable);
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
    const auto collected = [] { return &PlayerSave::current->secretIngredientsCollected[static_cast<int>(type)]; };
    run(niche);
    EXPECT_TRUE(Bench::light0->visible);
    player->zoomTo("nicheZoom");
    EXPECT_FALSE(Bench::light0->visible);

    EXPECT_THROW(player->castSpell("piece0", GestureType::Unlock), PlayFailure);
    player->press("CancelSpellButton");
    wait(1);
    player->tap("piece8");
    EXPECT_EQ(*collected(), 0);

    player->castSpell("piece0", GestureType::Fire);
    wait(2);
    player->tap("piece8");
    EXPECT_EQ(*collected(), 1);

    prepare = [&] { *collected() = 1; };
    run(niche);
    EXPECT_FALSE(Bench::piece8->visible);
}

}  // namespace
}  // namespace hx
