// The set-up of the twenty-seventh cage, the table of its stages, its cylinder box, mirror box, symbol lock, plate
// and knobs, and the piece network of box 2.
#include "levels/cage/level27/Level27.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

/// A door of the cylinder box released this far or less counts as shut, and from the far end as open.
constexpr float doorNearEnd = 0.1f;
constexpr float plateGlide = 1;  ///< World units a second.

bool standsStill(const Element* part) {
    return !part->animating;
}

/// The button goes in when it is out, and out again when it is in.
void toggle(Element* button) {
    LevelBase::play(button, {.target = button->current <= 0.5f ? 1 : 0});
}

}  // namespace

Level27::Level27() : stages(table(), cageRows(), sceneStages) {
    for (const ElementList& links : box2Links) {
        ElementList& neighbours = box2Network[links.front()];
        neighbours.assign(links.begin() + 1, links.end());
    }
}

// What each stage waits for and its rank in the hints are in the scene.
std::vector<Stage> Level27::table() {
    return {
        {.name = "cylinder",
         .each = [this] { processCylinder(); },
         .hintTest = [] { return hasItem(itemPin) || PinPlaced->visible; }},
        {.name = "mirror", .each = [this] { processMirror(); }, .hintTest = [] { return Box3->current > 0; }},
        {.name = "lock", .each = [this] { processLock(); }, .hintTest = [] { return !Hints1_1->visible; }},
        {.name = "secondLock",
         .each = [] { checkTakeItem(PiecePlatePickup1, itemPlate1); },
         .hintTest = [] { return hasItem(itemPlate1) || PiecePlate_1->visible; }},
        {.name = "knobs", .each = [this] { processPlate(); }, .hintTest = [] { return !Plate->usable; }},
        {.name = "box2",
         .each = [this] { processBox2(); },
         .hintTest = [] { return hasItem(itemKey) || keySolved->visible; }},
        {.name = "gem1"},
        {.name = "gem2", .each = [this] { processGem2(); }},
        {.name = "gem3", .each = [this] { processGem3(); }},
        {.name = "secretNote"},
    };
}

void Level27::snapDoor(Element* door, Vec3 axis) {
    if (!door->focused) return;
    if (!rotate(door, axis, {.radius = 0.1f, .speed = 1})) return;
    const float c = door->current;
    const bool opens = c > 1 - doorNearEnd || (c > doorNearEnd && c <= 0.5f);
    play(door, {.speed = 3, .target = opens ? 1 : 0});
}

// The cylinder box: the doors opened on the token, shut again, and the token set in its slot opens the half door on
// the pin.
void Level27::processCylinder() {
    snapDoor(CircularDoorsL, CircularDoorsL->gameObject->forward());
    snapDoor(CircularDoorsR, -CircularDoorsR->gameObject->forward());
    if (cylinderBot->focused || cylinderTop->focused) {
        rotate(CircularRotator, -CircularRotator->gameObject->forward(),
               {.radius = 0.1f, .speed = 1, .overrideFocusedCheck = true});
    }
    if (pressed(TokenPickup) && CircularDoorsL->current > 0.5f && CircularDoorsR->current > 0.5f) {
        takeItem(TokenPickup, itemToken, {.emptyHanded = true, .playSound = true});
    }
    if (!(CircularDoorsL->current < 0.5f && CircularDoorsR->current < 0.5f)) return;
    if (checkItemPlaced(itemToken, TokenPlace)) {
        setVisible(TokenPlaced, true);
        play(TokenPlaced);
    }
    if (isAtEnd(TokenPlaced) && isAtStart(CircularHalfDoor) && standsStill(CircularHalfDoor)) play(CircularHalfDoor);
    if (isAtEnd(CircularHalfDoor, 0.5f)) PinPickup->usable = true;
    checkTakeItem(PinPickup, itemPin);
}

