/*
 * Steps through spell, door, optional lift and pickup, reading the stage from the parts themselves
 * on each call instead of storing it.
 */
#include "levels/cage/frame/SecretNiche.h"

#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "levels/cage/frame/CageSteps.h"

namespace hx {

SecretNiche::SecretNiche(Setup given) : setup(std::move(given)) {
    setup.ingredient->visible = PlayerSave::current->secretIngredientsCollected[static_cast<int>(setup.type)] != 1;
}

void SecretNiche::process() const {
    setup.symbol->visible = !Game::isZoomCamera(setup.camera);
    if (castSpell(setup.wand, setup.castArea, setup.spell)) {
        // Spends the area, so that a second cast cannot play the door again.
        setup.castArea->usable = false;
        LevelBase::play(setup.door);
    }
    if (!LevelBase::isAtEnd(setup.door)) return;

    if (Element* lift = setup.lift) {
        // Started only from rest at its start, as this line is reached on each event once the door
        // is open.
        if (!lift->animating && LevelBase::isAtStart(lift)) LevelBase::play(lift);
        if (!LevelBase::isAtEnd(lift, 0.5f)) return;
    }
    LevelBase::checkPickupSecretIngredient(setup.ingredient, setup.type);
}

}  // namespace hx
