// The set-up of the eleventh cage, the table of its stages, and its tiles, mirror boxes, breaking stand and key box.
#include "levels/cage/level11/Level11.h"

#include "engine/core/Time.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/AudioTag.h"

namespace hx {
namespace {

Color colorOf(const Element* element) {
    const MeshRenderer* renderer = element->gameObject->get<MeshRenderer>();
    return renderer ? renderer->material.color : Color(1);
}

}  // namespace

MirrorChain Level11::chainOf(const ElementList& mirrors, const ElementList& spheres, std::span<const int> passes,
                             std::span<const int> alsoReceives, Color lit) {
    MirrorChain::Setup setup{.tint = lit};
    for (size_t k = 0; k < mirrors.size(); ++k)
        setup.links.push_back({mirrors[k], passes[k], alsoReceives[k], spheres[k]});
    return MirrorChain(std::move(setup));
}

Level11::Level11()
    : stages(table(), cageRows()),
      rotatorEndColor(colorOf(mirrowSpehreOne_1)),
      firstRotators(chainOf(chainOne, chainOneSpheres, chainOnePasses, chainOneAlso, rotatorEndColor)),
      secondRotators(chainOf(chainTwo, chainTwoSpheres, chainTwoPasses, chainTwoAlso, rotatorEndColor)),
      defaultSpringScaleZ(spring->gameObject->localScale().z) {
    // The second box's spheres stay white until its board is open.
    for (Element* sphere : mirrowSpehreTwo_List) Glow::tint(sphere, rotatorEndColor);
}

// The gems are taken before the puzzles. The tiles give the drum, which opens the second mirror box; either mirror
// box gives a crate, and the stand breaks each for a half of the key, which the key box joins.
std::vector<Stage> Level11::table() {
    return {
        {.name = "gem1"},
        {.name = "gem2Lock", .run = [this] { return processGemDoor(gem2Lock, gem2Door->gameObject->right(), -2); }},
        {.name = "gem2"},
        {.name = "gem3Lock", .run = [this] { return processGemDoor(gem3Lock, -gem3Door->gameObject->up(), 2); }},
        {.name = "gem3"},
        {.name = "mirrorBox1", .each = [this] { processLaserPuzzle1(); }},
        {.name = "box2", .run = [] { return checkTakeItem(box2, itemBox2); }, .hint = 3},
        {.name = "mirrorBox2", .each = [this] { processLaserPuzzle2(); }},
        {.name = "boxSliders", .run = [this] { return didBoxSlidersSolved; }, .hint = 1},
        {.name = "box1", .run = [] { return checkTakeItem(box1, itemBox1); }, .hint = 2},
        {.name = "tiles", .each = [this] { processRotatingTiles(); }},
        {.name = "drum", .run = [] { return checkTakeItem(cylinderPiece, itemBoxSlider); }, .hint = 0},
        {.name = "breaking", .each = [this] { processBoxBreaking(); }},
        {.name = "keyParts", .run = [this] { return takeTwoKeyPartsSolved; }, .hint = 4},
        {.name = "keyBox", .each = [this] { processKeyPickup(); }},
        {.name = "keyJoined", .run = [this] { return combineKeysSolved; }, .hint = 5},
        {.name = "key", .after = {"keyJoined"}, .run = [] { return key->visible && checkTakeItem(key, itemKey); }},
    };
}

// A door is turned open by the finger; let go past a quarter, it swings open by itself and frees its gem.
bool Level11::processGemDoor(const GemLock& lock, Vec3 axis, float speed) const {
    rotate(lock.control, axis, {.speed = speed});
    return lock.process();
}

// Each tile of the order spins once it is reached, and turns back when the presses start again; a press out of turn
// starts them again, and the last opens the door over the drum.
void Level11::processRotatingTiles() {
    const int last = std::ssize(tileOrder) - 1;
    for (int tile = 0; tile < std::ssize(btnSide_List); ++tile) {
        Element* button = btnSide_List[tile];
        const auto found = std::ranges::find(tileOrder, tile);
        const int position = found == tileOrder.end() ? -1 : static_cast<int>(found - tileOrder.begin());
        if (currentEventType == InteractionEvent::Update && position >= 0) {
            if (position <= currentRotatingTile) {
                offset(button, Time::deltaTime);
            } else if (button->current > 0.01f) {
                button->current = std::max(button->current - Time::deltaTime, 0.0f);
            }
        }
        if (!pressed(button)) continue;
        if (const AudioTag* tag = button->gameObject->get<AudioTag>()) tag->activate1.play(tag->mixerGroup);
        if (position >= 0 && position == currentRotatingTile + 1) {
            currentRotatingTile = position;
            if (position == last) {
                play(cds1Door);
                setUsable(btnSide_List, false);
                cylinderPiece->usable = true;
            }
        } else {
            currentRotatingTile = 0;
        }
    }
}

// The board of mirrors runs whatever the box's state; once its beam arrives the box turns round to its lever, which
// opens the doors over the crate.
void Level11::processLaserPuzzle1() {
    const bool solved = firstRotators.process();
    if (solved && isAtStart(mirrorBox1) && !mirrorBox1->animating) play(mirrorBox1, {.delay = 0.5f});
    if (isAtEnd(mirrorBox1)) leverMirror1->usable = true;
    dragLinear(leverMirror1);
    animateToEnd(leverMirror1, 0.5f);
    doorMirror_1->current = leverMirror1->current;
    doorMirror_2->current = leverMirror1->current;
    if (isAtEnd(doorMirror_1, 0.5f) && !box2->usable) box2->usable = true;
}

// The drum set on the second box brings two sliders; both pushed home turn the box round to its mirrors, whose beam
// turns it back and rolls the drum over to show its crate.
void Level11::processLaserPuzzle2() {
    if (checkItemPlaced(itemBoxSlider, mirrorBox2Place)) {
        setVisible(cylinderPiecePlaced, true);
        play(cylinderPiecePlaced);
        mirrorBox2Place->usable = false;
        setAnimationClip(coinBoxSlider1, 1);
        setAnimationClip(coinBoxSlider2, 1);
    }
    dragLinear(coinBoxSlider1);
    dragLinear(coinBoxSlider2);
    if (isAtEnd(coinBoxSlider1) && isAtEnd(coinBoxSlider2) && !coinBoxSlider1->focused && !coinBoxSlider2->focused &&
        coinBoxSlider1->usable) {
        play(mirrorBox2, {.clip = 0});
        coinBoxSlider1->usable = false;
        didBoxSlidersSolved = true;
    }
    if (isAtEnd(mirrorBox2)) {
        // The sliders stay with the box, not with the drum, when it rolls.
        for (Element* slider : {coinBoxSlider1, coinBoxSlider2}) {
            if (slider->gameObject->parent() != mirrorBox2->gameObject.get())
                slider->gameObject->setParent(mirrorBox2->gameObject);
            slider->usable = false;
        }
    }
    if (isAtEnd(mirrorBox2) && isClip(mirrorBox2, 0)) {
        const bool solved = secondRotators.process();
        rotateAbove(mirrorControlTwo_3);
        if (solved && !mirrorBox2->animating) play(mirrorBox2, {.clip = 1, .delay = 0.5f});
    }
    if (isAtEnd(mirrorBox2) && isClip(mirrorBox2, 1) && !cylinderPiecePlaced->animating &&
        isClip(cylinderPiecePlaced, 0)) {
        play(cylinderPiecePlaced, {.clip = 1});
    }
    box1->usable = isAtEnd(cylinderPiecePlaced) && isClip(cylinderPiecePlaced, 1);
}

// A crate set on the anvil is broken by the hammer when the spring, pulled up to its end and let go, strikes home;
// the first crate leaves the key's top half, the second its bottom half.
void Level11::processBoxBreaking() {
    SceneObject& coil = *spring->gameObject;
    Vec3 scale = coil.localScale();
    scale.z = botSpringScaleZ + (defaultSpringScaleZ - botSpringScaleZ) * (1 - cageSlider1->current);
    coil.setLocalScale(scale);
    springCone->gameObject->setPosition(empSpring->gameObject->position());

    if (startedAnimFromBot && isAtStart(cageSlider1)) {
        startedAnimFromBot = false;
        if (boxPlaced->visible && !boxPlaced->animating) {
            for (Element* piece : boxPieces_List) {
                setVisible(piece, true);
                play(piece, {.speed = 4, .start = 0});
            }
            setVisible(boxPlaced, false, false);
            if (showedFirst) {
                setVisible(keyBotPart, true);
            } else {
                setVisible(keyTopPart, true);
                showedFirst = true;
            }
        }
    }

    const bool placed = checkItemPlaced(itemBox1, putBoxArea, true) || checkItemPlaced(itemBox2, putBoxArea, true);
    if (placed && !keyBotPart->visible && !keyTopPart->visible && !boxPlaced->visible) {
        setVisible(boxPlaced, true);
        play(boxPlaced, {.speed = 2, .start = 0, .canPlaySameAudio = true});
        removeSelectedItem();
    }

    if (pressed(putBoxArea)) {
        if (keyTopPart->visible) takeItem(keyTopPart, itemTopPart);
        if (keyBotPart->visible && takeItem(keyBotPart, itemBotpart)) takeTwoKeyPartsSolved = true;
    }

    if (isAtEnd(cageSlider1) && !cageSlider1->focused && !cageSlider1->animating && !startedAnimFromBot) {
        play(cageSlider1, {.speed = 12, .target = 0, .canPlaySameAudio = true});
        startedAnimFromBot = true;
    }
    if (!cageSlider1->animating) dragLinear(cageSlider1);

    if (boxPieces_01->visible) {
        for (Element* piece : boxPieces_List) {
            SceneObject& object = *piece->gameObject;
            const Vec3 now = object.localScale();
            const float step = 50 * Time::deltaTime;
            const float left = glm::length(now);
            object.setLocalScale(left <= step ? Vec3(0) : now - now / left * step);
        }
        if (isAtEnd(boxPieces_01)) {
            for (Element* piece : boxPieces_List) {
                setVisible(piece, false, false);
                piece->gameObject->setLocalScale(Vec3(1));
            }
        }
    }
}

// Both halves laid in the key box open its covers; the holders and their sliders come out, each slider pushed past
// half way locks its half, and the rotator that rises once both are locked joins them as it turns.
void Level11::processKeyPickup() {
    if (checkItemPlaced(itemBotpart, keyPickup)) {
        setVisible(keyPlaced_1, true);
        play(keyPlaced_1, {.speed = 2});
    }
    if (checkItemPlaced(itemTopPart, keyPickup)) {
        setVisible(keyPlaced_2, true);
        play(keyPlaced_2, {.speed = 2});
    }
    if (keyPlaced_1->visible && keyPlaced_2->visible) {
        play(keyBoxCover1);
        play(keyBoxCover2);
    }
    if (isAtEnd(keyBoxCover1) && isAtStart(ksHolder1) && !ksHolder1->animating) {
        play(ksHolder1, {.speed = 1.5f});
        play(ksHolder2, {.speed = 1.5f});
    }
    if (isAtEnd(ksHolder1) && isClip(ks1, 0) && !ks1->animating && isAtStart(ks1)) {
        play(ks1, {.speed = 1.5f, .clip = 0});
        play(ks2, {.speed = 1.5f, .clip = 0});
    }
    for (Element* slider : {ks1, ks2}) {
        if (isClip(slider, 0) && isAtEnd(slider)) {
            stop(slider);
            setAnimationClip(slider, 1);
            slider->usable = true;
        }
    }
    for (const auto& [slider, half, lock] :
         {std::tuple{ks1, keyPlaced_1, keySolvedBot}, {ks2, keyPlaced_2, keySolvedTop}}) {
        if (isClip(slider, 1)) dragLinear(slider);
        if (isClip(slider, 1) && slider->current >= 0.5f && isAtEnd(half) && !slider->focused) {
            play(slider);
            play(lock);
            slider->usable = false;
        }
    }
    if (isAtEnd(keySolvedTop) && isAtEnd(keySolvedBot) && !doorKeyBox_1->animating && !isAtEnd(doorKeyBox_1)) {
        play(doorKeyBox_1);
        play(doorKeyBox_2);
    }
    if (isAtEnd(doorKeyBox_1) && !rotatorPlaced_1->animating && !isAtEnd(rotatorPlaced_1) &&
        isClip(rotatorPlaced_1, 0)) {
        play(rotatorPlaced_1, {.clip = 0});
        setAnimationClip(keyPlaced_2, 1);
    }
    if (isClip(rotatorPlaced_1, 0) && isAtEnd(rotatorPlaced_1)) {
        setAnimationClip(rotatorPlaced_1, 1);
        rotatorPlaced_1->usable = true;
    }
    rotateAbove(rotatorPlaced_1, {.speed = -0.75f});
    rotatorPlaced_1->current = std::clamp(rotatorPlaced_1->current, 0.0f, 1.0f);
    if (rotatorPlaced_1->usable) {
        keyPlaced_2->current = rotatorPlaced_1->current;
        if (isAtEnd(rotatorPlaced_1)) {
            setVisible(keyPlaced_1, false, false);
            setVisible(keyPlaced_2, false, false);
            setVisible(key, true);
            rotatorPlaced_1->usable = false;
            combineKeysSolved = true;
        }
    }
}

HX_LEVEL(Level11)

}  // namespace hx