// The mirror box: the pin set in its case, the case led along its path to the first point, and the doors open on plate
// piece 3; taking it turns the box round to the Reveal hint.
void Level27::processMirror() {
    if (Box3->current >= 0.5f) {
        updateWandTarget(itemWand, Box3MagicArea);
        if (checkSpell(Box3MagicArea, GestureType::Reveal)) {
            Box3MagicArea->usable = false;
            play(MagicHint, {.target = 0});
            clearWandTarget();
        }
        return;
    }
    if (checkItemPlaced(itemPin, pinPlace)) {
        setVisible(PinPlaced, true);
        play(PinPlaced);
        pinPlace->usable = false;
        PinCase->usable = true;
    }
    if (PinCase->focused) dragAlongPointList(PinCase, EmpHandle_List, PinCase->gameObject->up());
    if (pressed(PinCase) && getClosestElement(PinCase, EmpHandle_List) == EmpHandle_01.get() && isAtStart(DoorL) &&
        standsStill(DoorL)) {
        PinCase->usable = false;
        playAll({DoorL, DoorR});
        PiecePlate_Pickup_3->usable = true;
    }
    if (checkTakeItem(PiecePlate_Pickup_3, itemPlate3)) {
        play(DoorL, {.target = 0});
        play(DoorR, {.target = 0});
        play(Box3);
    }
}

bool Level27::pressBand(Element* area, Element* button, Element* symbol) {
    if (!pressed(area)) return false;
    toggle(button);
    play(symbol);
    return true;
}

// Box 1 shut: each symbol dissolves as it is cleared, the drum is turned, and its bands pressed at the faces that the
// symbols name.
void Level27::processLock() {
    for (Element* symbol : Hints1_List) dissolveAll(symbol);
    for (size_t i = 0; i < 2; ++i) {
        for (const ElementList* row : {&Hints2a_List, &Hints2b_List, &Hints2c_List}) dissolveAll((*row)[i]);
    }
    if (!isAtStart(Box1)) return;

    updateWandTarget(itemWand, MagicReveal);
    if (checkSpell(MagicReveal, GestureType::Reveal)) {
        MagicReveal->usable = false;
        play(MagicReveal, {.target = 0});
        clearWandTarget();
        for (size_t i = 0; i < 2; ++i) {
            for (const ElementList* row : {&Hints2a_List, &Hints2b_List, &Hints2c_List}) play((*row)[i], {.target = 0});
        }
    }
    if (CylinderLeft->focused) {
        rotate(CylinderLeft, -CylinderLeft->gameObject->right(), {.radius = 0.1f, .speed = 1});
        return;
    }
    const int position = getHotspot(CylinderLeft);
    if (Hints1_1->visible) {
        processFirstLock(position);
    } else {
        processSecondLock(position);
    }
}

void Level27::processFirstLock(int position) {
    switch (position) {
        case 0: pressBand(cubeArea, BoxBtn, Hints1_1); break;
        case 1: pressBand(circleArea, CircleLeftBtn, Hints1_2); break;
        case 2: pressBand(triangleArea, TriangleBtn, Hints1_3); break;
        default: break;
    }
    if (allAtEnd(Hints1_List)) {
        play(Box1);
        setVisible(Hints1_1, false);
    }
}

void Level27::processSecondLock(int position) {
    switch (position) {
        case 0: pressBand(cubeArea, BoxBtn, Hints2a_2) || pressBand(circleArea, CircleLeftBtn, Hints2a_1); break;
        case 1:
            pressBand(triangleArea, TriangleBtn, Hints2b_1) || pressBand(circleArea, CircleLeftBtn, Hints2b_2);
            break;
        case 2: pressBand(cubeArea, BoxBtn, Hints2c_2) || pressBand(circleArea, CircleLeftBtn, Hints2c_1); break;
        default: break;
    }
    Log::write(LogLevel::Message, Plate->usable ? "True" : "False");
    if (!Plate->usable && isAtStart(MagicReveal) && allAtEnd(Hints2a_List) && allAtEnd(Hints2b_List) &&
        allAtEnd(Hints2c_List)) {
        play(Box1DoorSmall);
        PiecePlatePickup1->usable = true;
    }
}

