// The set-up of the twenty-first cage, the table of its stages, its pinballs, coin levers and boxes.
#include "levels/cage/level21/Level21.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/PlayerSave.h"

namespace hx {
namespace {

/// The seconds between two blinks of the eye.
float nextBlink() {
    return Random::effects.range(3.0f, 10.0f);
}

/// How long a blink takes.
constexpr float blinkTime = 0.2f;

void setScaleAlong(Element* element, int axis, float value) {
    Vec3 scale = element->gameObject->localScale();
    scale[axis] = value;
    element->gameObject->setLocalScale(scale);
}

void showOnce(Element* element, bool shown) {
    if (element->visible != shown) LevelBase::setVisible(element, shown);
}

/// The button box's coins: each piece by its number, on the place of its start, and the groups with their counts.
Puzzles::SwapWithEmptiesAndMathPuzzle coinPuzzle() {
    using B = LevelBase21;
    std::vector<bool> empties(B::pieceStarts.size(), false);
    std::vector<int> values(B::pieceStarts.size(), 1);
    for (int gap : B::gapPieces) {
        empties[gap - 1] = true;
        values[gap - 1] = 0;
    }
    std::vector<int> starts;
    for (int place : B::pieceStarts) starts.push_back(place - 1);
    std::vector<Puzzles::MathSwapPuzzleConstraint> constraints;
    for (size_t group = 0; group < B::coinGroups.size(); ++group) {
        ElementList places;
        for (int place : B::coinGroups[group]) places.push_back(B::empCoinSmalls_List[place - 1]);
        constraints.push_back({.elements = places, .value = B::coinSums[group]});
    }
    return Puzzles::SwapWithEmptiesAndMathPuzzle(
        {.swapElements = B::coinSmallsClicks_List,
         .places = B::empCoinSmalls_List,
         .empties = empties,
         .constraints = constraints,
         .swapValues = values,
         .initialPositions = starts,
         .motion = {.lowerHeight = 0.015f, .heigherHeight = 0.03f, .swapSpeed = 0.25f, .raiseDirection = {1, 0, 0}}});
}

TogglePattern fieldBoard() {
    using B = LevelBase21;
    return TogglePattern({.layers = {B::mainButtons_List},
                          .patterns = {B::fieldPatterns.begin(), B::fieldPatterns.end()},
                          .press = TogglePattern::Press::Nearest,
                          .followers = {B::mainButtonsGlow_List},
                          .selector = {.buttons = B::fieldButtons_List,
                                       .followers = B::fieldButtonsGlow_List,
                                       .clears = true,
                                       .letsOut = false}});
}

}  // namespace

Level21::Level21()
    : stages(table(), cageRows()), blinkTimer(nextBlink()), buttonSwap(coinPuzzle()), fields(fieldBoard()) {
    if (PlayerSave::current->gameMode == GameMode::AR) {
        for (Pinball* each : {&pinball1, &pinball2}) each->motion.stopLimit = SpringBall::stopSpeed / 4;
    }
}

// The chain goes from the first pinball to the squares, the button box, the four box, the eye box's spring, the
// second pinball and the eye.
std::vector<Stage> Level21::table() {
    return {
        {.name = "pinball1", .each = [this] { processPinball(pinball1, true); }},
        {.name = "dragonCoin", .run = [this] { return pinball1.rewardTaken; }, .hint = 0},
        {.name = "hintButtons", .each = [this] { processHintLevers(); }},
        {.name = "pinball2", .each = [this] { processPinball(pinball2, spring2Placed->visible); }},
        {.name = "coinLevers", .each = [this] { processCoinLevers(); }},
        {.name = "squares", .run = [this] { return std::ranges::all_of(squareTaken, std::identity{}); }, .hint = 1},
        {.name = "buttonBox", .run = [this] { return processButtonBox(); }, .hint = 3},
        {.name = "buttonBoxOpen", .run = [this] { return buttonBoxRotatedSolved; }, .hint = 2},
        {.name = "eyeBox", .each = [this] { processEyeBox(); }},
        {.name = "fourBox", .run = [this] { return processFourBox(); }, .hint = 5},
        {.name = "fourBoxOpen", .run = [this] { return fourBoxRotateSolved; }, .hint = 4},
        {.name = "eyeBoxOpen", .run = [this] { return eyeBoxRotationSolved; }, .hint = 6},
        {.name = "spring", .run = [this] { return springCreateSolved; }, .hint = 7},
        {.name = "eyePart2", .run = [this] { return pinball2.rewardTaken; }, .hint = 8},
        {.name = "eyes", .run = [this] { return didEyesPlacedSolved; }, .hint = 9},
        {.name = "gem1"},
        {.name = "gem2Lock", .each = [this] { gem2Lock.processAbove(); }},
        {.name = "gem2",
         .each =
             [] {
                 const SceneObject& gem = *LevelBase21::gem2->gameObject;
                 cage.takeGem(2, gem.forward() + gem.right());
             }},
        {.name = "gem3Lock", .each = [this] { gem3Lock.processButton(); }},
        {.name = "gem3"},
        {.name = "secretNote"},
        {.name = "forceNotice", .each = [this] { forceNotice.process(); }},
    };
}

// The lever is pulled only while the ball rests; let go, it springs back, and the ball flies at the speed of the
// pull once the lever has arrived. The button at the top is pressed once, and sends the reward out.
void Level21::processPinball(Pinball& p, bool springIn) {
    if (&p == &pinball2 && checkItemPlaced(itemSpring, spring2Place)) {
        spring2Place->usable = false;
        setVisible(spring2Placed, true);
        play(ballHold1);
        play(ballHold2);
    }
    if (p.motion.resting(p.ball->current)) dragLinear(p.lever);
    if (springIn) {
        setScaleAlong(p.spring, 2, 1 - 0.5f * p.lever->current);
        setPosition(p.ground, getPosition(p.tip));
    }
    if (!p.lever->focused && p.lever->current > 0 && !p.lever->animating) {
        play(p.lever, {.speed = 15, .target = 0});
        if (springIn) p.motion.storePull(p.lever->current);
    }
    if (springIn && hasEnded(p.lever) && isAtStart(p.lever) && isAtStart(p.ball, 0.05f)) p.motion.launch();
    if (currentEventType == InteractionEvent::Update) {
        const float height = p.motion.fly(p.ball->current, Time::deltaTime);
        offset(p.ball, height - p.ball->current);
    }
    if (isAtEnd(p.ball, 0.05f) && isAtStart(p.button)) {
        play(p.button);
        play(p.mover);
        p.motion.turnBack();
    } else if (p.ball->current >= 1) {
        p.motion.turnBack();
    }
    if (p.rewardTaken) return;
    if (!p.reward->usable && isAtEnd(p.mover, 0.5f)) p.reward->usable = true;
    if (checkTakeItem(p.reward, p.item)) {
        p.rewardTaken = true;
        play(p.mover, {.target = 0});
    }
}

// One hint button at most is down; the lamps over them light for the buttons beside them, and each number hint shows
// while its button is down.
void Level21::processHintLevers() {
    hintButtons.process();
    const auto b = [](int k) { return hintSqrButton_List[k - 1]->current; };
    lightsHint_1->current = b(1);
    lightsHint_2->current = std::max(b(1), b(3));
    lightsHint_3->current = std::max(b(2), b(3));
    lightsHint_4->current = b(2);
    lightsHint_5->current = std::max(b(3), b(4));
    lightsHint_6->current = b(4);
    showOnce(numberHint_1, isAtEnd(hintSqrButton_1));
    showOnce(numberHint_2, isAtEnd(hintSqrButton_3));
    showOnce(numberHint_3, isAtEnd(hintSqrButton_2));
    showOnce(numberHint_4, isAtEnd(hintSqrButton_4));
}

// With the dragon coin in its slot, each lever turned three quarters of the way raises its holder with a square. A
// holder whose square is gone sinks when its lever springs back.
void Level21::processCoinLevers() {
    if (checkItemPlaced(itemDragonCoin, mainCoinPlacedZoom)) {
        setVisible(mainCoinPlaced, true);
        play(mainCoinPlaced);
        mainCoinPlacedZoom->usable = false;
    }
    for (size_t i = 0; i < leverCoin_List.size(); ++i) {
        Element* lever = leverCoin_List[i];
        Element* holder = leversItem_List[i];
        Element* square = squarePickup_List[i];
        if (isAtEnd(mainCoinPlaced) && isAtStart(holder) && !squareTaken[i]) showOnce(square, true);
        rotateAbove(lever, {.speed = 4});
        if (lever->current > 0 && !lever->animating && !lever->focused) play(lever, {.target = 0});
        if (lever->current >= 0.75f && !holder->animating && !isAtEnd(holder)) play(holder);
        square->usable = isAtEnd(holder, 0.5f);
        if (checkTakeItem(square, itemSquare_List[i])) squareTaken[i] = true;
        if (!square->visible && isAtEnd(holder) && lever->current < 0.75f) play(holder, {.target = 0});
    }
}

bool Level21::squarePlacedOn(Element* socket, Element* placed) {
    for (Element* square : itemSquare_List) {
        if (!checkItemPlaced(square, socket)) continue;
        socket->usable = false;
        setVisible(placed, true);
        play(placed);
        return true;
    }
    return false;
}

// A square turns the box round; then coins change places until every group holds the coins that its rule counts, and
// the disc turns over to the eye part.
bool Level21::processButtonBox() {
    squarePlacedOn(placeSquareButtons, buttonsSquarePlaced);
    if (hasEnded(buttonsSquarePlaced)) {
        play(buttonBox);
        buttonSwap.enable();
        buttonBoxRotatedSolved = true;
    }
    if (!isAtEnd(buttonBox)) return false;
    buttonSwap.process();
    if (buttonSwap.solved && !empRotator->animating && !isAtEnd(empRotator)) {
        setUsable(coinSmallsClicks_List, false);
        play(empRotator);
    }
    if (!eye1Part->usable && isAtEnd(empRotator, 0.5f)) eye1Part->usable = true;
    return checkTakeItem(eye1Part, itemEye1);
}

// The eye breathes and blinks all through the level. Its box turns round for a square; behind, the eye opens to the key
// once both its parts are in, and the smasher forges the spring.
void Level21::processEyeBox() {
    const float t = Time::now();
    setScaleAlong(eyeMain, 2, 0.98f + 0.02f * std::sin(std::numbers::pi_v<float> * t / 2));
    blinkTimer -= Time::deltaTime;
    const float blink =
        blinkTimer < 0 ? (std::cos(2 * std::numbers::pi_v<float> * blinkTimer / blinkTime) + 1) / 2 : 1.0f;
    setScaleAlong(eyeDraco, 2, blink);
    if (blinkTimer < -blinkTime) blinkTimer = nextBlink();

    if (!eyeBoxSolved) {
        squarePlacedOn(placeSquareEye, eyeSquarePlaced);
        if (hasEnded(eyeSquarePlaced)) {
            play(eyeBox);
            eyeBoxRotationSolved = true;
        }
        if (isAtEnd(eyeBox)) processEyeOpening();
    }
    if (!springCreateSolved && isAtEnd(eyeBox)) processForging();
}

void Level21::processEyeOpening() {
    const std::pair<Element*, Element*> sockets[]{{placeEye1, eye1Placed}, {placeEye2, eye2Placed}};
    for (const auto& [socket, placed] : sockets) {
        if (!checkItemPlaced(itemEye1, socket) && !checkItemPlaced(itemEye2, socket)) continue;
        setVisible(placed, true);
        play(placed);
        socket->usable = false;
    }
    didEyesPlacedSolved = eye1Placed->visible && eye2Placed->visible;
    if (isAtStart(eyeMain) && !eyeMain->animating && isAtEnd(eye1Placed) && isAtEnd(eye2Placed)) play(eyeMain);
    if (!Key->usable && isAtEnd(eyeMain, 0.5f)) Key->usable = true;
    if (checkTakeItem(Key, itemKey)) {
        eyeBoxSolved = true;
        play(eyeMain, {.target = 0});
    }
}

// Force strikes the smasher down, whether or not the cross is under it; a cross that has arrived there flattens and
// comes up as a spring.
void Level21::processForging() {
    updateWandTarget(itemWand, castForceZoom);
    if (checkSpell(castForceZoom, GestureType::Force)) {
        if (crossPlaced->visible) play(castForceHint, {.target = 0});
        play(smasher);
        clearWandTarget();
    }
    if (checkItemPlaced(itemCross, placeCrossClick)) {
        setVisible(crossPlaced, true);
        play(crossPlaced);
        placeCrossClick->usable = false;
    }
    if (hasEnded(crossPlaced)) play(crossPlace);
    if (isAtEnd(crossPlace)) {
        if (crossPlaced->visible) setScaleAlong(crossPlaced, 1, std::clamp((1 - smasher->current) * 1.5f, 0.0f, 1.0f));
        if (springMade->visible) setScaleAlong(springMade, 2, std::clamp((1 - smasher->current) * 2, 0.0f, 1.0f));
    }
    if (hasEnded(smasher) && isAtEnd(smasher)) {
        play(smasher, {.target = 0});
        if (isAtEnd(crossPlace)) {
            setVisible(crossPlaced, false);
            setVisible(springMade, true);
            setScaleAlong(springMade, 2, 0);
        }
    } else if (hasEnded(smasher) && isAtStart(smasher) && springMade->visible) {
        castForceZoom->usable = false;
        springMade->usable = true;
    }
    if (checkTakeItem(springMade, itemSpring)) springCreateSolved = true;
}

// Each field is set with its own button down: the main buttons must stand as its pattern, and then a star covers the
// field's button. With all four set the box turns back, and its doors open on the cross.
bool Level21::processFourBox() {
    squarePlacedOn(placeSquareFour, fourSquarePlaced);
    if (hasEnded(fourSquarePlaced)) {
        play(empFourBox);
        fourBoxRotateSolved = true;
    }
    if (isAtEnd(empFourBox) && !std::ranges::all_of(buttonsSolved, std::identity{})) {
        fields.process();
        for (size_t i = 0; i < fieldButtons_List.size(); ++i) {
            Element* button = fieldButtons_List[i];
            if (buttonsSolved[i] || !hasEnded(button)) continue;
            const int target = isAtEnd(button) ? 1 : 0;
            play(fieldGlow_List[i], {.speed = 4, .target = target});
            play(fieldGlowButtons_List[i], {.speed = 4, .target = target});
        }
        for (size_t i = 0; i < fieldButtons_List.size(); ++i) {
            if (buttonsSolved[i] || !fields.shows(static_cast<int>(i))) continue;
            buttonsSolved[i] = true;
            fieldButtons_List[i]->usable = false;
            fields.clear(fieldButtons_List[i]);
            fields.deselect();
            play(LevelBase21::buttonsHiders_List[i]);
            play(fieldButtons_List[i]);
            play(fieldGlow_List[i], {.target = 0});
            play(fieldGlowButtons_List[i], {.target = 0});
        }
        if (std::ranges::all_of(buttonsSolved, std::identity{})) {
            play(empFourBox, {.target = 0});
            for (const ElementList* glows :
                 {&mainButtonsGlow_List, &fieldButtonsGlow_List, &fieldGlow_List, &fieldGlowButtons_List}) {
                playAll(*glows, {.target = 0});
            }
        }
    }
    if (hasEnded(empFourBox) && isAtStart(empFourBox)) {
        play(fourBoxDoorsBack_1);
        play(fourBoxDoorsBack_2);
    }
    if (!crossPickup->usable && isAtEnd(fourBoxDoorsBack_1, 0.5f)) crossPickup->usable = true;
    return checkTakeItem(crossPickup, itemCross);
}

HX_LEVEL(Level21)

}  // namespace hx
