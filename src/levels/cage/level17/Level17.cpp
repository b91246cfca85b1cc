// The set-up of the seventeenth cage, the table of its stages, and its weights, button board, dragon rotator and
// shower.
#include "levels/cage/level17/Level17.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/Audio.h"
#include "framework/AudioTag.h"
#include "framework/PlayerSave.h"
#include "levels/cage/level17/ShowerSymbols.h"

namespace hx {
namespace {

FrozenWeights::Setup frontWeightsSetup() {
    using L = LevelBase17;
    return {.wand = L::itemWand,
            .ices = {L::frontWeightIce_1, L::frontWeightIce_2},
            .targets = {L::castFront_1, L::castFront_2},
            .fires = {L::empFireFront_1, L::empFireFront_2},
            .hooks = {L::empHookFront_1, L::empHookFront_2},
            .goals = {L::frontGoals[0], L::frontGoals[1]}};
}

RopeWeights::Setup ropeHooksSetup() {
    using L = LevelBase17;
    return {.wand = L::itemWand,
            .items = L::itemW1_List,
            .hooks = L::weightHook_List,
            .areas = L::weightUpClick_List,
            .ices = L::weightIce_List,
            .fires = L::empFireBack_List,
            .hints = L::weightHint_List,
            .hangs = {L::weightPlacedUp_1_List, L::weightPlacedUp_2_List, L::weightPlacedUp_3_List},
            .rests = {L::hookRests.begin(), L::hookRests.end()},
            .goals = {L::hookGoals.begin(), L::hookGoals.end()}};
}

TogglePattern::Setup boardSetup() {
    using L = LevelBase17;
    return {.layers = {L::buttonsWeight2_List},
            .patterns = {L::buttonPatterns.begin(), L::buttonPatterns.end()},
            .press = TogglePattern::Press::AtRest,
            .followers = {L::buttonsWeight2Glow_List}};
}

Puzzles::SwapPuzzle::Setup platesSetup() {
    using L = LevelBase17;
    std::vector<int> inOrder(L::empSwappers_List.size());
    for (size_t k = 0; k < inOrder.size(); ++k) inOrder[k] = static_cast<int>(k);
    return {
        .swapElements = L::platesRotatorClick_List,
        .places = L::empSwappers_List,
        .initialPositions = {L::plateStarts.begin(), L::plateStarts.end()},
        .solutions = {inOrder},
        .motion = {.lowerHeight = 0.015f, .heigherHeight = 0.03f, .swapSpeed = 0.25f, .raiseDirection = {-1, 0, 0}}};
}

float arScale() {
    return PlayerSave::current->gameMode == GameMode::AR ? 0.25f : 1.0f;
}

}  // namespace

Level17::Level17()
    : stages(table(), cageRows(), sceneStages),
      frontWeights(frontWeightsSetup()),
      ropeHooks(ropeHooksSetup()),
      buttonBoard(boardSetup()),
      dragonSwap(platesSetup()),
      showerArms{ElementList{empSlider_5, empSlider_4}, ElementList{empSlider_1, empSlider_4},
                 ElementList{empSlider_2, empSlider_4}, ElementList{empSlider_3, empSlider_4}},
      showerLetters{nPart_List, oPart_List, aPart_List, gPart_List},
      showerNumbers{threePart_List, onePart_List, twoPart_List, fourPart_List} {
    dragonSwap.enable();
}

// The stages in the order in which they run; the scene says what each waits for, what its end opens and its rank in
// the hints.
std::vector<Stage> Level17::table() {
    return {
        {.name = "frontWeights",
         .run = [this] { return frontWeights.process(); },
         .then =
             [] {
                 setVisible(castFront_1, false);
                 setVisible(castFront_2, false);
             }},
        {.name = "freezeNotice", .each = [this] { freezeNotice.process(); }},
        {.name = "weightPickups", .each = [this] { processWeightPickups(); }},
        {.name = "ropeHooks", .each = [this] { hooksAtGoals = ropeHooks.process(); }},
        {.name = "numberWeights",
         .run = [this] { return hooksAtGoals; },
         .then = [] { play(boxWeights, {.target = 0}); }},
        {.name = "triangle", .run = [this] { return processTrianglePickup(); }},
        {.name = "hintDoors", .run = [this] { return processTriangleLevers(); }},
        {.name = "board", .run = [this] { return processBoard(); }},
        {.name = "pattern1", .run = [this] { return processPattern(0); }},
        {.name = "pattern2", .run = [this] { return processPattern(1); }},
        {.name = "pattern3", .run = [this] { return processPattern(2); }},
        {.name = "pattern4", .run = [this] { return processPattern(3); }},
        // Each button's glow follows its press, also once the board takes no more.
        {.name = "buttonGlows", .each = [this] { buttonBoard.follow(); }},
        {.name = "shower", .run = [this] { return processShowerPickup(); }},
        {.name = "plates", .run = [this] { return processPlates(); }},
        {.name = "dragonSequence", .run = [this] { return processDragonSequence(); }},
        {.name = "showerPlace", .run = [this] { return processShowerPlace(); }},
        {.name = "showerSlider", .each = [this] { processShower(); }},
        {.name = "combination",
         .run = [this] { return combination.process(); },
         .then = [] { play(keyDoor, {.delay = 0.5f}); }},
        {.name = "key", .run = [] { return takeBehind(keyDoor, Key, itemKey); }},
        {.name = "gem1"},
        {.name = "gem2Lever", .run = [this] { return gem2Lock.processLever(); }},
        {.name = "gem2"},
        {.name = "gem3Box", .run = [this] { return gem3Lock.processHalfTurn(); }},
        {.name = "gem3"},
        {.name = "secretNote"},
    };
}

int Level17::armOf(int showerStop, int nearestEnd) {
    constexpr int middle = -1;
    if (showerStop < 0 || (nearestEnd != middle && nearestEnd != showerStop)) return -1;
    return showerStop;
}

// The weights can be taken while the box stands open, each once the door before it is half open.
void Level17::processWeightPickups() const {
    if (!isAtEnd(boxWeights, 0.5f)) return;
    const Element* doors[] = {doorsFront_1, doorsFront_1, doorsFront_2};
    Element* pickups[] = {weightPickupOne, weightPickupTwo, weightPickupThree};
    for (size_t k = 0; k < 3; ++k) takeBehind(doors[k], pickups[k], itemW1_List[k]);
}

// Once the box has closed again, its doors open on the triangle.
bool Level17::processTrianglePickup() const {
    if (hasEnded(boxWeights) && isAtStart(boxWeights)) playAll(doorsWeight_List);
    return takeBehind(doorsWeight_2, trianglePickup, itemTriangle);
}

// The triangle goes in whole and parts into two levers, which stand a little way along their grooves; both pulled to
// their ends open the doors.
bool Level17::processTriangleLevers() const {
    if (checkItemPlaced(itemTriangle, placeItemTri)) {
        placeItemTri->usable = false;
        for (Element* half : triItemPlaced_List) {
            setVisible(half, true);
            play(half);
        }
    }
    if (hasEnded(triItemPlaced_1) && triItemPlaced_1->animationClip == 0) {
        for (Element* half : triItemPlaced_List) {
            setClip(half, 1);
            setHotspots(half, {0, 0.1f, 1});
            play(half, {.target = 1});
            half->usable = true;
        }
    }
    for (Element* half : triItemPlaced_List) {
        if (half->animationClip != 1) continue;
        dragLinear(half);
        animateToEnd(half, 0.5f);
    }
    const bool bothOut = std::ranges::all_of(triItemPlaced_List, [](Element* half) { return isAtEnd(half); });
    return bothOut && isAtStart(doorHints_1) && triItemPlaced_1->animationClip == 1;
}

// The buttons wake once the doors are half open. Solved when every plate has turned.
bool Level17::processBoard() {
    if (!buttonsWeight2_1->usable && isAtEnd(doorHints_1, 0.5f)) setUsable(buttonsWeight2_List, true);
    buttonBoard.process();
    return std::ranges::all_of(hintsNumbers_List, [](Element* plate) { return isAtEnd(plate); });
}

// A pattern turns its plate once, and sends every button out again.
bool Level17::processPattern(int pattern) const {
    Element* plate = hintsNumbers_List[pattern];
    if (!isAtStart(plate) || !buttonBoard.shows(pattern)) return false;
    play(plate);
    buttonBoard.clear();
    return true;
}

bool Level17::processShowerPickup() const {
    if (hasEnded(empWeights2)) showerSlider->usable = true;
    dragLinear(showerSlider);
    animateToEnd(showerSlider, 0.5f);
    if (hasEnded(showerSlider)) playAll(doorsItemRound_List);
    return takeBehind(doorsItemRound_1, showerPickup, itemShower);
}

// The plates in order give way to the board, its ring and the dragons.
bool Level17::processPlates() {
    if (!dragonSwap.process()) return false;
    for (Element* shown : {board.get(), rotator.get(), middleRot.get()}) setVisible(shown, true);
    for (Element* light : dragonGlow_List) setVisible(light, true);
    play(rotatorGlow, {.target = 1});
    for (size_t k = 0; k < platesRotator_List.size(); ++k) {
        setVisible(platesRotator_List[k], false);
        setVisible(platesRotatorClick_List[k], false);
    }
    return true;
}

// The ring turned past half way finishes its turn and calls up the dragons' sequence; the buttons turn with it. A
// press counts once the button is in; a wrong one turns the ring back, and the sequence must be called up again.
bool Level17::processDragonSequence() {
    if (!rotator->animating) rotateAbove(rotator, {.speed = -1});
    animateToEnd(rotator, 0.5f);
    middleRot->current = rotator->current;
    if (hasEnded(rotator) && isAtEnd(rotator)) {
        setUsable(buttonsGlow_List, true);
        dragons.show();
    }
    dragons.process();
    for (Element* button : buttonsGlow_List) {
        if (pressed(button) && isAtStart(button) && !button->animating) play(button);
    }
    for (size_t k = 0; k < buttonsGlow_List.size(); ++k) glowAreaButton_List[k]->current = buttonsGlow_List[k]->current;
    const CodeEntry::Verdict verdict = dragonButtons.arrivalOf(buttonsGlow_List);
    for (Element* button : buttonsGlow_List) {
        if (hasEnded(button) && isAtEnd(button)) play(button, {.target = 0});
    }
    if (verdict == CodeEntry::Verdict::Wrong) {
        play(rotator, {.speed = 1.5f, .target = 0});
        if (const auto* tag = rotator->gameObject->get<AudioTag>(); tag && !tag->drag.empty())
            Audio::playRandomSound(tag->drag, {.group = MixerGroup::SFX});
        rotator->usable = true;
        setUsable(buttonsGlow_List, false);
        dragons.stop();
    }
    return verdict == CodeEntry::Verdict::Complete;
}

// Set on the rotator's place, the shower goes in with a turn and then turns in its own clip.
bool Level17::processShowerPlace() const {
    if (hasEnded(empDragonRotator)) placeRotatorShower->usable = true;
    if (checkItemPlaced(itemShower, placeRotatorShower)) {
        setVisible(rotatorShower, true);
        play(rotatorShower, {.clip = 0, .target = 3});
        placeRotatorShower->usable = false;
    }
    if (!hasEnded(rotatorShower) || rotatorShower->animationClip != 0) return false;
    setClip(rotatorShower, 1);
    return true;
}

// The shower turns only while its slider sits in the middle; resting on a stop it lets the slider out along that arm,
// and the symbol at the arm's end turns part by part from its number into its letter.
void Level17::processShower() const {
    Element* nearest = getClosestElement(rotatorSlider, empSlider_List);
    if (nearest == empSlider_4) rotateAbove(rotatorShower, {.speed = -1});
    int stop = -1;
    for (int k = 0; k < 4 && stop < 0; ++k) {
        if (isAtHotspot(rotatorShower, k)) stop = k;
    }
    int end = -1;
    for (int k = 0; k < 4; ++k) {
        if (showerArms[k].front() == nearest) end = k;
    }
    const int arm = armOf(stop, end);
    if (arm >= 0) {
        dragAlongPointList(rotatorSlider, showerArms[arm], -rotatorSlider->gameObject->right(),
                           {.maxSpeed = 1, .snapSpeed = 0.5f});
    } else if (currentEventType == InteractionEvent::Update) {
        const Vec3 at = getPosition(rotatorSlider);
        const Vec3 to = getPosition(nearest);
        const float step = 0.5f * Time::deltaTime * arScale();
        const float away = distance(at, to);
        rotatorSlider->gameObject->setPosition(away <= step ? to : at + (to - at) * (step / away));
    }
    for (size_t k = 0; k < showerArms.size(); ++k) {
        const float away = distance(getPosition(rotatorSlider), getPosition(showerArms[k].front()));
        ShowerSymbol::show(showerLetters[k], showerNumbers[k], away, arScale());
    }
}

HX_LEVEL(Level17)

}  // namespace hx