// Box 1 open: the plate glides to its nearest point, whose mark shows, and the six knobs set to their stops shut the
// box on the Reveal target.
void Level27::processPlate() {
    if (!isAtEnd(Box1)) return;
    Element* nearest = getClosestElement(Plate, EmpBoxOne_List);
    if (Plate->focused) {
        dragAlongPointList(Plate, EmpBoxOne_List, Plate->gameObject->right());
    } else if (nearest) {
        SceneObject& plate = *Plate->gameObject;
        plate.setPosition(moveTowards(plate.position(), nearest->gameObject->position(), Time::deltaTime * plateGlide));
    }
    int shown = -1;
    for (size_t k = 0; k < EmpBoxOne_List.size(); ++k) {
        if (EmpBoxOne_List[k] == nearest) shown = static_cast<int>(k);
    }
    for (size_t k = 0; k < hintList.size(); ++k) {
        Element* mark = hintList[k];
        mark->current = moveTowards(mark->current, static_cast<int>(k) == shown ? 0.0f : 1.0f, Time::deltaTime);
        syncAlphaWithCurrent(mark);
    }
    bool right = true;
    for (size_t k = 0; k < BoxOneRotator_List.size(); ++k) {
        Element* knob = BoxOneRotator_List[k];
        rotate(knob, -knob->gameObject->forward(), {.radius = 0.1f, .speed = 1});
        right = right && getHotspot(knob) == plateRotators[k] && !knob->focused;
    }
    if (!right) return;
    play(Box1, {.target = 0});
    Plate->usable = false;
    play(MagicReveal);
    MagicReveal->usable = true;
    for (size_t i = 0; i < 2; ++i) {
        for (const ElementList* row : {&Hints2a_List, &Hints2b_List, &Hints2c_List}) setVisible((*row)[i], true);
    }
}

// Box 2: both plate pieces set on it bring out the six pieces, which slide along the ring and its spokes, never onto a
// point that another holds; all six on their letters turn the box round to the key.
void Level27::processBox2() {
    if (!isAtStart(Box2)) {
        if (Box2->current >= 0.5f) {
            KeyPickup->usable = true;
            checkTakeItem(KeyPickup, itemKey);
        }
        return;
    }
    if (Box2Placement->usable) {
        bool placed = false;
        if (checkItemPlaced(itemPlate1, Box2Placement)) {
            setVisible(PiecePlate_1, true);
            play(PiecePlate_1);
            placed = true;
        }
        if (checkItemPlaced(itemPlate3, Box2Placement)) {
            setVisible(PiecePlate_3, true);
            play(PiecePlate_3);
            placed = true;
        }
        if (placed && PiecePlate_1->visible && PiecePlate_3->visible) {
            for (Element* piece : PiecePlate_List) play(piece);
            Box2Placement->usable = false;
        }
        return;
    }
    // Kept from event to event, so that working out the held points allocates nothing.
    ElementList& occupied = networkOptions.taken;
    occupied.clear();
    for (Element* piece : PiecePlate_List) {
        syncAlphaWithCurrent(piece);
        occupied.push_back(getClosestElement(piece, EmpPuzzleBox_List));
    }
    bool right = true;
    for (size_t k = 0; k < PiecePlate_List.size(); ++k) {
        Element* piece = PiecePlate_List[k];
        dragAlongPointNetwork(piece, box2Network, -piece->gameObject->up(), networkOptions);
        right = right && !piece->focused && getClosestElement(piece, EmpPuzzleBox_List) == box2Correct[k];
    }
    if (!right) return;
    for (Element* piece : PiecePlate_List) piece->usable = false;
    play(Box2);
}

void Level27::processGem2() {
    if (GemDoors2->focused) {
        rotate(GemDoors2, -GemDoors2->gameObject->forward(), {.radius = 0.1f, .speed = 2});
        if (pressed(GemDoors2) && GemDoors2->current > 0.5f) {
            play(GemDoors2);
            GemDoors2->usable = false;
            gem2->usable = gem1Zoom2->usable = true;
        }
    }
    cage.takeGem(2);
}

void Level27::processGem3() {
    if (pressed(gem3Door)) {
        play(gem3Door);
        gem1Zoom3->usable = gem3->usable = true;
        gem3Door->usable = false;
    }
    cage.takeGem(3);
}

void Level27::syncAlphaWithCurrent(const Element* element) {
    auto* renderer = element->gameObject->get<MeshRenderer>();
    if (!renderer) return;
    for (size_t m = 0; m < renderer->materialCount(); ++m) renderer->materialAt(m).color.a = element->current;
}

void Level27::rotateToHotspot(Element* element) {
    if (!element->circular) return;
    float target = element->hotspots[static_cast<size_t>(getHotspot(element))];
    if (std::abs(target - element->current) > 0.5f) target -= target - element->current > 0 ? 1.0f : -1.0f;
    const float moved = moveTowards(element->current, target, element->hotspotSnapSpeed * Time::deltaTime);
    element->current = moved - std::floor(moved);
}

HX_LEVEL(Level27)

}  // namespace hx
