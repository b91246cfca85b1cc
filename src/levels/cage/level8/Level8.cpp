// The set-up of the eighth cage, the table of its stages, and its cube stand.
#include "levels/cage/level8/Level8.h"

#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

bool restsAt(const Element* part, int stop) {
    return LevelBase::isAtHotspot(part, stop);
}

bool restsAtAny(const Element* part, std::span<const int> stops) {
    return std::ranges::any_of(stops, [&](int stop) { return restsAt(part, stop); });
}

}  // namespace

Level8::Level8() {
    for (int owl = 0; owl < std::ssize(owlSlider_List); ++owl) {
        Element* nest = empOwlSlider_List[owlStarts[owl] - 1];
        owlSlider_List[owl]->gameObject->setPosition(nest->gameObject->position());
    }
    // The stand hides the cubes until they are set on it; they lie in their boxes until then.
    for (Element* cube : {box1Pickup, box2Pickup, box3Pickup}) setVisible(cube, true, false);
}

// Two ways run side by side, to the first cube and to the second; the stand takes both, and gives the third and the
// key. The gems and the note lie beside them. The scene says what each stage waits for and opens.
std::vector<Stage> Level8::table() {
    return {
        {.name = "cubeBox", .run = [this] { return processCubeBox(); }},
        {.name = "owlSliders", .run = [this] { return processOwlSliders(); }},
        {.name = "owlDials", .run = [this] { return processOwlDials(); }},
        {.name = "stand", .each = [this] { processStand(); }},
        {.name = "thirdBox", .run = [this] { return processThirdBox(); }},
        {.name = "keyDoor", .run = [this] { return processKeyDoor(); }, .hintTest = [] { return !isAtStart(keyDoor); }},
        {.name = "gem2Lock", .run = [this] { return gem2Lock.processWheel(-gem2Door->gameObject->right()); }},
        // Upright, as the stand's drums.
        {.name = "gem3Lock", .run = [this] { return gem3Lock.processHalfTurn({.radius = 0.1f}); }},
    };
}

Level8::CubeFace Level8::faceOf(int cube, int stop) {
    const auto& faces = cubeFaces[cube];
    return static_cast<CubeFace>(faces[((stop % std::ssize(faces)) + std::ssize(faces)) % std::ssize(faces)]);
}

bool Level8::showsCode(int first, std::span<const int> code) const {
    for (int k = 0; k < std::ssize(code); ++k) {
        const int slot = first + k;
        const int cube = stand.holder(slot);
        Element* knob = boxes3Rot_List[slot];
        if (cube < 0) return false;
        const int stop = getHotspot(knob);
        if (!restsAt(knob, stop) || faceOf(cube, stop) != static_cast<CubeFace>(code[k])) return false;
    }
    return true;
}

// The knobs answer to the slider and their dials whether or not they have been called up; the door opens only when
// both point at a moon's place and the slider is home.
bool Level8::processCubeBox() {
    for (Element* area : rotReveal_List) updateWandTarget(itemWand, area);
    for (int knob = 0; knob < 2; ++knob) {
        if (!checkSpell(rotReveal_List[knob], GestureType::Reveal)) continue;
        play(rotBox1_List[knob], {.target = 0});
        setVisible(revealHints[knob], false);
        rotReveal_List[knob]->usable = false;
        clearWandTarget();
    }
    if (isAtStart(doorBox1)) {
        dragLinear(sliderBox1);
        rotateAbove(empRotBox1_1, {.speed = -1});
        rotateAbove(empRotBox1_2, {.speed = -1});
        if (restsAtAny(empRotBox1_1, knobStops) && restsAtAny(empRotBox1_2, knobStops) && restsAt(sliderBox1, 1)) {
            play(doorBox1);
            for (int knob = 0; knob < 2; ++knob) {
                if (!restsAt(empRotBox1_List[knob], knobMoons[knob])) continue;
                setVisible(empRotBox1_List[knob], false);
                setVisible(moons[knob], true);
            }
        }
    }
    return takeBehind(doorBox1, box1Pickup, itemCube1, 0.75f);
}

bool Level8::processOwlSliders() {
    owls.process(hootNetwork);
    for (int owl = 0; owl < std::ssize(owlSlider_List); ++owl) {
        const Vec3 at = owlSlider_List[owl]->gameObject->position();
        const Vec3 home = empOwlSlider_List[owlHomes[owl] - 1]->gameObject->position();
        if (glm::dot(at - home, at - home) >= 1e-10f) return false;
    }
    return true;
}

bool Level8::processOwlDials() {
    if (hasEnded(box2)) setUsable(fourRot_List, true);
    for (Element* dial : fourRot_List) rotateAbove(dial, {.speed = -1});
    const bool home = std::ranges::all_of(fourRot_List, [](const Element* dial) { return restsAt(dial, owlDialStop); });
    if (home) {
        setUsable(fourRot_List, false);
        play(fourRotDoor);
    }
    return takeBehind(fourRotDoor, box2Pickup, itemCube2, 0.75f);
}

// Each holder, and the cube on it, follows its knob.
void Level8::processStand() {
    if (stages.done("keyDoor")) return;
    // Every cube sits on its holder at the same size and turn, whichever box it came from.
    if (const int slot = stand.process(); slot >= 0 && stand.holder(slot) >= 0) {
        SceneObject& piece = *stand.setup.pieces[stand.holder(slot)]->gameObject;
        piece.setLocalPose(Vec3(0), piece.localRotation(), Vec3(1));
    }
    for (int slot = 0; slot < std::ssize(boxes3Rot_List); ++slot) {
        Element* knob = boxes3Rot_List[slot];
        // The drum stands upright before the player and is rolled sideways, as the second cage's cubes are.
        rotateFacing(knob, knob->gameObject->forward(), {.radius = 0.05f});
        empBoxes3_List[slot]->current = knob->current;
    }
}

// Once the third box is open a quarter of its way, the cubes come back from the stand; the box shuts for good when its
// cube is taken.
bool Level8::processThirdBox() {
    if (showsCode(3, thirdBoxCode) && isAtStart(box3Door) && box3Door->usable) play(box3Door);
    if (!box3Pickup->usable && isAtEnd(box3Door, 0.75f)) {
        box3Pickup->usable = true;
        stand.returnAll();
    }
    if (!checkTakeItem(box3Pickup, itemCube3)) return false;
    play(box3Door, {.target = 0});
    box3Door->usable = false;
    return true;
}

bool Level8::processKeyDoor() {
    if (showsCode(0, keyDoorCode) && isAtStart(keyDoor) && !keyDoor->animating) {
        play(keyDoor, {.delay = 0.5f});
        Game::switchZoomCamera(camKeyBox);
    }
    return takeBehind(keyDoor, Key, itemKey);
}

HX_LEVEL(Level8)

}  // namespace hx
