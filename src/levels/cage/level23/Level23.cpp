// The set-up of the twenty-third cage, the table of its stages, its memory box, hint box, buttons, torches and key box.
#include "levels/cage/level23/Level23.h"

#include <string>

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "levels/cage/frame/CageSteps.h"

namespace hx {
namespace {

using B = LevelBase23;

// The plates behind the hint box, in slider units. Each of the 54 letters of a plate shows while it lies within
// `letterWindow` of its slider; the numbers stand in three groups of six, each shown whole only where its slider rests
// on it.
constexpr float firstLetter = -0.2325f;
constexpr float lastLetter = 1.2325f;
constexpr float letterWindow = 0.2325f;
constexpr std::array<float, 3> numberGroups{-0.04375f, 0.45625f, 0.95625f};
constexpr float numberGroupSpan = 0.0875f;
constexpr float numberHalfWidth = 0.014583333f;
constexpr float numberWindow = 0.0875f;

std::vector<float> numberPlaces() {
    std::vector<float> places;
    for (float group : numberGroups)
        for (float place : GlyphWindow::evenly(6, group, group + numberGroupSpan)) places.push_back(place);
    return places;
}

/// The upper plate runs with its slider, the lower one the other way.
std::array<GlyphWindow, 4> hintPlates() {
    const std::vector<float> letters = GlyphWindow::evenly(54, firstLetter, lastLetter);
    const std::vector<float> numbers = numberPlaces();
    const auto lettersOf = [&](const ElementList& glyphs, const ElementList& blanks, Element* slider, bool upper) {
        return GlyphWindow({.glyphs = glyphs,
                            .blanks = blanks,
                            .positions = letters,
                            .slider = slider,
                            .from = upper ? 0.0f : 1.0f,
                            .to = upper ? 1.0f : 0.0f,
                            .halfWidth = letterWindow});
    };
    const auto numbersOf = [&](const ElementList& glyphs, const ElementList& blanks, Element* slider, bool upper) {
        return GlyphWindow({.glyphs = glyphs,
                            .blanks = blanks,
                            .positions = numbers,
                            .glyphHalfWidth = numberHalfWidth,
                            .slider = slider,
                            .from = upper ? 0.0f : 1.0f,
                            .to = upper ? 1.0f : 0.0f,
                            .halfWidth = numberWindow});
    };
    return {lettersOf(B::letters1Unhide_List, B::lettersEmp1Unhide_List, B::sliderBack1, true),
            lettersOf(B::letters2Unhide_List, B::lettersEmp2Unhide_List, B::sliderBack2, false),
            numbersOf(B::numb1Unhide_List, B::numbersEmp1Unhide_List, B::sliderBack1, true),
            numbersOf(B::numbers2Unhide_List, B::numbersEmp2Unhide_List, B::sliderBack2, false)};
}

/// The buttons' table as a pattern: a row for each stop of their wheel.
std::string buttonPatternOf() {
    std::string pattern;
    for (const auto& row : B::buttonRows) {
        for (int pressed : row) pattern += pressed ? '1' : '0';
        pattern += ' ';
    }
    return pattern;
}

std::vector<int> lampCode() {
    std::vector<int> code;
    for (int lamp : B::lampOrder) code.push_back(lamp - 1);
    return code;
}

/// The lamps' light once the order is taken, green as a code taken is marked elsewhere.
constexpr Color takenGlow{0.3f, 1.7f, 0.45f, 1.0f};

void playFlame(Element* holder) {
    if (auto* flame = holder->gameObject->getInChildren<ParticleSystem>()) flame->play();
}

void stopFlame(Element* holder) {
    if (auto* flame = holder->gameObject->getInChildren<ParticleSystem>(); flame && flame->isPlaying()) flame->stop();
}

}  // namespace

Level23::Level23()
    : stages(table(), cageRows(), sceneStages),
      memory(memory_List, listOf(cardPairs)),
      buttonsCode({.code = lampCode()}),
      likovi({.layers = {buttonsLikovi_List},
              .patterns = {buttonPatternOf()},
              .followers = {buttonsGlowLikovi_List},
              .rows = {.wheel = rotatorLikovi, .stops = 6}}),
      wheels({.dials = endWheel_List,
              .code = listOf(wheelCode),
              .areas = endWheelClick_List,
              .turn = DialCode::Turn::Facing,
              .radius = 0.05f}),
      plates(hintPlates()) {
    memory.enable();
}

std::vector<Stage> Level23::table() {
    return {
        {.name = "memory",
         .run =
             [this] {
                 memory.process();
                 return memory.solved;
             }},
        {.name = "memoryBox", .run = processMemoryBox},
        {.name = "hintBox", .run = processHintBox},
        {.name = "plates", .each = [this] { readPlates(); }},
        {.name = "glowButtons", .run = [this] { return processGlowButtons(); }},
        {.name = "likovi", .run = [this] { return processLikovi(); }},
        {.name = "likoviGlows",
         .after = {"likovi"},
         .each =
             [this] {
                 likovi.follow();
                 showPressedGlows();
             }},
        {.name = "torch1", .run = [] { return lightTorch(torch1Cast, empTorch1); }},
        {.name = "torch2", .run = [] { return lightTorch(torch2Cast, empTorch2); }},
        {.name = "key", .run = [this] { return processBurnKey(); }, .hintTest = [this] { return endWheelSolved; }},
        {.name = "gem1"},
        {.name = "gem2Lock",
         .each = [this] { gem2Lock.processWheel(gem2Rotator->gameObject->forward(), {.radius = 0.05f}); }},
        {.name = "gem2"},
        {.name = "gem3Lock", .run = [this] { return gem3Lock.processIce(); }},
        {.name = "gem3"},
        {.name = "secretNote"},
    };
}

// The lid's play has arrived when the box has turned round to its lever, which slides the little door open with it;
// let go past half way it runs on by itself, and the round piece can be taken once the door is half open.
bool Level23::processMemoryBox() {
    if (hasEnded(memoryBox)) leverItem->usable = true;
    dragLinear(leverItem);
    roundItemDoor->current = leverItem->current;
    animateToEnd(leverItem, 0.5f);
    return takeBehind(roundItemDoor, roundItem, itemRound);
}

// The piece laid on the doors shows as two halves, whose arrival opens the doors a crack; pulled open, they bare the
// lever, which turns the box once it has run to its end and is let go.
bool Level23::processHintBox() {
    if (checkItemPlaced(itemRound, placeItemZoom)) {
        for (Element* half : {roundPlaced_1, roundPlaced_2}) {
            setVisible(half, true);
            play(half);
        }
        placeItemZoom->usable = false;
    }
    if (hasEnded(roundPlaced_1)) {
        for (Element* door : {slideDoors_1, slideDoors_2}) {
            play(door, {.target = 1});
            door->usable = true;
        }
    }
    dragLinear(slideDoors_1);
    dragLinear(slideDoors_2);
    animateToEnd(slideDoors_1, 0.5f);
    animateToEnd(slideDoors_2, 0.5f);
    if (!isAtEnd(slideDoors_1) || !isAtEnd(slideDoors_2)) return false;
    dragLinear(leverTurner);
    animateToEnd(leverTurner, 0.2f);
    if (!isAtEnd(leverTurner) || hintBox->animating || !isAtStart(hintBox) || leverTurner->focused) return false;
    play(hintBox);
    return true;
}

// The sliders move once the box has turned; the plates follow them from the first event on.
void Level23::readPlates() const {
    if (isAtEnd(hintBox)) {
        dragLinear(sliderBack1);
        dragLinear(sliderBack2);
    }
    for (const GlyphWindow& plate : plates) plate.process();
}

// The lever lights the lamps one after another, each once the one before has faded; the last one turns the panel of
// buttons out. The buttons are judged as their presses arrive, and a wrong one sends everything back to the lever;
// the whole order lights every lamp at once.
bool Level23::processGlowButtons() {
    dragLinear(leverHintCircles);
    animateToEnd(leverHintCircles, 0.5f);
    const ElementList& lamps = lightHint_List;
    if (hasEnded(leverHintCircles) && isAtEnd(leverHintCircles)) play(lamps[lampOrder[0] - 1], {.speed = 4});
    for (size_t k = 1; k < lampOrder.size(); ++k) {
        const Element* before = lamps[lampOrder[k - 1] - 1];
        if (hasEnded(before) && isAtStart(before)) play(lamps[lampOrder[k] - 1], {.speed = 4});
    }
    if (const Element* last = lamps[lampOrder.back() - 1]; hasEnded(last) && isAtEnd(last)) play(rotateButtons);
    for (Element* lamp : lamps)
        if (hasEnded(lamp) && isAtEnd(lamp)) play(lamp, {.speed = 2, .target = 0});
    if (!isAtEnd(rotateButtons)) return false;
    for (Element* button : buttonsSmall_List)
        if (pressed(button) && isAtStart(button)) play(button);
    switch (buttonsCode.arrivalOf(buttonsSmall_List)) {
        case CodeEntry::Verdict::Complete:
            // All six lamps light together in green and stay lit: the order was taken.
            for (Element* lamp : lamps) lamp->originalEmissionColor = takenGlow;
            playAll(lamps, {.speed = 4});
            return true;
        case CodeEntry::Verdict::Wrong: resetGlowButtons(); break;
        default: break;
    }
    return false;
}

void Level23::resetGlowButtons() {
    playAll(buttonsSmall_List, {.target = 0});
    play(rotateButtons, {.target = 0});
    play(leverHintCircles, {.target = 0});
    leverHintCircles->usable = true;
    buttonsCode.restart();
}

// The wheel turns until the buttons are right at every stop; the buttons show and take the row of the stop it rests on.
bool Level23::processLikovi() {
    rotateFacing(rotatorLikovi, rotatorLikovi->gameObject->forward(), {.radius = 0.1f});
    likovi.process();
    showPressedGlows();
    return likovi.shows(0);
}

// A button's glow shows only while the button stands in, so that one let out bears no red.
void Level23::showPressedGlows() {
    for (Element* glow : buttonsGlowLikovi_List) setVisible(glow, glow->current > 0.5f, false);
}

// Fire lights a torch, risen or not; its stage then spends the target and hides the hint.
bool Level23::lightTorch(Element* castArea, Element* flame) {
    if (!castSpell(itemWand, castArea, GestureType::Fire)) return false;
    playFlame(flame);
    return true;
}

namespace {

/// Lit and swung down onto the key box.
bool burnsAtKeyBox(const Element* torch, const Element* hint) {
    return LevelBase::isClip(torch, 1) && LevelBase::isAtEnd(torch) && !hint->visible;
}

}  // namespace

int Level23::torchesAtKeyBox() {
    return int(burnsAtKeyBox(torch1, hintt1)) + int(burnsAtKeyBox(torch2, hintt2));
}

// A lit torch that has risen swings down onto the board, still burning: one makes it smoulder, two burn it away,
// which frees the wheels. Set to the code, the wheels open the doors over the key, which can be taken once the first is
// half open.
bool Level23::processBurnKey() {
    for (const auto& [torch, hint] : {std::pair{torch1.get(), hintt1.get()}, std::pair{torch2.get(), hintt2.get()}}) {
        if (isClip(torch, 0) && isAtEnd(torch) && !hint->visible) play(torch, {.clip = 1});
    }
    burnBoard();
    // The torches burn on over the board until it has burnt away.
    if (hasEnded(burnKey) && isAtEnd(burnKey)) {
        stopFlame(empTorch1);
        stopFlame(empTorch2);
    }
    if (hasEnded(burnKey) && isAtEnd(burnKey))
        for (Element* wheel : endWheel_List) wheel->usable = true;
    if (wheels.process()) {
        play(keyDoor_1);
        play(keyDoor_2);
    }
    if (!Key->usable && isAtEnd(keyDoor_1, 0.5f)) {
        endWheelSolved = true;
        Key->usable = true;
    }
    return checkTakeItem(Key, itemKey);
}

void Level23::burnBoard() {
    if (burnKey->animating) return;
    switch (torchesAtKeyBox()) {
        case 2:
            if (!isAtEnd(burnKey)) play(burnKey, {.target = 3});
            break;
        case 1:
            if (isAtHotspot(burnKey, 1))
                play(burnKey, {.speed = 0.1f, .target = 2});
            else if (isAtHotspot(burnKey, 2))
                play(burnKey, {.speed = 0.1f, .target = 1});
            else
                play(burnKey, {.target = 1});
            break;
        default: break;
    }
}

HX_LEVEL(Level23)

}  // namespace hx
