// The set-up of the twenty-eighth cage and its three boxes: the floating cubes, the disc under the Unlock spell and
// the ball network with the second chain.
#include "levels/cage/level28/Level28.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/LevelDelegates.h"
#include "levels/cage/frame/FaceHelpers.h"

namespace hx {
namespace {

Element* closestOf(const Element* element, const ElementList& candidates) {
    return LevelBase::getClosestElement(element, candidates);
}

}  // namespace

void Level28::init() {
    initBase();
    initLevel();
    initCageRotation(rotatorCage);
    // No gem has a touch area of its own, and none is ever taken.
    initGems(gemList, {nullptr, nullptr, nullptr}, {gem1Placed, gem2Placed, gem3Placed});
    initKey(keySolved);
    registerZoomArea(Box1Zoom, CamBox_0);
    registerZoomArea(Box2Zoom, CamBox_1);
    registerZoomArea(cageSliderZoom, triangleCam1);
    registerZoomArea(Box3Zoom, CamBox_3);
    registerZoomArea(Box4Zoom, CamBox_2);
    registerZoomArea(doorZoom, camDoor);
    registerZoomArea(gem1Zoom, camGem1);
    registerZoomArea(gem2Zoom, camGem2);
    registerZoomArea(Gem3Zoom, CamGemSlider3);
    registerZoomArea(Gem3ZoomHole, camGem3);
    registerZoomArea(secretNoteZoom, camSecretNote);

    BtnPlace->visible = false;
    SmallBox2_2->usable = false;
    SmallBox2_3->animateMaterialTo = 1.5f;
    SpellHint->animateSpellHintFade = true;
    RotatorMain->circular = true;
    SpellHint->current = 1;
    setHotspots(RotatorMain, 3, {.circular = true, .snapSpeed = 1});
    for (size_t k = 0; k < RotatoItem_List.size(); ++k) RotatoItem_List[k]->area = RotatoItemArea_List[k];

    for (size_t k = 0; k + 1 < SmallBox2_List.size() && k < firstCubesZ.size(); ++k) {
        firstCubesZ[k] = SmallBox2_List[k + 1]->gameObject->localPosition().z;
    }
    currentFirstNeed = 0;
    timeFirstCubeAtEnd = 0;
    correctFirstCubes = false;
    lightCountedMarks();
    rotatorTakenEmpties.clear();

    box4Network = PointMap{{EmpBox4_0, {EmpBox4_1}},
                           {EmpBox4_1, {EmpBox4_0, EmpBox4_2, EmpBox4_3, EmpBox4_4}},
                           {EmpBox4_2, {EmpBox4_1}},
                           {EmpBox4_3, {EmpBox4_1}},
                           {EmpBox4_4, {EmpBox4_1, EmpBox4_5, EmpBox4_6, EmpBox4_7}},
                           {EmpBox4_5, {EmpBox4_4}},
                           {EmpBox4_6, {EmpBox4_4}},
                           {EmpBox4_7, {EmpBox4_4}}};
    box2TopSliderPath.clear();
    for (size_t k = 1; k < EmpBox2_List.size() && EmpBox2_List[k] != EmpBox2_14; ++k) {
        box2TopSliderPath.push_back(EmpBox2_List[k]);
    }
    box2BotSliderPath = {EmpBox2_15, EmpBox2_14};
}

void Level28::processEvent(InteractionEvent type) {
    currentEventType = type;
    takeItem(nullptr, itemWand, {.emptyHanded = true, .playSound = false});
    processCagePlaceAnimationNew(helloCageList, topMask, cageBlack, CageBaseEmpty, hiddenBase);
    processCageBaseRotationNew(rotatorCage, baseRotationCollider, -1);
    processFloatingCubes();
    processRotator();
    processBox4();
}

// Box 2 works on one side at a time, and not while it turns.
void Level28::processFloatingCubes() {
    if (Box2->animating) return;
    if (!isAtStart(Box2, 0)) {
        processBallStage();
    } else if (correctFirstCubes) {
        processReleasedCube();
    } else {
        processCubeStage();
    }
}

// The last cube glows as it nears the depth that it needs, and once it has held there long enough the next depth
// counts; after the second the box turns to its balls. Every event of a frame adds the frame's time.
void Level28::processCubeStage() {
    if (SmallBox2_0->focused) dragLinear(SmallBox2_0);
    moveCubeList(SmallBox2_List);
    const float distance = std::abs(SmallBox2_3->gameObject->position().z - firstCubesCorrect[currentFirstNeed]);
    SmallBox2_3->current = FaceHelpers::map(0.08f, 0.001f, 0, 1, distance);
    if (SmallBox2_3->current <= 0.9f) {
        timeFirstCubeAtEnd = 0;
        return;
    }
    timeFirstCubeAtEnd += Time::deltaTime;
    if (timeFirstCubeAtEnd <= holdTime) return;
    // Past the last depth the stage is over, and nothing reads the index again.
    ++currentFirstNeed;
    lightCountedMarks();
    if (currentFirstNeed >= static_cast<int>(firstCubesCorrect.size())) {
        play(Box2);
        correctFirstCubes = true;
    }
}

// The lamp beside each mark of the rail, drawn in a material of box 2 of its own from 1 on, lights once the chain has
// counted at that mark, and stays lit.
void Level28::lightCountedMarks() {
    MeshRenderer* box = Box2->gameObject->get<MeshRenderer>();
    if (!box || box->materialCount() <= firstCubesCorrect.size()) return;
    for (size_t k = 0; k < firstCubesCorrect.size(); ++k) {
        const bool counted = static_cast<int>(k) < currentFirstNeed;
        box->materialAt(k + 1).emissionColor = counted ? Color{1.4f, 1.0f, 0.35f, 1} : Color{0};
    }
}

// Both balls rolled to the start of their grooves, and let go, turn the box back.
void Level28::processBallStage() {
    dragAlongPointList(BallBox1_1, box2BotSliderPath, EmpBox2_14->gameObject->up());
    dragAlongPointList(BallBox1_2, box2TopSliderPath, EmpBox2_14->gameObject->up());
    if (BallBox1_1->focused || BallBox1_2->focused) return;
    if (closestOf(BallBox1_2, box2TopSliderPath) != EmpBox2_01) return;
    if (closestOf(BallBox1_1, box2BotSliderPath) != EmpBox2_14) return;
    BallBox1_1->usable = false;
    BallBox1_2->usable = false;
    play(Box2, {.target = 0});
}

// The slider opens, the last cube's glow dies away and the middle cube drifts out, where it can be taken.
void Level28::processReleasedCube() {
    if (!SmallBox2_2->usable) {
        play(SmallBox2_3, {.target = 0});
        play(BoxSlider2, {.speed = 2});
        SmallBox2_2->usable = true;
    }
    if (currentEventType == InteractionEvent::Update && SmallBox2_2->usable) {
        SceneObject& cube = *SmallBox2_2->gameObject;
        const Vec3 toGoal = EmpBox2_00->gameObject->position() - cube.position();
        const float step = 0.1f * Time::deltaTime;
        const float left = length(toGoal);
        cube.setPosition(left <= step ? EmpBox2_00->gameObject->position() : cube.position() + toGoal / left * step);
    }
    checkTakeItem(SmallBox2_2, itemBox);
}

void Level28::moveCubeList(const ElementList& cubes) {
    if (currentEventType != InteractionEvent::Update) return;
    const Vec3 leader = cubes.front()->gameObject->localPosition();
    for (size_t k = 0; k + 1 < cubes.size() && k < firstCubesZ.size(); ++k) {
        SceneObject& follower = *cubes[k + 1]->gameObject;
        const float t = std::min(Time::deltaTime * static_cast<float>(cubes.size() - 1 - k) * 1.5f, 1.0f);
        follower.setLocalPosition(mix(follower.localPosition(), Vec3(leader.x, leader.y, firstCubesZ[k]), t));
    }
}

// The disc turns between three stops once the spell has cleared its sign. At each stop its outer place links one of
// the places beside it, and the pieces move along those links to places that no other piece holds.
void Level28::processRotator() {
    updateWandTarget(itemWand, SpellHint);
    if (checkSpell(SpellHint, GestureType::Unlock)) {
        clearWandTarget();
        play(SpellHint, {.target = 0});
        SpellHint->usable = false;
    }
    if (SpellHint->usable || !isAtStart(Box3, 0)) return;

    rotate(RotatorMain, -RotatorMain->gameObject->up(), {.radius = 0.1f, .speed = 1});
    rotatorTakenEmpties.clear();
    for (Element* piece : RotatoItem_List) rotatorTakenEmpties.push_back(closestOf(piece, EmpOnRotator_List));

    squareSquaresPuzzlePlaces = PointMap{{EmpOnRotator_0, {EmpOnRotator_1}},
                                         {EmpOnRotator_1, {EmpOnRotator_0}},
                                         {EmpOnRotator_2, {}},
                                         {EmpOnRotator_3, {}},
                                         {EmpOnRotator_4, {}}};
    const std::array<Element*, 3> linked{EmpOnRotator_4, EmpOnRotator_3, EmpOnRotator_2};
    Element* outer = linked.at(static_cast<size_t>(getHotspot(RotatorMain, -1)));
    squareSquaresPuzzlePlaces[outer].push_back(EmpOnRotator_1);
    squareSquaresPuzzlePlaces[EmpOnRotator_1].push_back(outer);

    for (Element* piece : RotatoItem_List) {
        dragAlongPointNetwork(piece, squareSquaresPuzzlePlaces, -piece->gameObject->up(),
                              {.taken = rotatorTakenEmpties, .maxSpeed = 1, .snapSpeed = 0.1f});
    }
}

// While box 4 is shut its balls run on the network, and three of them resting on the three rings open it; from the
// moment it moves, its chain of cubes follows the leader.
void Level28::processBox4() {
    if (!isAtStart(Box4, 0)) {
        if (SmallBox4_0->focused) dragLinear(SmallBox4_0);
        moveCubeList(SmallBox4_List);
        return;
    }
    ElementList taken;
    for (Element* ball : Box4Ball_List) taken.push_back(closestOf(ball, EmpBox4_List));
    ElementList targets{EmpBox4_0, EmpBox4_6, EmpBox4_7};
    bool solved = true;
    for (Element* ball : Box4Ball_List) {
        const bool held = ball->focused;
        dragAlongPointNetwork(ball, box4Network, ball->gameObject->up(), {.taken = taken, .snapSpeed = 1});
        const Element* nearest = closestOf(ball, EmpBox4_List);
        const auto target = std::ranges::find_if(targets, [nearest](const Element* t) { return t == nearest; });
        if (target != targets.end()) {
            targets.erase(target);
            solved = solved && !held;
        } else {
            solved = false;
        }
    }
    if (solved && !Box4->animating) play(Box4);
}

HX_LEVEL(Level28)

}  // namespace hx
