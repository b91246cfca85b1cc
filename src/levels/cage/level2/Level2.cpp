// The set-up of the second cage, the table of its stages, its key chain and its gems.
#include "levels/cage/level2/Level2.h"

#include "engine/scene/SceneObject.h"

namespace hx {
bool LockBox::processLock() const {
    if (placeItem(item, place, shownKey)) LevelBase::play(shownKey);
    if (LevelBase::hasEnded(shownKey)) lock->usable = true;
    LevelBase::rotateAbove(lock, {.speed = -1});
    if (LevelBase::getHotspot(lock) != LevelBase2::lockStop || lock->focused) return false;
    LevelBase::play(box);
    return true;
}

bool LockBox::processBack() const {
    if (LevelBase::hasEnded(box)) sums->enable();
    sums->process();
    if (LevelBase::isAtStart(keyDoors.front()) && sums->solved) playAll(keyDoors);
    return takeBehind(keyDoors.front(), pickup, nextKey);
}

Level2::Level2() {
    setUpTubes();
}

// The tubes go first, then the key chain from the sum boxes down to the levers, then the gems and the secrets; the
// scene says what each stage waits for and opens.
std::vector<Stage> Level2::table() {
    return {
        {.name = "tube1", .run = [this] { return processTube1(); }},
        {.name = "tube1Riser", .run = [this] { return tube1Top.processButton(); }},
        {.name = "tube2", .run = [this] { return processTube2(); }},
        {.name = "tube2Riser", .run = [this] { return tube2Top.processButton(); }},
        {.name = "tube3", .run = [this] { return labCubes.process(); }},
        {.name = "tube3Riser", .run = [this] { return tube3Top.processButton(); }},
        {.name = "tube4", .run = [this] { return processTube4(); }},
        {.name = "tube4Riser", .run = [this] { return tube4Top.processButton(); }},
        {.name = "boxPuzzle1", .run = [this] { return lockBox1.processLock(); }},
        {.name = "boxPuzzle1Back", .run = [this] { return lockBox1.processBack(); }},
        {.name = "boxPuzzle2", .run = [this] { return lockBox2.processLock(); }},
        {.name = "boxPuzzle2Back", .run = [this] { return lockBox2.processBack(); }},
        {.name = "keyPlace3", .run = [this] { return processKeyPlace3(); }},
        {.name = "hintDoor", .run = [this] { return processHintDoor(); }},
        {.name = "leversMain", .run = [this] { return mainLevers.process(); }},
        {.name = "fourLeverBoxBack", .run = [this] { return processFourLeverBox(); }},
        {.name = "gem2Door", .each = [this] { processGem2Door(); }},
        {.name = "gem3Lock", .run = [this] { return processGem3Lock(); }},
        {.name = "secret", .each = [this] { secret.process(); }},
    };
}

// While the door is shut: the screws yield to the spell, and the door opens once both are out.
bool Level2::processHintDoor() const {
    if (cage.castOpens(MWScrewsZoom_01, GestureType::Unlock, screw_List)) play(magicHint1, {.speed = 5, .target = 0});
    if (isAtStart(magicHint1)) setVisible(magicHint1, false);
    return allAtEnd(screw_List);
}

// The rotator keys draw the bolts of the doors: the first those at the top, the second those at the foot. Behind the
// doors lies the first key.
bool Level2::processFourLeverBox() const {
    for (Element* key : rotatorKey1_List) turnToEnd(key, 0.5f);
    leverLock_01->current = leverLock_02->current = rotatorKey1_1->current;
    leverLock_03->current = leverLock_04->current = rotatorKey1_2->current;
    if (isAtStart(leverBoxDoors_01) && allAtEnd(rotatorKey1_List)) playAll(leverBoxDoors_List);
    return takeBehind(leverBoxDoors_01, keyPickup1, itemKey1);
}

bool Level2::processKeyPlace3() {
    keyPlace3.process();
    if (keyPlaced3->visible) setVisible(keyPlaced3Clickl, false, false);
    if (hasEnded(keyPlaced3)) play(rotatorsHolder);
    return takeBehind(rotatorsHolder, Key, itemKey);
}

// The flap stays where it was let go only once it is open: below a fifth of its swing it falls shut.
void Level2::processGem2Door() const {
    if (!rotateFacing(secretGemDoor2, secretGemDoor2->gameObject->right(), {.radius = 0.05f})) return;
    if (secretGemDoor2->current < 0.2f) {
        play(secretGemDoor2, {.target = 0});
        return;
    }
    play(secretGemDoor2);
    gem2->usable = true;
}

bool Level2::processGem3Lock() const {
    for (Element* bolt : gem3Slider_List) dragLinear(bolt);
    return isAtStart(gem3Door) && allAtEnd(gem3Slider_List);
}

HX_LEVEL(Level2)

}  // namespace hx
