// Cage 22's forge, its water and its water eyes.
#include "levels/cage/level22/Forge.h"

#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "levels/cage/frame/CageSteps.h"
#include "levels/cage/level22/GoldGlow.h"

namespace hx {

namespace {

// Runs the melting of ice cubes on the forge, one pass for each process() call. The hint's
// visibility carries the state between calls: layAndMelt() shows it with a laid cube and casts
// only while it shows. The cube's ended animation then leads to melt(), which raises the water,
// and the water's end at its top stop solves the forge. The eyes' tint is synced before the solved
// check, so it goes on afterwards.
MeshRenderer* rendererOf(const Element* element) {
    return element && element->gameObject ? element->gameObject->get<MeshRenderer>() : nullptr;
}

}  // namespace

Forge::Forge(Setup setup) : setup(std::move(setup)) {
    if (MeshRenderer* eye = rendererOf(this->setup.eyes[0]); eye && eye->materialCount() > this->setup.eyeMaterial)
        eyesTint = eye->materialAt(this->setup.eyeMaterial).color;
    LevelBase::setVisible(this->setup.cube, false, false);
    LevelBase::setVisible(this->setup.hint, false, false);
    this->setup.cube->animateDissolve = true;
}

void Forge::process() {
    syncEyes();
    if (solved) return;
    layAndMelt();
    Element* cube = setup.cube;
    const Vec3 scale = cube->gameObject->localScale();
    // Flattens the cube along z as its animation runs: at 0.25 it stands 0.75 high.
    cube->gameObject->setLocalScale({scale.x, scale.y, 1 - cube->current});
    if (LevelBase::hasEnded(cube)) melt();
    // Both tests are needed, since the first cube's rise also ends, but at the half stop.
    if (LevelBase::hasEnded(setup.water) && LevelBase::isAtEnd(setup.water)) {
        for (Element* holder : setup.eyeHolders) LevelBase::play(holder);
        setup.key->usable = true;
        solved = true;
    }
}

void Forge::syncEyes() const {
    for (Element* eyes : setup.eyes)
        if (MeshRenderer* renderer = rendererOf(eyes); renderer && renderer->materialCount() > setup.eyeMaterial)
            renderer->materialAt(setup.eyeMaterial).color = eyeTint(eyesTint, eyes->current);
}

void Forge::layAndMelt() const {
    Element* cube = setup.cube;
    if (!LevelBase::isAtEnd(setup.lock, 0.5f) || LevelBase::isAtEnd(setup.water) || cube->animating) return;
    if (!cube->visible) {
        for (Element* item : setup.items) {
            if (!LevelBase::checkItemPlaced(item, setup.castArea)) continue;
            // One element serves for each cube laid, so the last melt's flat scale and finished
            // animation are undone first.
            cube->gameObject->setLocalScale(Vec3(1));
            cube->current = 0;
            LevelBase::setVisible(cube, true);
            LevelBase::setVisible(setup.hint, true);
            break;
        }
    }
    // Hiding the hint below keeps a second cast from restarting the melt.
    if (!setup.hint->visible || !castSpell(setup.wand, setup.castArea, GestureType::Fire)) return;
    LevelBase::setVisible(setup.hint, false);
    LevelBase::play(cube, {.speed = 0.5f});
    if (auto* fire = setup.flame->gameObject->getInChildren<ParticleSystem>()) fire->play();
}

void Forge::melt() {
    LevelBase::setVisible(setup.cube, false);
    LevelBase::play(setup.water, {.delay = 0.5f, .target = LevelBase::getHotspot(setup.water) + 1});
    Game::switchZoomCamera(setup.camera);
    LevelBase::play(setup.eyes[melted == 0 ? 0 : 1]);
    ++melted;
}

}  // namespace hx
